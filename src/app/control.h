#pragma once
// Input state of the last poll and the geometry of the character-cell screen.
#include <cstdint>

namespace arkn {

struct Control {
  std::uint8_t ctrl_up = 0;      // 1 = Ctrl not held
  std::uint8_t shift_up = 0;     // 1 = neither Shift held
  std::uint8_t rshift_up = 0;    // 1 = right Shift not held
  std::uint8_t lshift_up = 0;    // 1 = left Shift not held
  std::uint8_t alt_up = 0;       // 1 = Alt not held
  std::uint8_t caps_off = 0;     // 1 = Caps Lock off
  std::uint8_t insert_off = 0;   // 1 = Insert toggle off (fields insert)
  std::uint8_t scroll_off = 0;   // 1 = Scroll Lock off
  std::uint8_t num_off = 0;      // 1 = Num Lock off
  std::uint8_t key = 0;          // code page 866 character of the last key; 0 extended
  std::uint8_t scan = 0;         // second code of the last extended key
  std::int16_t btn_left = 0;     // 1 = left button down at the last poll
  std::int16_t btn_right = 0;    // 1 = right button down
  std::int16_t btn_middle = 0;   // 1 = middle button down
  std::int16_t reserved17 = 0;
  std::int16_t move_x = 0;       // horizontal motion since the previous poll
  std::int16_t move_y = 0;       // vertical motion since the previous poll
  std::int16_t mouse_x = 0;      // pointer x, pixels
  std::int16_t mouse_y = 0;      // pointer y, pixels
  std::int16_t mouse_buttons = 0;  // buttons reported by the driver
  std::int16_t key_event = 0;    // 1 = a key was read by the last poll
  std::int16_t mouse_event = 0;  // 1 = the mouse moved or a button is down
  std::int16_t cursor_color = 0; // fill colour of the mouse cursor
  std::int16_t cols = 80;        // character columns
  std::int16_t rows = 25;        // character rows (25 or 30)
  std::int16_t max_x = 640;      // largest pixel x
  std::int16_t max_y = 320;      // largest pixel y
  std::int16_t ind_page = 0;     // page of the insert/overwrite indicator
  std::int16_t ind_row = 0;      // row of the indicator
  std::int16_t ind_col = 0;      // column of the indicator
  double cell_w = 8.0;           // character cell width, pixels
  double cell_h = 12.0;          // character cell height, pixels

  // Not part of the file image: the window system asked to close the window.
  bool close_request = false;
};

template <class V>
void visit(V& v, Control& r) {
  v("ctrl_up", r.ctrl_up);
  v("shift_up", r.shift_up);
  v("rshift_up", r.rshift_up);
  v("lshift_up", r.lshift_up);
  v("alt_up", r.alt_up);
  v("caps_off", r.caps_off);
  v("insert_off", r.insert_off);
  v("scroll_off", r.scroll_off);
  v("num_off", r.num_off);
  v("key", r.key);
  v("scan", r.scan);
  v("btn_left", r.btn_left);
  v("btn_right", r.btn_right);
  v("btn_middle", r.btn_middle);
  v("reserved17", r.reserved17);
  v("move_x", r.move_x);
  v("move_y", r.move_y);
  v("mouse_x", r.mouse_x);
  v("mouse_y", r.mouse_y);
  v("mouse_buttons", r.mouse_buttons);
  v("key_event", r.key_event);
  v("mouse_event", r.mouse_event);
  v("cursor_color", r.cursor_color);
  v("cols", r.cols);
  v("rows", r.rows);
  v("max_x", r.max_x);
  v("max_y", r.max_y);
  v("ind_page", r.ind_page);
  v("ind_row", r.ind_row);
  v("ind_col", r.ind_col);
  v("cell_w", r.cell_w);
  v("cell_h", r.cell_h);
}

}  // namespace arkn
