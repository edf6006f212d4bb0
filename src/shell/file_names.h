#pragma once
// File names between the records (code page 866) and the file system (UTF-8).
#include <string>
#include <string_view>

namespace arkn::shell {

// The name a record holds, as the file system spells it.
std::string fs_name(std::string_view cp866_name);

}  // namespace arkn::shell
