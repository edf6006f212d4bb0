#pragma once
// The texts of the help windows (UTF-8 in the source, one entry per line).
#include <span>

namespace arkn::shell {

std::span<const char* const> about_lines();
std::span<const char* const> general_help_lines();
std::span<const char* const> notation_lines();
std::span<const char* const> window_keys_lines();
std::span<const char* const> array_rules_lines();

}  // namespace arkn::shell
