#pragma once
// The main loop: one pass polls the input, lets the front window react and
// carries out what its result asks for.
#include <functional>

#include "app/spase_dat.h"

namespace arkn::shell {

// What a caller may add to a run of the loop.
struct LoopHooks {
  // Asked on every pass: true ends the run as leaving the program does (the
  // batch tool's script has been played to its end).
  std::function<bool()> script_over;
  // Called once when the loop leaves, before the windows close, with the
  // screen as the user saw it last.
  std::function<void()> before_leave;
};

class MainLoop {
 public:
  explicit MainLoop(SPASE_DAT& root, LoopHooks hooks = {}) : root_(root), hooks_(std::move(hooks)) {}

  // Shows the drawing page, opens the windows of the table bottom up and
  // shows the mouse cursor.
  void start();
  // One pass: the clock's tick, one poll, the front window's run and its
  // result. False once the program leaves (every window has been closed).
  bool pass();
  // start, then passes until the program leaves.
  void run();

 private:
  bool act(std::int16_t result);
  bool bar_takes_key() const;
  std::int16_t run_bar();
  std::int16_t offer_below();
  void pass_on();
  void only_bar();
  void open_exit_menu();
  void leave();

  SPASE_DAT& root_;
  LoopHooks hooks_;
};

}  // namespace arkn::shell
