#pragma once
// Window handlers for the tests of the table and the loop: each logs the
// messages it gets, answers the hit test and the run as it is told, and has
// an Okno whose rectangle the test places.
#include <array>
#include <string>
#include <vector>

#include "shell/handler.h"
#include "shell/renew.h"
#include "shell/window_table.h"

namespace arkn::shell::fake {

struct Fake {
  tui::Okno okno;
  std::int16_t run_result = kResDone;  // what kMsgRun answers
  bool takes = false;                  // what kMsgHit answers
  std::vector<std::uint8_t> keys;      // Control::key at each run with a key
  int clicks = 0;                      // runs with the left button down
};

inline std::array<Fake, 6> windows_;
inline std::vector<std::string> log_;

// The handler of fake window N; the log gets "N:msg".
template <int N>
std::int16_t handler(std::int16_t msg, SPASE_DAT& root) {
  Fake& f = windows_[N];
  log_.push_back(std::to_string(N) + ":" + std::to_string(msg));
  switch (msg) {
    case kMsgOpen:
      set_front_window(f.okno);
      f.okno.state = tui::kOpen;
      return kResDone;
    case kMsgRun:
      if (root.control.key_event) f.keys.push_back(root.control.key);
      if (root.control.mouse_event && root.control.btn_left) ++f.clicks;
      return f.run_result;
    case kMsgClose:
      f.okno.state = tui::kClosed;
      return kResDone;
    case kMsgHit:
      return f.takes ? 1 : 0;
    default:
      return kResDone;
  }
}

inline constexpr Handler kHandlers[] = {handler<0>, handler<1>, handler<2>,
                                        handler<3>, handler<4>, handler<5>};

// Puts fake windows `ids` into the table, front first, each with its Okno
// (number 100 + id) at the pixel rectangle x, y, w, h given in `rects`.
struct Rect {
  int x, y, w, h;
};
inline void install(std::initializer_list<int> ids, std::initializer_list<Rect> rects) {
  windows().clear();
  log_.clear();
  auto r = rects.begin();
  int i = 0;
  for (int id : ids) {
    Fake& f = windows_[static_cast<std::size_t>(id)];
    renew(f);
    f.okno.number = static_cast<std::int16_t>(100 + id);
    f.okno.state = tui::kOpen;
    f.okno.px = static_cast<std::int16_t>(r->x);
    f.okno.py = static_cast<std::int16_t>(r->y);
    f.okno.pw_total = static_cast<std::int16_t>(r->w);
    f.okno.ph_total = static_cast<std::int16_t>(r->h);
    windows()[i++] = {kHandlers[id], &f.okno};
    ++r;
  }
}

// The fake ids of the table, front first.
inline std::vector<int> order() {
  std::vector<int> ids;
  for (int i = 0; i < windows().count(); ++i) ids.push_back(windows()[i].win->number - 100);
  return ids;
}

inline std::string joined_log() {
  std::string s;
  for (const std::string& e : log_) s += (s.empty() ? "" : " ") + e;
  return s;
}

}  // namespace arkn::shell::fake
