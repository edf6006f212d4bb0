// arkn: the interactive program, in a window of its own.
//
//   arkn [MODEL]      starts with the model file MODEL
//   arkn /?           shows how the program is started
//
// Without a display it says so in one line and names the batch-tool command
// that renders the screen to a picture instead.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/sdl_window.h"
#include "shell/entry.h"
#include "shell/stop_signals.h"

namespace {

// The batch tool beside this program, as the user would type it.
std::string batch_tool(const std::string& program) {
  const std::size_t slash = program.rfind('/');
  return (slash == std::string::npos ? std::string() : program.substr(0, slash + 1)) + "arkn-batch";
}

// The one line that replaces the window when there is no display.
void say_no_display(const std::vector<std::string>& argv, const std::string& why) {
  std::string model;
  if (argv.size() == 2) model = " " + argv[1];
  const std::string prefix = "no display: ";
  const std::string reason = why.starts_with(prefix) ? why.substr(prefix.size()) : why;
  std::fprintf(stderr,
               "arkn: no display found (%s); render the screen to a picture instead: "
               "%s ui%s --keys KEYS.txt --shot screen.png\n",
               reason.c_str(), batch_tool(argv[0]).c_str(), model.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  // Where the window is drawn by Mesa's software rasteriser (no GPU, a
  // virtual display), its pool of threads costs more to wake for the one
  // small frame a second the clock needs than drawing it on the calling
  // thread does. A value the user set stays; GPU drivers ignore it.
  setenv("LP_NUM_THREADS", "0", 0);
  // From here on a stop signal ends the program through its own shut-down.
  arkn::shell::catch_stop_signals();
  std::string error;
  std::unique_ptr<arkn::SdlWindow> window = arkn::SdlWindow::open("ARKN", error);
  if (!window) {
    say_no_display(args, error);
    return 1;
  }
  arkn::set_backend(window.get());
  const int code = arkn::shell::run_program(args);
  arkn::set_backend(nullptr);
  return code;
}
