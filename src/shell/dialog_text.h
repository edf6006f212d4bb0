#pragma once
// Building the body text of a window: lines of fixed width, one after another.
#include <string>
#include <string_view>

namespace arkn::shell {

// The CP866 lines `lines` (UTF-8 in the source) padded or cut to `width`,
// one after another, `rows` lines in all (missing lines blank).
std::string body_text(std::initializer_list<std::string_view> utf8_lines, int width, int rows);

// CP866 `line` padded or cut to `width`, appended to `body`.
void append_line(std::string& body, std::string_view cp866_line, int width);

}  // namespace arkn::shell
