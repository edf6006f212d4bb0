// The clock "ЧАСЫ": the time or the date, brought up to date once a second
// while the window is open. A cycler in front of the value switches between
// the two.
#include "shell/clock.h"

#include <cstdio>
#include <string>

#include "model/cp866.h"
#include "platform/cells.h"
#include "shell/renew.h"
#include "shell/shell_windows.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/events.h"
#include "tui/fields/choice_fields.h"
#include "tui/okno.h"

namespace arkn::shell {

namespace {

constexpr std::int16_t kCol = 63, kRow = 1, kWidth = 16, kHeight = 1;
constexpr int kLabelWidth = 6;   // the cycler, then the value
constexpr std::uint8_t kFocusedLabel = 0x5F;
constexpr std::int16_t kShowTime = 0;
constexpr std::int16_t kShowDate = 1;

// The local time, converted only when the second changed: the loop asks on
// every pass.
std::tm system_time() {
  static std::time_t last = -1;
  static std::tm t{};
  const std::time_t now = std::time(nullptr);
  if (now != last) {
    last = now;
    localtime_r(&now, &t);
  }
  return t;
}

TimeSource g_source = system_time;

struct State {
  tui::Okno okno;
  std::string title, body, labels;
  std::int16_t option = kShowTime;
  bool time_read = false;
  int last_second = -1;  // the second shown last; -1: show at the next tick
};
State g;

// The value as the tick writes it: " hh:mm:ss " or " dd-mm-yyy " (the year
// as the library counts it, from 1900).
std::string value_text(const std::tm& t) {
  char s[32];
  if (g.option != kShowDate) std::snprintf(s, sizeof s, " %2d:%2d:%2d ", t.tm_hour, t.tm_min, t.tm_sec);
  else std::snprintf(s, sizeof s, " %2d-%2d-%2d ", t.tm_mday, t.tm_mon + 1, t.tm_year);
  return s;
}

// The body: the label of the option and the value, cut to the window.
void fill_body(const std::tm& t) {
  g.body = g.labels.substr(static_cast<std::size_t>(g.option * kLabelWidth), kLabelWidth) +
           value_text(t);
  g.body.resize(kWidth, ' ');
  g.okno.text = g.body;
}

// The cycler's cells: the first six of the body row.
tui::FieldPlace label_place() {
  return {g.okno.page, g.okno.body_row(), g.okno.col, kLabelWidth};
}

// The cycler in the body colour, white on magenta while it has the focus.
tui::FieldColors label_colors() { return {g.okno.attr_body, kFocusedLabel, kFocusedLabel}; }

// True when a window in front of the clock covers the cells of its value,
// which the tick would otherwise paint over that window.
bool value_covered(const Control& c) {
  const WindowTable& t = windows();
  const int x1 = tui::cell_x(c, g.okno.col + kLabelWidth), x2 = tui::cell_x(c, g.okno.col + kWidth) - 1;
  const int y1 = tui::cell_y(c, g.okno.body_row()), y2 = tui::cell_y(c, g.okno.body_row() + 1) - 1;
  for (int i = 0; i < t.count() && t[i].win != &g.okno; ++i) {
    const tui::Okno* w = t[i].win;
    if (w != nullptr && w->is_open() && w->px <= x2 && w->px + w->pw_total > x1 && w->py <= y2 &&
        w->py + w->ph_total > y1)
      return true;
  }
  return false;
}

// The tick: when the second changed, the value is written anew, unless a
// window in front covers it (then it is written once it is uncovered).
std::int16_t tick(SPASE_DAT& root) {
  Control& c = root.control;
  if (!g.okno.is_open() || !g.okno.hit(c) || value_covered(c)) return kResDone;
  const std::tm t = g_source();
  if (t.tm_sec == g.last_second) return kResDone;
  g.last_second = t.tm_sec;
  fill_body(t);
  const auto cells = static_cast<std::size_t>(g.okno.width - kLabelWidth);
  tui::CursorHidden hidden(c);
  put_text(g.okno.page, g.okno.body_row(), g.okno.col + kLabelWidth, g.okno.attr_body,
           value_text(t).substr(0, cells));
  return kResDone;
}

// Sets up and opens the clock; the time is read once on the very first open.
void open(SPASE_DAT& root) {
  g.title = cp866("ЧАСЫ");
  g.labels = cp866("Время:Дата: ");
  g.okno.setup(kWinClock, 1, 1, kCol, kRow, kWidth, kHeight, tui::kFixedSize, g.title, {},
               root.config);
  g.okno.title = g.title;
  if (!g.time_read) {
    g.time_read = true;
    fill_body(g_source());
  }
  g.okno.text = g.body;
  g.last_second = -1;
  set_front_window(g.okno);
  g.okno.handle(tui::kOknoOpen, root.control);
}

// The cycler first; what it leaves goes to the window itself.
std::int16_t run(SPASE_DAT& root) {
  Control& c = root.control;
  const std::int16_t r = tui::cycler(label_place(), label_colors(), g.labels, 2, g.option, c);
  if (r == tui::kFieldChanged) {
    g.last_second = -1;
    return kResRedraw;
  }
  if (r != tui::kFieldLeave) return kResDone;
  const std::int16_t w = g.okno.run(c);
  if (w != tui::kDone) return w;
  return tui::char_key(c, tui::kChEscape) ? kResNotMine : kResDone;
}

}  // namespace

void set_time_source(TimeSource source) { g_source = source ? source : system_time; }

std::int16_t clock_window(std::int16_t msg, SPASE_DAT& root) {
  switch (msg) {
    case kMsgOpen:
      open(root);
      return kResDone;
    case kMsgRun:
      return run(root);
    case kMsgClose:
      return g.okno.close(root.control);
    case kMsgHit:
      return g.okno.hit(root.control) ? 1 : 0;
    case kMsgRedraw:
    case kMsgTitle:
      return tick(root);
    default:
      return kResDone;
  }
}

void reset_clock() { renew(g); }

}  // namespace arkn::shell
