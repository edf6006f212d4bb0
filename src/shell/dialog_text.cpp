// Body texts of windows.
#include "shell/dialog_text.h"

#include <algorithm>

#include "model/cp866.h"

namespace arkn::shell {

// With width 5, "abc" gains two blanks and "abcdefg" loses "fg".
void append_line(std::string& body, std::string_view cp866_line, int width) {
  const auto w = static_cast<std::size_t>(width);
  std::string line(cp866_line.substr(0, std::min(cp866_line.size(), w)));
  line.resize(w, ' ');
  body += line;
}

std::string body_text(std::initializer_list<std::string_view> utf8_lines, int width, int rows) {
  std::string body;
  int n = 0;
  for (std::string_view l : utf8_lines) {
    // With 3 lines and rows 2, the break leaves n at 3, so the blank filling below adds nothing.
    if (n++ == rows) break;
    // Converted before cutting, since width counts CP866 bytes and a Cyrillic letter takes two in
    // UTF-8.
    append_line(body, cp866(l), width);
  }
  for (; n < rows; ++n) append_line(body, {}, width);
  return body;
}

}  // namespace arkn::shell
