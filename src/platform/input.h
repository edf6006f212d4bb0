#pragma once
// Keyboard and mouse: the poll that fills `Control`, the program's own mouse
// cursor, the mouse driver calls, the insert/overwrite indicator and the
// rubber-band picker.
//
// Input comes from the current back end (an SDL window or a headless script,
// see backend.h). Without one, the poll sees no key and no mouse.
#include <cstdint>

#include "app/control.h"

namespace arkn {

// Fills `c` from the keyboard and the mouse; never waits for a key. In order:
// on the first call the mouse reset (`mouse_buttons`); the shift, lock and
// insert flags, 1 meaning not held or off; one waiting key into `key` (and
// `scan` when it is 0, which otherwise keeps its value) with `key_event`; the
// motion counters, position and buttons with `mouse_event`, waiting 150 ms for
// each button that is down. When the window system asked to close the window,
// `close_request` is set. With no key and no mouse event the poll sleeps
// until the next frame (about 16 ms), and when nothing was drawn either,
// until the next event or the clock's next second, so a loop at rest costs
// almost nothing.
void poll(Control& c);

// The mouse cursor, an arrow drawn on the active page with the picture under
// it saved. Modes:
inline constexpr int kCursorShow = 0;    // show at mouse_x, mouse_y (clamped into the screen)
inline constexpr int kCursorFollow = 1;  // when shown and the last poll saw motion: move it
inline constexpr int kCursorHide = 2;    // put the picture under it back
void cursor(int mode, Control& c);
// True while the cursor is shown.
bool cursor_shown();

// Mouse driver function 4: the pointer goes to pixel (x, y), within the limits.
void mouse_goto(int x, int y);
// Mouse driver functions 7 and 8: the pointer is kept in x1..x2, y1..y2.
void mouse_limits(int x1, int y1, int x2, int y2);

// Writes "Ins" (insert_off non-zero) or "Owr" at (ind_page, ind_row, ind_col)
// in attribute 5Eh.
void show_ins_owr(const Control& c);

struct PickPoint {
  int x = 0;
  int y = 0;
};

// The rubber-band picker: a cross at point 0, then a rectangle from point 0 to
// point 1, in `color` by XOR, the mouse kept in the box (x_min..x_max,
// y_min..y_max). A left click or Enter confirms a point, the arrows move it by
// a pixel, Escape ends at once keeping what was stored. Both points start at
// (x0, y0). Returns after the second confirmation or Escape, or when the
// back end says no input will come again.
void pick_points(int color, PickPoint points[2], int x0, int y0, PickPoint min, PickPoint max);

// Forgets the poll's first-call state and the cursor (for a new run or a test).
void reset_input();

}  // namespace arkn
