/*
 * Draws clipped bars, lines and bevelled frames, and restores the drawing state afterwards. Bars
 * and axis-parallel lines are cut to the screen by one shared rectangle clip, so a frame may hang
 * partly off the edge. The two guards work by scope: the constructor records the state and the
 * destructor puts it back, so their lifetime must enclose the drawing.
 */
#include "tui/draw.h"

#include <algorithm>

#include "platform/input.h"

namespace arkn::tui {

bool clip_rect(PixelRect& r) {
  const int max_x = getmaxx();
  const int max_y = getmaxy();
  if (r.x2 < 0 || r.y2 < 0 || r.x1 > max_x || r.y1 > max_y) return false;
  r.x1 = std::max(r.x1, 0);
  r.y1 = std::max(r.y1, 0);
  r.x2 = std::min(r.x2, max_x);
  r.y2 = std::min(r.y2, max_y);
  return !(r.x1 == r.x2 && r.y1 == r.y2);
}

void bar_clipped(PixelRect r, int color) {
  if (!clip_rect(r)) return;
  setfillstyle(SOLID_FILL, color);
  bar(r.x1, r.y1, r.x2, r.y2);
}

void line_clipped(int x1, int y1, int x2, int y2) {
  PixelRect r{std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
  // The clip also returns false for a single pixel, so the second test still lets through a line
  // cut down to one pixel.
  if (!clip_rect(r) && !(r.x1 == r.x2 && r.y1 == r.y2)) return;
  // Only axis-parallel lines are clipped this way, which is all a frame needs.
  if (x1 == x2) line(r.x1, r.y1, r.x1, r.y2);
  else if (y1 == y2) line(r.x1, r.y1, r.x2, r.y1);
  else line(x1, y1, x2, y2);
}

// One outline at inset `i`; the sides do not share their corner pixels, so an
// XOR outline has no holes at the corners.
static void bevel_outline(PixelRect r, int i, int top_left, int bottom_right) {
  const int x1 = r.x1 + i, y1 = r.y1 + i, x2 = r.x2 - i, y2 = r.y2 - i;
  if (x1 > x2 || y1 > y2) return;
  setcolor(top_left);
  // With corners (0,0) and (9,9) the top covers x 0..8, the left y 1..9, the right y 0..8 and the
  // bottom x 1..9, so no pixel is drawn twice.
  line_clipped(x1, y1, x2 - 1, y1);
  line_clipped(x1, y1 + 1, x1, y2);
  setcolor(bottom_right);
  line_clipped(x2, y1, x2, y2 - 1);
  line_clipped(x1 + 1, y2, x2, y2);
}

void draw_bevel(PixelRect r) {
  bevel_outline(r, 0, BLACK, BLACK);
  bevel_outline(r, 1, WHITE, LIGHTGRAY);
  bevel_outline(r, 2, WHITE, LIGHTGRAY);
  bevel_outline(r, 3, BLACK, BLACK);
}

GraphicsGuard::GraphicsGuard(int page)
    : page_(getactivepage()), color_(getcolor()), write_mode_(getwritemode()),
      fill_(getfillsettings()), line_(getlinesettings()) {
  setactivepage(page);
  setlinestyle(SOLID_LINE, 0xFFFF, NORM_WIDTH);
}

GraphicsGuard::~GraphicsGuard() {
  setactivepage(page_);
  setcolor(color_);
  setwritemode(write_mode_);
  setfillstyle(fill_.pattern, fill_.color);
  setlinestyle(line_.linestyle, line_.upattern, line_.thickness);
}

CursorHidden::CursorHidden(Control& c) : control_(c), was_shown_(cursor_shown()) {
  // Inside an outer guard the cursor is already hidden, so the inner one does nothing and the
  // outer one shows it again.
  if (was_shown_) cursor(kCursorHide, control_);
}

CursorHidden::~CursorHidden() {
  if (was_shown_) cursor(kCursorShow, control_);
}

}  // namespace arkn::tui
