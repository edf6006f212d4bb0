#pragma once
// The one interface behind which the SDL window and the headless script sit.
//
// A back end turns what its source reports into the keyboard and mouse state
// below (the part of the machine a PC program reads through the BIOS and the
// mouse driver), and shows the visual page. `poll` reads that state.
#include <cstdint>
#include <deque>

#include "platform/keys.h"

namespace arkn {

// A key read waiting in the keyboard buffer, with the shift keys held when it
// was typed (the poll that reads it reports those, however fast they were
// released).
struct QueuedKey {
  KeyStroke stroke;
  bool lshift = false, rshift = false, ctrl = false, alt = false;
};

struct KeyboardState {
  bool lshift = false, rshift = false, ctrl = false, alt = false;  // held now
  bool caps = false, num = false, scroll = false;                  // locks on
  bool insert = false;                 // Insert toggle, flipped by every Ins key
  std::deque<QueuedKey> buffer;        // keys typed and not yet read
};

// The mouse as the driver sees it: position within the limits, motion
// counters in pixels since they were last read, and the buttons.
struct MouseDriver {
  bool present = false;
  int buttons = 3;                 // reported by the reset
  int x = 0, y = 0;                // pointer, pixels
  int x_min = 0, y_min = 0, x_max = 639, y_max = 479;
  int motion_x = 0, motion_y = 0;  // since the last read
  bool left = false, right = false, middle = false;
  // Buttons pressed since the last read: a click shorter than a poll still
  // shows as down once.
  bool left_pressed = false, right_pressed = false, middle_pressed = false;

  // The pointer is at (px, py) (screen pixels): moves there within the
  // limits and counts the motion.
  void moved_to(int px, int py);
  // Function 4: sets the position within the limits without counting motion.
  void set_position(int px, int py);
  // Button 0 left, 1 right, 2 middle goes down or up.
  void set_button(int which, bool down);
  // Functions 7 and 8 (either order of the ends); the position is pulled in.
  void set_limits(int x1, int y1, int x2, int y2);
};

struct InputState {
  KeyboardState keyboard;
  MouseDriver mouse;
  bool close_request = false;  // the window system asked to close the window

  // Puts a key read in the buffer with the shift keys held now.
  void type(KeyStroke k);
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Takes the events that are waiting into `in` and shows the visual page when
  // it changed since it was last shown. Never waits.
  virtual void pump(InputState& in) = 0;
  // Waits `ms` milliseconds (real time; a script's virtual clock).
  virtual void delay(int ms) = 0;
  // Nothing happened in the last poll: waits until the next frame is due,
  // or, when nothing was drawn since the last wait either, until the next
  // event or the clock's next second.
  virtual void idle() = 0;
  // The program moved the pointer (mouse_goto) to screen pixel (x, y).
  virtual void warp_pointer(int x, int y) = 0;
  // True when no input will ever come again (a script played to its end), so
  // that a routine waiting in a loop of its own for a key stops waiting.
  virtual bool exhausted() const { return false; }
};

// The back end the poll and the mouse calls use (not owned); nullptr = none.
void set_backend(Backend* b);
Backend* current_backend();
// The keyboard and mouse state shared by the back end and the poll.
InputState& input_state();

}  // namespace arkn
