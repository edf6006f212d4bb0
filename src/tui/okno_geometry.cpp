// Where a window lies: the layout rules that keep it on the screen, and the
// pixel rectangles that drawing and hit tests share.
#include <algorithm>

#include "tui/events.h"
#include "tui/okno.h"

namespace arkn::tui {

namespace {

// Right and bottom edges are inclusive, so ending at -1 leaves no pixel inside.
constexpr PixelRect kNoRect{0, 0, -1, -1};

std::int16_t to_i16(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

// Fits the cell geometry first, then derives the pixel fields that rects() reads, so it has to
// follow every change of geometry.
void Okno::layout(const Control& c) {
  const int title_rows = has_title() ? 1 : 0;
  width = std::max<std::int16_t>(width, 1);
  height = std::max<std::int16_t>(height, 1);
  // The two rightmost columns stay free for frame and shadow; every row may
  // be used.
  col = std::max<std::int16_t>(col, 0);
  row = std::max<std::int16_t>(row, 0);
  // With 80 columns, a width of 78 or more becomes 78 at column 0, filling columns 0 to 77.
  if (width > c.cols - 3) {
    col = 0;
    width = to_i16(c.cols - 2);
  }
  if (total_rows() > c.rows - 1) {
    row = 0;
    height = to_i16(c.rows - title_rows);
  }
  // Sizes are already limited here, so shifting is enough: at 80 columns, width 20 at column 70
  // moves to 58 and ends at 77.
  if (col + width - 1 > c.cols - 3) col = to_i16(c.cols - width - 2);
  if (row + total_rows() - 1 > c.rows - 1) row = to_i16(c.rows - total_rows());

  const int edge = frame ? kFramePx : 0;
  // The frame lies outside the cells, so px is negative for a framed window at column 0.
  px = to_i16(static_cast<int>(col * c.cell_w) - edge);
  pw = to_i16(static_cast<int>(c.cell_w * width) + 2 * edge);
  pw_total = to_i16(pw + (shadow ? kShadowPx : 0));
  py = to_i16(static_cast<int>(row * c.cell_h) - edge);
  ph = to_i16(static_cast<int>(c.cell_h * total_rows()) + 2 * edge);
  ph_total = to_i16(ph + (shadow ? kShadowPx : 0));
}

OknoRects Okno::rects(const Control& c) const {
  const int edge = frame ? kFramePx : 0;
  const int cell_h = static_cast<int>(c.cell_h);
  OknoRects r;
  r.outer = {px, py, px + pw - 1, py + ph - 1};
  r.total = {px, py, px + pw_total - 1, py + ph_total - 1};
  const PixelRect cells{px + edge, py + edge, px + pw - 1 - edge, py + ph - 1 - edge};
  if (has_title()) {
    r.title = {cells.x1, cells.y1, cells.x2, cells.y1 + cell_h - 1};
    r.title_band = {r.outer.x1, r.outer.y1, r.outer.x2, r.title.y2};
  } else {
    r.title = r.title_band = kNoRect;
  }
  // Two cell rows plus the frame below; the maximum stops a one-row window without title from
  // getting a band that starts above it.
  r.bottom_band = {r.outer.x1, std::max(cells.y2 - 2 * cell_h + 1, r.outer.y1), r.outer.x2,
                   r.outer.y2};
  if (shadow) {
    // The corner belongs to the bottom strip alone, as the right one ends at the window's last
    // row.
    r.shadow_bottom = {px + kShadowPx, py + ph, px + pw_total - 1, py + ph_total - 1};
    r.shadow_right = {px + pw, py + kShadowPx, px + pw_total - 1, py + ph - 1};
  } else {
    r.shadow_bottom = r.shadow_right = kNoRect;
  }
  return r;
}

}  // namespace arkn::tui
