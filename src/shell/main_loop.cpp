// The main loop and what it does with each result of the front window.
#include "shell/main_loop.h"

#include <algorithm>
#include <array>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "shell/pulldown.h"
#include "shell/shell_windows.h"
#include "shell/stop_signals.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/events.h"

namespace arkn::shell {

namespace {

// Hides the mouse cursor for the redrawing a result asks for and shows it
// afterwards, as the loop's step "show the cursor" does.
class CursorOff {
 public:
  explicit CursorOff(Control& c) : c_(c) { cursor(kCursorHide, c_); }
  ~CursorOff() { cursor(kCursorShow, c_); }
  CursorOff(const CursorOff&) = delete;
  CursorOff& operator=(const CursorOff&) = delete;

 private:
  Control& c_;
};

}  // namespace

void MainLoop::start() {
  setvisualpage(root_.config.page);
  const int k = windows().count();
  for (int i = 0; i < k; ++i) {
    win_to_front(k - 1);
    send(0, kMsgOpen, root_);
  }
  cursor(kCursorShow, root_.control);
}

void MainLoop::run() {
  start();
  while (pass()) {
  }
}

bool MainLoop::pass() {
  if (stop_requested() || (hooks_.script_over && hooks_.script_over())) {
    leave();
    return false;
  }
  Control& c = root_.control;
  clock_window(kMsgRedraw, root_);
  poll(c);
  if (c.mouse_event && !c.btn_left) cursor(kCursorFollow, c);
  if (c.close_request) {
    open_exit_menu();
    return true;
  }
  std::int16_t r = bar_takes_key() ? run_bar() : send(0, kMsgRun, root_);
  if (r == kResNotMine) r = offer_below();
  return act(r);
}

// F10 and Alt with a hot key of the bar reach the bar from any window in
// front that does not take that key itself, as if Esc had brought the bar
// forward: most windows use up every key but Esc.
bool MainLoop::bar_takes_key() const {
  const WindowTable& t = windows();
  if (!t.has(1) || t[0].handler == menu_bar || !is_bar_key(root_.control)) return false;
  const tui::Okno* front = t[0].win;
  return !(tui::alt_held(root_.control) && front != nullptr &&
           front->takes_alt_key(root_.control.scan));
}

// The bar comes to the front and runs the key.
std::int16_t MainLoop::run_bar() {
  const int n = find_handler(menu_bar);
  if (n < 0) return send(0, kMsgRun, root_);
  {
    CursorOff off(root_.control);
    win_raise(n, root_);
  }
  return send(0, kMsgRun, root_);
}

// The window system asked to close the window: the exit menu comes to the
// front, as File → " 6. Выход" brings it, so that nothing is lost by a stray
// click on the window's close button.
void MainLoop::open_exit_menu() {
  root_.control.close_request = false;
  input_state().close_request = false;
  CursorOff off(root_.control);
  const int n = find_handler(exit_menu);
  if (n >= 0) {
    win_raise(n, root_);
    return;
  }
  win_insert();
  windows()[0] = {exit_menu, nullptr};
  send(0, kMsgOpen, root_);
}

// The event was not for the front window: the first window below that takes
// it comes to the front and runs it. Each window is asked once per event, so
// two windows that both refuse it cannot hand it back and forth.
std::int16_t MainLoop::offer_below() {
  std::array<Handler, kTableEntries> asked{};
  std::size_t n_asked = 0;
  asked[n_asked++] = windows()[0].handler;
  const auto was_asked = [&](Handler h) {
    return std::find(asked.begin(), asked.begin() + static_cast<std::ptrdiff_t>(n_asked), h) !=
           asked.begin() + static_cast<std::ptrdiff_t>(n_asked);
  };
  for (;;) {
    const WindowTable& t = windows();
    int taker = -1;
    for (int i = 1; i < t.count() && taker < 0; ++i)
      if (!was_asked(t[i].handler) && send(i, kMsgHit, root_) == 1) taker = i;
    if (taker < 0) return kResDone;
    asked[n_asked++] = t[taker].handler;
    win_raise(taker, root_);
    const std::int16_t r = send(0, kMsgRun, root_);
    if (r != kResNotMine) return r;
  }
}

// Result 51: the front window closes and the window now in front gets the
// same event; after a key it gets an Enter too, which is how Left and Right
// in a pull-down open the neighbouring one from the bar.
void MainLoop::pass_on() {
  Control& c = root_.control;
  CursorOff off(c);
  if (windows().has(1)) {
    send(0, kMsgClose, root_);
    win_remove_front();
  }
  if (c.key_event) {
    send(0, kMsgRun, root_);
    c.key = tui::kChEnter;
    send(0, kMsgRun, root_);
  } else if (c.mouse_event) {
    std::int16_t r = send(0, kMsgRun, root_);
    if (r == kResNotMine) r = offer_below();
    if (r != kResNotMine && r != kResPassOn) act(r);
  }
}

// Result 52: every window closes but the menu bar.
void MainLoop::only_bar() {
  CursorOff off(root_.control);
  while (windows().has(1)) {
    const tui::Okno* w = windows()[0].win;
    if (windows()[0].handler == menu_bar || (w != nullptr && w->number == kWinMenuBar))
      win_to_front(1);
    send(0, kMsgClose, root_);
    win_remove_front();
  }
}

// Every window closes, front first; the entries stay for the configuration.
void MainLoop::leave() {
  if (hooks_.before_leave) hooks_.before_leave();
  CursorOff off(root_.control);
  const int k = windows().count();
  for (int i = 0; i < k; ++i) send(i, kMsgClose, root_);
}

bool MainLoop::act(std::int16_t result) {
  WindowTable& t = windows();
  switch (result) {
    case kResLeave:
      leave();
      return false;
    case kResPassOn:
      pass_on();
      return true;
    case kResOnlyBar:
      only_bar();
      return true;
    case kResRedraw:
    case kResTitle: {
      CursorOff off(root_.control);
      send(0, result == kResRedraw ? kMsgRedraw : kMsgTitle, root_);
      return true;
    }
    case kResClose: {
      CursorOff off(root_.control);
      if (t.has(1)) {
        send(0, kMsgClose, root_);
        win_remove_front();
      }
      return true;
    }
    case kResReopen: {
      CursorOff off(root_.control);
      send(0, kMsgClose, root_);
      send(1, kMsgTitle, root_);
      send(0, kMsgOpen, root_);
      return true;
    }
    case kResModelChanged: {
      CursorOff off(root_.control);
      for (int i = t.count() - 1; i >= 0; --i) send(i, kMsgModelChanged, root_);
      return true;
    }
    case kResReopenAll: {
      CursorOff off(root_.control);
      win_reopen_all(root_);
      return true;
    }
    default:
      return true;
  }
}

}  // namespace arkn::shell
