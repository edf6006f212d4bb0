// File names between code page 866 and UTF-8.
#include "shell/file_names.h"

#include "model/cp866.h"

namespace arkn::shell {

std::string fs_name(std::string_view cp866_name) { return cp866_to_utf8(cp866_name); }

}  // namespace arkn::shell
