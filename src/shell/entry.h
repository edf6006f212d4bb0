#pragma once
// The program's start and end: the command line, the wait screen, the main
// loop and the shut-down, around the one root record.
#include <string>
#include <vector>

#include "app/spase_dat.h"
#include "shell/main_loop.h"

namespace arkn::shell {

// What the command line asks for.
enum class Start { Run, Usage, TooMany };

// A message of the command line for the bottom row, shown once the screen is on.
struct StartMessage {
  bool any = false;
  bool found = false;
  std::string name;    // CP866, backslashes doubled as in cmd_file, not cut
  int error = 0;       // why the file was not read (FileStatus::error)
  std::string stored;  // CP866: the name the model keeps when `name` does not fit it
};

// Saves and hides the text cursor, fills cmd_file, reads the model file the
// one argument names (the model then takes that name, so that Save writes back
// to it) and the program directory. `args` are the arguments
// after the program name (UTF-8); `program` is the path the program was
// started by.
Start command_line(const std::vector<std::string>& args, const std::string& program,
                   SPASE_DAT& root, StartMessage& message);

// The directory of the program, ending with its separator, at most 40
// characters; "./" when the real one is longer or cannot be found.
std::string program_dir(const std::string& program);

// The usage screen of "/?" and the refusal of more arguments, on text page 0.
void show_usage_screen(SPASE_DAT& root);
void show_too_many_screen(SPASE_DAT& root);

// Waits `seconds` seconds with the screen shown; a key, the window's close
// button or a stop signal ends the wait sooner.
void wait_seconds(int seconds, SPASE_DAT& root);

// Writes "МИНУТОЧКУ ..." on the drawing page, shows the other page and fills
// the drawing page with the desktop.
void wait_screen(SPASE_DAT& root);

// Removes the temporary files of the run, closes graphics and puts the text
// cursor back.
void shut_down(SPASE_DAT& root);

// Everything before the main loop: the command line, the configuration and
// the screen, the wait screen. False when the program ends here (usage
// screen, too many arguments, no screen) with `exit_code`.
bool begin_run(const std::vector<std::string>& argv, SPASE_DAT& root, const LoopHooks& hooks,
               int& exit_code);
// Everything after it.
void end_run(SPASE_DAT& root);

// The whole program: `argv` as main receives it, input from the current back
// end. Returns the exit code.
int run_program(const std::vector<std::string>& argv, const LoopHooks& hooks = {});

}  // namespace arkn::shell
