// Moving and resizing a window with the mouse: an XOR outline follows the
// pointer while the left button is held.
#include <algorithm>

#include "platform/input.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/okno.h"

namespace arkn::tui {

namespace {

std::int16_t i16(int v) { return static_cast<std::int16_t>(v); }

// Geometry for the pointer at cell `m` in `mode`, from the geometry `old`
// and the pointer's cell `grab` at the start.
CellGeometry dragged(Drag mode, CellGeometry old, Cell grab, Cell m, int title_rows) {
  CellGeometry g = old;
  const int right = old.col + old.width - 1;  // last column
  const int bottom = old.row + title_rows + old.height - 1;  // last body row
  switch (mode) {
    case Drag::Move:
      // The window keeps its distance to the pointer.
      g.col = i16(old.col + m.col - grab.col);
      g.row = i16(old.row + m.row - grab.row);
      break;
    case Drag::TopLeft:
      g.width = i16(std::max(right - m.col + 1, kMinResizeWidth));
      g.height = i16(std::max(bottom - m.row - title_rows + 1, kMinResizeHeight));
      break;
    case Drag::TopRight:
      g.width = i16(std::max(m.col - old.col + 1, kMinResizeWidth));
      g.height = i16(std::max(bottom - m.row - title_rows + 1, kMinResizeHeight));
      break;
    case Drag::BottomLeft:
      g.width = i16(std::max(right - m.col + 1, kMinResizeWidth));
      g.height = i16(std::max(m.row - old.row - title_rows + 1, kMinResizeHeight));
      break;
    case Drag::BottomRight:
      g.width = i16(std::max(m.col - old.col + 1, kMinResizeWidth));
      g.height = i16(std::max(m.row - old.row - title_rows + 1, kMinResizeHeight));
      break;
  }
  // The edges away from the pointer stay where they were.
  if (mode == Drag::TopLeft || mode == Drag::BottomLeft) g.col = i16(right - g.width + 1);
  if (mode == Drag::TopLeft || mode == Drag::TopRight)
    g.row = i16(bottom - g.height - title_rows + 1);
  return g;
}

}  // namespace

std::int16_t Okno::drag(Drag mode, Control& c) {
  if (zoom == kFixedSize) mode = Drag::Move;
  const CellGeometry start = geometry();
  const Cell grab = mouse_cell(c);
  const int title_rows = has_title() ? 1 : 0;
  int last_x = c.mouse_x, last_y = c.mouse_y;
  {
    GraphicsGuard keep(page);
    setwritemode(XOR_PUT);
    while (c.btn_left != 0 && !c.close_request) {
      const PixelRect outline = rects(c).outer;
      draw_bevel(outline);
      poll(c);
      draw_bevel(outline);
      // The pointer as polled: showing the cursor may pull it in from the
      // screen edges.
      const int mx = c.mouse_x, my = c.mouse_y;
      if (cursor_shown()) cursor(kCursorFollow, c);
      if (c.btn_right != 0) {
        set_geometry(start);
        layout(c);
        break;
      }
      if (mx == last_x && my == last_y) continue;
      last_x = mx;
      last_y = my;
      const Cell at{static_cast<int>(my / c.cell_h), static_cast<int>(mx / c.cell_w)};
      set_geometry(dragged(mode, start, grab, at, title_rows));
      layout(c);
    }
  }
  return reopen_if_moved(start, c);
}

}  // namespace arkn::tui
