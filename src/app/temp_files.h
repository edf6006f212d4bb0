#pragma once
// Files the program makes for its own use during a run (the panel file of the
// report, for one) and removes when it ends. Only files noted here are
// removed: a user's own files of similar names are never touched.
#include <string>
#include <vector>

namespace arkn {

// Notes that the program created `path` for itself (once per path).
void note_temp_file(const std::string& path);
// The files noted so far.
const std::vector<std::string>& temp_files();
// Removes every noted file that still exists and forgets them all.
void remove_temp_files();

}  // namespace arkn
