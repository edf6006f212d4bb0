// The stop signals set a flag the main loop looks at on every pass.
#include "shell/stop_signals.h"

#include <csignal>

namespace arkn::shell {

namespace {

volatile std::sig_atomic_t g_stop = 0;

void on_stop_signal(int) { g_stop = 1; }

}  // namespace

void catch_stop_signals() {
  std::signal(SIGINT, on_stop_signal);
  std::signal(SIGTERM, on_stop_signal);
}

bool stop_requested() { return g_stop != 0; }

void clear_stop_request() { g_stop = 0; }

}  // namespace arkn::shell
