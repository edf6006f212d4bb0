// Moving and resizing a window from the keyboard (Ctrl+F5, Shift+F5): the
// arrows move an XOR outline by one cell until Enter.
#include <algorithm>

#include "platform/input.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/okno.h"

namespace arkn::tui {

namespace {

// The key the pass stands for: a left click is Enter, a right click Escape.
// 0 when the pass brought nothing the mode reacts to.
std::uint8_t mode_key(const Control& c, std::uint8_t& scan) {
  scan = 0;
  if (key_read(c)) {
    if (c.key == 0) scan = c.scan;
    return c.key;
  }
  if (left_click(c)) return kChEnter;
  if (right_click(c)) return kChEscape;
  return 0xFF;
}

// One arrow in move or size mode.
void step(CellGeometry& g, std::uint8_t scan, bool size) {
  const int dx = scan == kScanLeft ? -1 : scan == kScanRight ? 1 : 0;
  const int dy = scan == kScanUp ? -1 : scan == kScanDown ? 1 : 0;
  if (size) {
    g.width = static_cast<std::int16_t>(std::max(g.width + dx, kMinResizeWidth));
    g.height = static_cast<std::int16_t>(std::max(g.height + dy, kMinResizeHeight));
  } else {
    g.col = static_cast<std::int16_t>(g.col + dx);
    g.row = static_cast<std::int16_t>(g.row + dy);
  }
}

}  // namespace

std::int16_t Okno::key_move(bool size_mode, Control& c) {
  const CellGeometry start = geometry();
  {
    GraphicsGuard keep(page);
    setwritemode(XOR_PUT);
    for (;;) {
      const PixelRect outline = rects(c).outer;
      draw_bevel(outline);
      poll(c);
      draw_bevel(outline);
      if (c.close_request) {
        set_geometry(start);
        layout(c);
        break;
      }
      std::uint8_t scan = 0;
      const std::uint8_t key = mode_key(c, scan);
      if (key == kChEnter) break;
      if (key == kChEscape) {
        set_geometry(start);  // back to the start; the mode goes on
      } else if (key == 0 && (scan == kScanLeft || scan == kScanRight || scan == kScanUp ||
                              scan == kScanDown)) {
        // Shift swaps moving and sizing; a fixed-size window only moves.
        const bool size = zoom != kFixedSize && (size_mode != shift_held(c));
        CellGeometry g = geometry();
        step(g, scan, size);
        set_geometry(g);
      } else {
        continue;
      }
      layout(c);
    }
  }
  return reopen_if_moved(start, c);
}

}  // namespace arkn::tui
