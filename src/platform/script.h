#pragma once
// Scripts of input events, one per line, for the headless back end and the
// batch tool. The text is UTF-8; `#` starts a comment line; blank lines are
// skipped. Events:
//
//   key NAME           a key with optional Shift+, Ctrl+, Alt+ prefixes:
//                      key F10, key Alt+F, key Ctrl+PgDn, key Enter, key a
//   text TEXT          types TEXT (UTF-8, Cyrillic included) as CP866 keys,
//                      everything after one blank: text Проба пера
//   click X Y [BTN]    press and release a button (left, right, middle) at pixel X, Y
//   down X Y [BTN]     press a button at X, Y and keep it held
//   up X Y [BTN]       release it at X, Y
//   move X Y           move the pointer to X, Y
//   wait MS            let the program run MS milliseconds with no input
//   shot FILE          save the visual page as a PNG picture
//   close              the window system asks to close the window
#include <string>
#include <string_view>
#include <vector>

#include "platform/keys.h"

namespace arkn {

enum class ScriptOp { Key, Text, Click, Down, Up, Move, Wait, Shot, Close };

inline constexpr int kButtonLeft = 0, kButtonRight = 1, kButtonMiddle = 2;

struct ScriptEvent {
  ScriptOp op = ScriptOp::Wait;
  Key key = Key::None;  // Key
  Mods mods;            // Key
  std::string text;     // Text: CP866; Shot: file name
  int x = 0, y = 0;     // Click, Down, Up, Move
  int button = kButtonLeft;
  int ms = 0;           // Wait
  int line = 0;         // line of the script, from 1
};

struct ScriptError {
  int line = 0;
  std::string message;
};

struct Script {
  std::vector<ScriptEvent> events;
  std::vector<ScriptError> errors;  // lines that could not be read (skipped)
};

// Reads a script; bad lines are reported in `errors` and left out.
Script parse_script(std::string_view utf8);

// Reads one line; false with `error` when it is not an event. A blank or
// comment line gives true with `blank` set.
bool parse_script_line(std::string_view line, ScriptEvent& ev, bool& blank, std::string& error);

}  // namespace arkn
