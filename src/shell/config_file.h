#pragma once
// The configuration file at start-up and on request.
#include <string>

#include "app/spase_dat.h"
#include "model/file_io.h"

namespace arkn::shell {

struct ConfigLoad {
  bool ok = false;        // graphics started
  int exit_code = 0;      // when not ok: the code the program ends with
  std::string message;    // when not ok: what to tell the user (empty: nothing)
};

// Reads "ark8.cfg" (current directory, else the program directory) over the
// root record, fills the window table from the stored window list (the menu
// bar and the clock when it is empty) and starts the graphics screen in the
// configured mode.
ConfigLoad config_load(SPASE_DAT& root);

// Fills the window list from the window table, front first, and writes the
// root record to "ark8.cfg" in the current directory. False when it cannot,
// the reason in `status` when given.
bool config_store(SPASE_DAT& root, FileStatus* status = nullptr);

// Fills the window table from the stored list: each number with a handler of
// its own, once; the menu bar is added when the list lacks it.
void restore_window_table(const SPASE_DAT& root);

}  // namespace arkn::shell
