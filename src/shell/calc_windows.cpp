// The two calculation windows: " Расчет " runs through the positions, one per
// pass of the main loop, and " Расчет пошагово" one position per key. After
// each position every window is told that the model changed, so plans and
// graphs follow the calculation. The first thing the cycle meets that a
// designer must hear of (a contour left open, a dead centre, a change of
// assembly) is said on the bottom row.
#include <cstdio>
#include <string>

#include "kinematics/calc_driver.h"
#include "kinematics/cycle_events.h"
#include "model/access.h"
#include "model/cp866.h"
#include "model/model_ops.h"
#include "shell/dialog_text.h"
#include "shell/renew.h"
#include "shell/shell_windows.h"
#include "shell/status_line.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/okno.h"

namespace arkn::shell {

namespace {

// States of a calculation window.
constexpr int kIdle = 0;
constexpr int kOpened = 1;
constexpr int kRunning = 2;

struct Layout {
  std::int16_t number, col, row, width, height;
  const char* title;
  const char* position_line;  // printf format of the first line, with cur_pos
  const char* other_lines[2];
};

constexpr Layout kCalc{kWinCalc, 3, 3, 19, 2, " Расчет ", "  %3d - положение  ",
                       {" прекратить  - ESC ", nullptr}};
constexpr Layout kStep{kWinStepCalc, 2, 2, 28, 3, " Расчет пошагово", "       %3d - положение      ",
                       {" продолжить - любая клавиша ", " прекратить - ESC           "}};

struct CalcWindow {
  tui::Okno okno;
  std::string title, body;
  int state = kIdle;
};

struct State {
  CalcWindow calc, step;
  CycleEvents events;  // what the running cycle met, position by position
  bool told = false;   // the cycle's first event is on the bottom row
};
State g;

// The bottom-row texts of the events, with the position and the contour record.
constexpr const char* kOpenText = " Положение %d: контур %d не замкнут ";
constexpr const char* kSingularText = " Положение %d: мертвая точка, контур %d ";
constexpr const char* kBranchText = " Положение %d: смена сборки, контур %d ";

// Says the first event of the cycle on the bottom row once it has happened.
void tell_first_event(SPASE_DAT& root) {
  if (g.told) return;
  const FirstEvent e = first_event(g.events);
  if (e.pos < 0) return;
  const char* text = e.flag == kEventOpen       ? kOpenText
                     : e.flag == kEventSingular ? kSingularText
                                                : kBranchText;
  char line[80];
  std::snprintf(line, sizeof line, cp866(text).c_str(), e.pos, e.contur);
  show_bottom_message(root, line);
  g.told = true;
}

// The lines of the window with the current position.
void build_body(CalcWindow& w, const Layout& l, const MODEL& m) {
  char line[64];
  std::snprintf(line, sizeof line, cp866(l.position_line).c_str(), m.cur_pos);
  w.body.clear();
  append_line(w.body, line, l.width);
  for (const char* other : l.other_lines)
    if (other != nullptr) append_line(w.body, cp866(other), l.width);
  w.okno.text = w.body;
}

// Opens the window; an idle one starts a calculation at position 0.
void open(CalcWindow& w, const Layout& l, SPASE_DAT& root) {
  w.title = cp866(l.title);
  w.okno.setup(l.number, 1, 1, l.col, l.row, l.width, l.height, tui::kFixedSize, w.title, {},
               root.config);
  w.okno.title = w.title;
  if (w.state == kIdle) {
    w.state = kOpened;
    root.model.cur_pos = 0;
  }
  build_body(w, l, root.model);
  set_front_window(w.okno);
  if (w.okno.is_open()) w.okno.draw(root.control);
  else w.okno.handle(tui::kOknoOpen, root.control);
}

// Solves the next position. After the last one, or when the event was ESC,
// the calculation ends with cur_pos back at 0 and the window asks to close.
std::int16_t advance(CalcWindow& w, const Layout& l, SPASE_DAT& root, bool esc) {
  MODEL& m = root.model;
  if (w.state == kRunning) ++m.cur_pos;
  if (m.cur_pos < pos_count(m)) {
    if (m.cur_pos == 0) {
      w.state = kRunning;
      complete_args(m);
      g.told = false;
    }
    solve_position(m, g.events);
    tell_first_event(root);
    build_body(w, l, m);
    w.okno.draw(root.control);
    if (!esc) return kResModelChanged;
  }
  m.cur_pos = 0;
  w.state = kIdle;
  return kResClose;
}

// The window's own keys and mouse: move by the title, the close box, Alt+F4.
// The close box stops the calculation as ESC does, without another position.
std::int16_t window_run(CalcWindow& w, SPASE_DAT& root) {
  const std::int16_t r = w.okno.run(root.control);
  if (r == tui::kCloseMe) {
    root.model.cur_pos = 0;
    w.state = kIdle;
  }
  return r;
}

// A key that steps the calculation: not one of the window's own keys and not
// an Alt combination (those belong to the menu bar).
bool stepping_key(const Control& c) {
  if (!tui::key_read(c) || tui::alt_held(c)) return false;
  if (c.key != 0) return true;
  return c.scan != tui::kScanF5 && c.scan != tui::kScanCtrlF5 && c.scan != tui::kScanShiftF5 &&
         c.scan != tui::kScanAltF4;
}

// One position per pass while the calculation runs; ESC ends it.
std::int16_t run_calc(SPASE_DAT& root) {
  const Control& c = root.control;
  if (g.calc.state == kIdle) return window_run(g.calc, root);
  return advance(g.calc, kCalc, root, tui::char_key(c, tui::kChEscape));
}

// Between positions the window waits for a key and serves only its own
// handling; the key computes the next position in the same pass.
std::int16_t run_step(SPASE_DAT& root) {
  Control& c = root.control;
  if (!stepping_key(c)) return window_run(g.step, root);
  return advance(g.step, kStep, root, c.key == tui::kChEscape);
}

// The messages both windows share.
std::int16_t common(CalcWindow& w, const Layout& l, std::int16_t msg, SPASE_DAT& root) {
  switch (msg) {
    case kMsgOpen:
      open(w, l, root);
      return kResDone;
    case kMsgClose:
      return w.okno.close(root.control);
    case kMsgHit:
      return w.okno.hit(root.control) ? 1 : 0;
    case kMsgRedraw:
    case kMsgTitle:
      if (w.okno.is_open()) {
        build_body(w, l, root.model);
        w.okno.draw(root.control);
      }
      return kResDone;
    default:
      return kResDone;
  }
}

}  // namespace

std::int16_t calc_window(std::int16_t msg, SPASE_DAT& root) {
  return msg == kMsgRun ? run_calc(root) : common(g.calc, kCalc, msg, root);
}

std::int16_t step_window(std::int16_t msg, SPASE_DAT& root) {
  return msg == kMsgRun ? run_step(root) : common(g.step, kStep, msg, root);
}

void reset_calc_windows() { renew(g); }

}  // namespace arkn::shell
