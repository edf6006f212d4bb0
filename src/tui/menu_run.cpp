// A menu's reaction to the input: hot keys, arrows, Enter, Escape, the mouse.

#include "tui/cell_map.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/menu.h"

namespace arkn::tui {

namespace {

// The map of the cells the items cover inside the window.
CellMap item_map(const Menu& m) {
  CellMap map;
  for (int k = 0; k < m.count; ++k) {
    const Cell at = m.item_cell(k);
    const int shown = m.visible_len(k);
    if (shown > 0) map.mark(at.row, at.col, shown, static_cast<std::int16_t>(k));
  }
  return map;
}

// True when every item lies on one row: Left and Right then wrap around.
bool single_row(const Menu& m) {
  for (int k = 1; k < m.count; ++k)
    if (m.item_row[k] != m.item_row[0]) return false;
  return true;
}

// The window's own run (drag, zoom, close box, F5 keys); a re-opened window
// gets its items back.
std::int16_t window_run(Menu& m, Control& c) {
  const std::int16_t r = m.okno.run(c);
  if (r != kRedrawMe) return r;
  m.draw_items(c);
  return kMenuMoved;
}

// Moves the selection by an arrow key; kLeaveMenu when Left or Right runs
// off the edge of a menu of several rows.
std::int16_t arrow(Menu& m, const CellMap& map, std::uint8_t scan, const Control& c) {
  const Cell at = m.item_cell(m.selected);
  std::int16_t k = kNoItem;
  if (scan == kScanLeft || scan == kScanRight) {
    const bool left = scan == kScanLeft;
    const int from = left ? at.col - 1 : at.col + m.item_len[m.selected];
    k = map.walk_row(at.row, from, left ? -1 : 1, single_row(m));
    if (k == kNoItem) return kLeaveMenu;
  } else {
    k = map.walk_rows(at.row, at.col, scan == kScanUp ? -1 : 1, c.rows);
  }
  if (k != kNoItem) m.selected = k;
  return kDone;
}

std::int16_t run_key(Menu& m, const CellMap& map, Control& c) {
  const std::uint8_t scan = c.key == 0 ? c.scan : 0;
  if (alt_held(c)) {
    for (int k = 0; k < m.count; ++k)
      if (scan != 0 && m.hotkeys[k] == scan && m.enabled(k)) {
        m.selected = static_cast<std::int16_t>(k);
        return kChosen;
      }
    if (scan == kScanAltF4) return kCloseMe;
    if (scan == 0) return kLeaveMenu;
  }
  if (c.key == 0) {
    switch (scan) {
      case kScanHome:
        m.selected = 0;
        return kDone;
      case kScanEnd:
        m.selected = static_cast<std::int16_t>(m.count - 1);
        return kDone;
      case kScanLeft:
      case kScanRight:
      case kScanUp:
      case kScanDown:
        return arrow(m, map, scan, c);
      default:
        return window_run(m, c);
    }
  }
  switch (c.key) {
    case kChEnter:
      return m.enabled(m.selected) ? kChosen : kDone;
    case kChEscape:
      c.key_event = 0;  // consumed: the window below must not see it again
      return kLeaveMenu;
    case kChSemicolon:
      return kSemicolon;
    default:
      return window_run(m, c);
  }
}

std::int16_t run_mouse(Menu& m, const CellMap& map, Control& c) {
  const Cell at = mouse_cell(c);
  const std::int16_t k = map.at(at.row, at.col);
  if (c.btn_left != 0) {
    if (k == kNoItem) return window_run(m, c);
    m.selected = k;
    return m.enabled(k) ? kChosen : kDone;
  }
  if (c.btn_right != 0) {
    c.btn_right = 0;
    return kLeaveMenu;
  }
  // The highlight follows the pointer.
  if (k != kNoItem) m.selected = k;
  return kDone;
}

}  // namespace

std::int16_t Menu::run(Control& c) {
  if (!key_read(c) && !mouse_seen(c)) return kDone;
  if (count <= 0) return window_run(*this, c);
  const CellMap map = item_map(*this);
  previous = selected;
  const std::int16_t r = key_read(c) ? run_key(*this, map, c) : run_mouse(*this, map, c);
  if (okno.is_open() && (selected != previous || r == kChosen)) draw_selection(c);
  return r;
}

}  // namespace arkn::tui
