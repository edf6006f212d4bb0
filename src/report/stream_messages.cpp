#include "report/stream_messages.h"

#include <string>

#include "model/cp866.h"

namespace arkn {
namespace {

// The text without blanks at either end.
std::string_view trim(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

}  // namespace

void StreamMessages::end_line() {
  if (last_row_ >= 0) std::fputc('\n', file_);
  last_row_ = -1;
}

void StreamMessages::show(int, int row, int, int, std::string_view cp866_text) {
  const std::string_view text = trim(cp866_text);
  // A message of blanks clears a screen row; on a stream it ends the line.
  if (text.empty()) return end_line();
  if (last_row_ == row)
    std::fputc(' ', file_);
  else
    end_line();
  std::fputs(cp866_to_utf8(text).c_str(), file_);
  last_row_ = row;
}

}  // namespace arkn
