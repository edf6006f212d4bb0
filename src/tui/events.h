#pragma once
// Questions about the last poll that every window, menu and field asks.
#include <cstdint>

#include "app/control.h"

namespace arkn::tui {

// A cell of the character grid.
struct Cell {
  int row = 0;
  int col = 0;
};

// True when the last poll read a key.
inline bool key_read(const Control& c) { return c.key_event != 0; }
// True when the last poll read an extended key with second code `scan`.
inline bool ext_key(const Control& c, std::uint8_t scan) {
  return c.key_event != 0 && c.key == 0 && c.scan == scan;
}
// True when the last poll read the character `ch`.
inline bool char_key(const Control& c, std::uint8_t ch) {
  return c.key_event != 0 && c.key == ch;
}
inline bool alt_held(const Control& c) { return c.alt_up == 0; }
inline bool shift_held(const Control& c) { return c.shift_up == 0; }
// True when the last poll saw the mouse move or a button down.
inline bool mouse_seen(const Control& c) { return c.mouse_event != 0; }
// A mouse event with the left (right) button down.
inline bool left_click(const Control& c) { return c.mouse_event != 0 && c.btn_left != 0; }
inline bool right_click(const Control& c) { return c.mouse_event != 0 && c.btn_right != 0; }
// The character cell under the mouse pointer.
inline Cell mouse_cell(const Control& c) {
  return {static_cast<int>(c.mouse_y / c.cell_h), static_cast<int>(c.mouse_x / c.cell_w)};
}
// Pixel of the left (top) edge of column `col` (row `row`).
inline int cell_x(const Control& c, int col) { return static_cast<int>(col * c.cell_w); }
inline int cell_y(const Control& c, int row) { return static_cast<int>(row * c.cell_h); }

}  // namespace arkn::tui
