// The temporary files of a run.
#include "app/temp_files.h"

#include <algorithm>
#include <cstdio>

namespace arkn {

namespace {

// The files noted during this run.
std::vector<std::string>& noted() {
  static std::vector<std::string> files;
  return files;
}

}  // namespace

void note_temp_file(const std::string& path) {
  std::vector<std::string>& f = noted();
  if (std::find(f.begin(), f.end(), path) == f.end()) f.push_back(path);
}

const std::vector<std::string>& temp_files() { return noted(); }

void remove_temp_files() {
  for (const std::string& path : noted()) std::remove(path.c_str());
  noted().clear();
}

}  // namespace arkn
