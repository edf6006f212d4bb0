#pragma once
// The toolkit's demonstration: a menu bar with pull-downs, two windows and a
// dialog with one field of each kind, driven by a small window stack.
#include <cstdint>
#include <vector>

#include "app/spase_dat.h"

namespace arkn::tui::demo {

// Messages a demo window handler receives.
inline constexpr std::int16_t kMsgOpen = 0;
inline constexpr std::int16_t kMsgRun = 1;
inline constexpr std::int16_t kMsgClose = 2;
inline constexpr std::int16_t kMsgHit = 3;
inline constexpr std::int16_t kMsgRedraw = 4;

// Results of kMsgRun beyond the window results of the toolkit (codes.h).
inline constexpr std::int16_t kQuit = 2;  // leave the demo

struct Demo;
using Handler = std::int16_t (*)(std::int16_t msg, Demo& d);

// The open windows, front first.
struct Demo {
  SPASE_DAT& root;
  std::vector<Handler> stack;

  Control& control() { return root.control; }
  const Config& config() const { return root.config; }
  // Is `h` open?
  bool has(Handler h) const;
  // Opens `h` in front of all (or raises it when it is open).
  void open(Handler h);
  // Closes the front window.
  void close_front();
  // Brings window `i` to the front: the windows above it and it are closed
  // front to back, then opened again bottom up with `i` on top.
  void raise(std::size_t i);
  // One pass: the front window runs on the last poll's event. False to quit.
  bool pass();
};

// The windows of the demo.
std::int16_t menu_bar(std::int16_t msg, Demo& d);
std::int16_t file_menu(std::int16_t msg, Demo& d);
std::int16_t windows_menu(std::int16_t msg, Demo& d);
std::int16_t plan_window(std::int16_t msg, Demo& d);
std::int16_t note_window(std::int16_t msg, Demo& d);
std::int16_t dialog_window(std::int16_t msg, Demo& d);

// Paints the desktop below all windows.
void paint_desktop(Demo& d);

}  // namespace arkn::tui::demo
