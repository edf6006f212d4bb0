// File names between code page 866 and UTF-8.
#include "shell/file_names.h"

#include "model/cp866.h"

namespace arkn::shell {

std::string fs_name(std::string_view cp866_name) { return cp866_to_utf8(cp866_name); }

bool name_after_file(MODEL& model, const std::string& path) {
  bool exact = true;
  const std::string name = cp866_from_utf8(path, &exact);
  // A NUL would end the name early, a trailing blank would be lost as padding,
  // a longer name would be cut.
  if (!exact || name.empty() || name.back() == ' ' || name.find('\0') != std::string::npos ||
      name.size() > model.file_name.size - 1)
    return false;
  model.file_name.set(name);
  return true;
}

}  // namespace arkn::shell

