// arkn-batch ui [MODEL] --keys SCRIPT [--shot OUT.png]: the interactive
// program without a window. The events of SCRIPT are played as the user's
// keys and mouse; `shot` lines of the script save pictures of the screen (its
// text for a name ending in .txt). The program ends at the end of the script
// without choosing anything more, or earlier when the script leaves it.
#include <cstdio>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "batch_io.h"
#include "commands.h"
#include "platform/headless.h"
#include "platform/screen_text.h"
#include "platform/script.h"
#include "shell/entry.h"

namespace arkn::batch {

namespace {

struct UiOptions {
  std::string model;
  std::string keys;
  std::string shot;
};

// The headless back end, and once its script is over a hand that lets go of
// whatever a window still waits for in a loop of its own. The main loop
// leaves as soon as the script is over without polling again, so a poll after
// the end comes from such a loop (a drag, a keyboard move, a point picker, a
// wait): the buttons go up, which ends a drag where it is, and the window
// system asks to close, which ends the others as a user closing the window
// would. No key is typed: the program chooses nothing the script did not.
class ScriptPlayer final : public Backend {
 public:
  explicit ScriptPlayer(HeadlessBackend& script) : script_(script) {}

  void pump(InputState& in) override {
    const bool was_over = script_.finished();
    script_.pump(in);
    if (!was_over) return;
    for (int b : {kButtonLeft, kButtonRight, kButtonMiddle}) in.mouse.set_button(b, false);
    in.close_request = true;
  }
  void delay(int ms) override { script_.delay(ms); }
  void idle() override { script_.idle(); }
  void warp_pointer(int x, int y) override { script_.warp_pointer(x, y); }

 private:
  HeadlessBackend& script_;
};

// The script's text: a file, or standard input for "-".
std::string script_text(const std::string& path) {
  if (path != "-") return read_text_file(path);
  return {std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>()};
}

// Plays the script into the program; the picture is saved as it leaves.
void run_ui(const UiOptions& o) {
  Script script = parse_script(script_text(o.keys));
  if (!script.errors.empty()) {
    const ScriptError& e = script.errors.front();
    throw CommandError(o.keys + ":" + std::to_string(e.line) + ": " + e.message);
  }
  HeadlessBackend backend(std::move(script), HeadlessOptions{"", false});
  ScriptPlayer player(backend);
  set_backend(&player);
  std::string shot_error;
  shell::LoopHooks hooks;
  hooks.script_over = [&backend] { return backend.finished(); };
  hooks.before_leave = [&] {
    if (!o.shot.empty()) save_screen_shot(o.shot, shot_error);
  };
  std::vector<std::string> argv{"arkn"};
  if (!o.model.empty()) argv.push_back(o.model);
  shell::run_program(argv, hooks);
  set_backend(nullptr);
  if (!shot_error.empty()) throw CommandError(shot_error);
  if (!backend.errors().empty()) throw CommandError(backend.errors().front());
}

}  // namespace

void add_ui_command(CLI::App& app) {
  CLI::App* cmd = app.add_subcommand(
      "ui", "Run the interactive program without a window on a script of input events.");
  auto o = std::make_shared<UiOptions>();
  cmd->add_option("MODEL", o->model, "model file to start with (or /? for the usage screen)");
  cmd->add_option("--keys", o->keys,
                  "script of events, one per line: key NAME, text TEXT, click X Y, move X Y, "
                  "wait MS, shot FILE.png (FILE.txt: the screen's text), close; - reads standard input")
      ->required();
  cmd->add_option("--shot", o->shot, "picture of the screen when the program ends (PNG; .txt: its text)");
  cmd->callback([o] { run_ui(*o); });
}

}  // namespace arkn::batch
