// The program's own mouse cursor: an arrow polygon drawn over a saved
// 22 x 22 picture of the screen.
#include <algorithm>
#include <vector>

#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/input_internal.h"

namespace arkn {

namespace {

constexpr int kCursorSide = 22;
constexpr int kArrow[14] = {0, 0, 13, 5, 11, 7, 17, 13, 13, 17, 7, 11, 5, 13};
constexpr int kOutline = LIGHTGRAY;

struct CursorState {
  bool used = false;   // first use done
  bool shown = false;
  int x = 0, y = 0;    // top left of the saved picture
  std::vector<std::uint8_t> under;
};
CursorState g_cursor;

// Clamps the pointer into the screen less the cursor, saves the picture there
// and draws the arrow, leaving the caller's drawing settings as they were.
void show(Control& c) {
  if (g_cursor.shown || !graphics_open()) return;
  c.mouse_x = static_cast<std::int16_t>(std::clamp<int>(c.mouse_x, 0, std::max(c.max_x - 21, 0)));
  c.mouse_y = static_cast<std::int16_t>(std::clamp<int>(c.mouse_y, 0, std::max(c.max_y - 21, 0)));
  g_cursor.x = c.mouse_x;
  g_cursor.y = c.mouse_y;
  getimage(g_cursor.x, g_cursor.y, g_cursor.x + kCursorSide - 1, g_cursor.y + kCursorSide - 1,
           g_cursor.under.data());
  const int color = getcolor(), mode = getwritemode();
  const LineSettings ls = getlinesettings();
  const FillSettings fs = getfillsettings();
  int pts[14];
  for (int i = 0; i < 14; i += 2) {
    pts[i] = kArrow[i] + g_cursor.x + 2;
    pts[i + 1] = kArrow[i + 1] + g_cursor.y + 2;
  }
  setwritemode(COPY_PUT);
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  setcolor(kOutline);
  setfillstyle(SOLID_FILL, c.cursor_color);
  fillpoly(7, pts);
  setcolor(color);
  setwritemode(mode);
  setlinestyle(ls.linestyle, ls.upattern, ls.thickness);
  setfillstyle(fs.pattern, fs.color);
  g_cursor.shown = true;
}

// Puts the saved picture back.
void hide() {
  if (!g_cursor.shown) return;
  if (graphics_open()) putimage(g_cursor.x, g_cursor.y, g_cursor.under.data(), COPY_PUT);
  g_cursor.shown = false;
}

}  // namespace

void cursor(int mode, Control& c) {
  if (!g_cursor.used) {
    g_cursor.used = true;
    g_cursor.under.assign(imagesize(0, 0, kCursorSide - 1, kCursorSide - 1), 0);
    c.mouse_x = static_cast<std::int16_t>(c.max_x / 2);
    c.mouse_y = static_cast<std::int16_t>(c.max_y / 2);
  }
  switch (mode) {
    case kCursorShow: show(c); break;
    case kCursorFollow:
      if (g_cursor.shown && (c.move_x != 0 || c.move_y != 0)) {
        hide();
        show(c);
      }
      break;
    case kCursorHide: hide(); break;
    default: break;
  }
}

bool cursor_shown() { return g_cursor.shown; }

void reset_cursor() { g_cursor = CursorState{}; }

}  // namespace arkn
