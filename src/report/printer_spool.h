#pragma once
// The printer: the system's print spooler, given the text on its standard
// input. The spooler runs without a command interpreter and with no argument,
// so nothing of the user's text reaches a command line.
#include <string_view>

namespace arkn {

// The spooler of the system, looked up on PATH.
inline constexpr const char* kDefaultSpooler = "lpr";

enum class SpoolResult {
  kPrinted,     // the spooler took the whole text and ended with success
  kNoSpooler,   // there is no such program
  kFailed,      // it could not be started, did not read everything or failed
};

// Runs `program` with no arguments and writes `text` to its standard input;
// its own output is discarded. Waits for it to end.
SpoolResult spool_text(const char* program, std::string_view text);

}  // namespace arkn
