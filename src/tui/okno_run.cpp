// A window's own reaction to the input: the title row and the corners under
// the mouse, and the keys F5, Ctrl+F5, Shift+F5 and Alt+F4.
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/okno.h"

namespace arkn::tui {

namespace {

// What a left press at mouse column `mc` on the title row grabs.
std::int16_t press_on_title(Okno& w, int mc, Control& c) {
  if (mc == w.col || mc == w.col + 1) return w.drag(Drag::TopLeft, c);
  if (mc == w.col + w.width - 3) return w.toggle_zoom(c);
  if (mc == w.col + w.width - 2) return kCloseMe;
  if (mc == w.col + w.width - 1) return w.drag(Drag::TopRight, c);
  return w.drag(Drag::Move, c);
}

// What a left press at mouse column `mc` on the two bottom rows grabs.
std::int16_t press_on_bottom(Okno& w, int mc, Control& c) {
  if (mc == w.col || mc == w.col + 1) return w.drag(Drag::BottomLeft, c);
  if (mc == w.col + w.width - 1) return w.drag(Drag::BottomRight, c);
  return kDone;
}

}  // namespace

std::int16_t Okno::run(Control& c) {
  // Alt+F4 comes with Alt held, which the hit test refuses; it is the one Alt
  // combination that belongs to the window.
  if (is_open() && ext_key(c, kScanAltF4)) return kCloseMe;
  if (!hit(c)) return kNotMine;
  if (left_click(c)) {
    const OknoRects r = rects(c);
    const int mc = mouse_cell(c).col;
    if (r.title_band.contains(c.mouse_x, c.mouse_y)) return press_on_title(*this, mc, c);
    if (r.bottom_band.contains(c.mouse_x, c.mouse_y)) return press_on_bottom(*this, mc, c);
    return kDone;
  }
  if (key_read(c) && c.key == 0) {
    switch (c.scan) {
      case kScanF5:
        return toggle_zoom(c);
      case kScanCtrlF5:
        return key_move(false, c);
      case kScanShiftF5:
        return key_move(true, c);
      default:
        break;
    }
  }
  return kDone;
}

std::int16_t Okno::toggle_zoom(Control& c) {
  if (zoom == kFixedSize) return kDone;
  close(c);
  if (zoom == kMaximised) {
    set_geometry({saved_col, saved_row, saved_width, saved_height});
    zoom = kNormalSize;
  } else {
    saved_col = col;
    saved_row = row;
    saved_width = width;
    saved_height = height;
    zoom = kMaximised;
    set_geometry({1, 1, static_cast<std::int16_t>(c.cols - 2),
                  static_cast<std::int16_t>(c.rows - 2)});
  }
  const std::int16_t r = open(c);
  return r == kDone ? kRedrawMe : r;
}

}  // namespace arkn::tui
