// The stop signals set a flag the main loop looks at on every pass.
#include "shell/stop_signals.h"

#include <signal.h>

#include <csignal>

namespace arkn::shell {

namespace {

volatile std::sig_atomic_t g_stop = 0;

void on_stop_signal(int) { g_stop = 1; }

}  // namespace

void catch_stop_signals() {
  // Without SA_RESTART, so that a system call the program waits in returns
  // and the loop gets to see the flag; std::signal would restart it.
  struct sigaction sa {};
  sa.sa_handler = on_stop_signal;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
}

bool stop_requested() { return g_stop != 0; }

void clear_stop_request() { g_stop = 0; }

}  // namespace arkn::shell
