// The keyboard buffer, the mouse driver model and the current back end.
#include "platform/backend.h"

#include <algorithm>

namespace arkn {

namespace {

Backend* g_backend = nullptr;
InputState g_input;

}  // namespace

void MouseDriver::moved_to(int px, int py) {
  int nx = std::clamp(px, x_min, x_max), ny = std::clamp(py, y_min, y_max);
  motion_x += nx - x;
  motion_y += ny - y;
  x = nx;
  y = ny;
}

void MouseDriver::set_position(int px, int py) {
  x = std::clamp(px, x_min, x_max);
  y = std::clamp(py, y_min, y_max);
}

void MouseDriver::set_button(int which, bool down) {
  bool& state = which == 1 ? right : which == 2 ? middle : left;
  bool& pressed = which == 1 ? right_pressed : which == 2 ? middle_pressed : left_pressed;
  state = down;
  if (down) pressed = true;
}

void MouseDriver::set_limits(int x1, int y1, int x2, int y2) {
  x_min = std::min(x1, x2);
  x_max = std::max(x1, x2);
  y_min = std::min(y1, y2);
  y_max = std::max(y1, y2);
  set_position(x, y);
}

// The Ins key flips the insert toggle as it goes into the buffer, as the
// keyboard BIOS does.
void InputState::type(KeyStroke k) {
  const KeyboardState& kb = keyboard;
  if (k == KeyStroke{0, 82}) keyboard.insert = !keyboard.insert;
  keyboard.buffer.push_back({k, kb.lshift, kb.rshift, kb.ctrl, kb.alt});
}

void set_backend(Backend* b) { g_backend = b; }
Backend* current_backend() { return g_backend; }
InputState& input_state() { return g_input; }

}  // namespace arkn
