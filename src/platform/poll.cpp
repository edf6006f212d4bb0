// The poll: keyboard flags, one key and the mouse into Control.
#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/input_internal.h"

namespace arkn {

namespace {

// Gathers one snapshot of keyboard and mouse into Control at each poll. The back end pumps its
// events into the shared input state, then the poll takes at most one queued key, the shift flags
// and the mouse counters from there, and idles when neither a key nor the mouse had anything. The
// first poll after a reset also centres the mouse, so a reset must clear the flag below along with
// the state.
constexpr int kButtonWaitMs = 150;

bool g_mouse_reset = false;

std::uint8_t up(bool held) { return held ? 0 : 1; }

// Driver function 0: limits to the whole screen, pointer in its centre.
void reset_mouse(InputState& in, const Control& c) {
  g_mouse_reset = true;
  const int mx = graphics_open() ? getmaxx() : c.max_x, my = graphics_open() ? getmaxy() : c.max_y;
  in.mouse.set_limits(0, 0, mx, my);
  in.mouse.set_position(mx / 2, my / 2);
}

// The shift flags of the keyboard, or those recorded with the key just read.
void read_flags(const KeyboardState& kb, const QueuedKey* key, Control& c) {
  c.rshift_up = up(key ? key->rshift : kb.rshift);
  // A queued key brings its own Shift, Ctrl and Alt, so Shift+F5 still reads as shifted when Shift
  // was released before this poll. The lock flags below come from the live state.
  c.lshift_up = up(key ? key->lshift : kb.lshift);
  c.ctrl_up = up(key ? key->ctrl : kb.ctrl);
  c.alt_up = up(key ? key->alt : kb.alt);
  c.scroll_off = up(kb.scroll);
  c.num_off = up(kb.num);
  c.caps_off = up(kb.caps);
  c.insert_off = up(kb.insert);
  // Integer division makes this 1 only when both Shifts are up: one held gives (0 + 1) / 2 = 0.
  c.shift_up = static_cast<std::uint8_t>((c.rshift_up + c.lshift_up) / 2);
}

// Motion counters, position and buttons; each button down waits 150 ms.
void read_mouse(InputState& in, Backend* b, Control& c) {
  MouseDriver& m = in.mouse;
  c.mouse_event = 0;
  c.move_x = static_cast<std::int16_t>(m.motion_x);
  c.move_y = static_cast<std::int16_t>(m.motion_y);
  m.motion_x = m.motion_y = 0;
  if (c.move_x != 0 || c.move_y != 0) c.mouse_event = 1;
  c.mouse_x = static_cast<std::int16_t>(m.x);
  c.mouse_y = static_cast<std::int16_t>(m.y);
  // The pressed latches report a click that went down and up again between two polls; they are
  // cleared below so that it is reported once.
  const bool down[3] = {m.left || m.left_pressed, m.right || m.right_pressed,
                        m.middle || m.middle_pressed};
  m.left_pressed = m.right_pressed = m.middle_pressed = false;
  std::int16_t* fields[3] = {&c.btn_left, &c.btn_right, &c.btn_middle};
  for (int i = 0; i < 3; ++i) {
    *fields[i] = down[i] ? 1 : 0;
    if (!down[i]) continue;
    c.mouse_event = 1;
    // The waits add up: two buttons down hold the poll for 300 ms.
    if (b) b->delay(kButtonWaitMs);
  }
}

}  // namespace

void poll(Control& c) {
  Backend* b = current_backend();
  InputState& in = input_state();
  const bool first = !g_mouse_reset;
  // Done before the pump, so that centring does not overwrite mouse events delivered by it.
  if (first) reset_mouse(in, c);
  if (b) b->pump(in);
  if (first && in.mouse.present) c.mouse_buttons = static_cast<std::int16_t>(in.mouse.buttons);
  KeyboardState& kb = in.keyboard;
  QueuedKey key;
  const bool have_key = !kb.buffer.empty();
  if (have_key) {
    key = kb.buffer.front();
    kb.buffer.pop_front();
  }
  read_flags(kb, have_key ? &key : nullptr, c);
  c.key_event = have_key ? 1 : 0;
  if (have_key) {
    c.key = key.stroke.key;
    // The second code is stored only with key 0; otherwise scan keeps its earlier value, so test
    // key_event and key before using it.
    if (key.stroke.key == 0) c.scan = key.stroke.scan;
  }
  if (in.mouse.present) read_mouse(in, b, c);
  else c.mouse_event = 0;
  // Only ever set here: the request stays in Control until the caller clears it.
  if (in.close_request) c.close_request = true;
  if (b && !c.key_event && !c.mouse_event) b->idle();
}

void mouse_goto(int x, int y) {
  InputState& in = input_state();
  in.mouse.set_position(x, y);
  if (Backend* b = current_backend()) b->warp_pointer(in.mouse.x, in.mouse.y);
}

void mouse_limits(int x1, int y1, int x2, int y2) { input_state().mouse.set_limits(x1, y1, x2, y2); }

void reset_input() {
  g_mouse_reset = false;
  input_state() = InputState{};
  reset_cursor();
}

}  // namespace arkn
