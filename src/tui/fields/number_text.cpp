/*
 * Edits the text of a number cell by cell and converts between text and numbers. Integer parsing
 * skips stray characters, so blanks left by overwriting do no harm. Real numbers go through the C
 * library after blanks are dropped.
 */
#include "tui/fields/number_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace arkn::tui {

std::int16_t parse_int_text(std::string_view text) {
  bool negative = false;
  long long n = 0;
  for (char ch : text) {
    if (ch == '-') negative = true;
    // Past the limit the digits no longer matter: the result is cut anyway.
    else if (ch >= '0' && ch <= '9' && n <= kIntFieldLimit) n = n * 10 + (ch - '0');
  }
  // 32767 passes unchanged, while 32768 becomes 32766.
  if (n > kIntFieldLimit) n = kIntFieldLimit - 1;
  return static_cast<std::int16_t>(negative ? -n : n);
}

void CellText::write(char ch) {
  cursor = std::clamp(cursor, 0, width - 1);
  const auto at = static_cast<std::size_t>(cursor);
  if (text.size() <= at) text.resize(at + 1, ' ');
  text[at] = ch;
  if (cursor < width - 1) ++cursor;
}

void CellText::erase() {
  // A cursor past the end of the text deletes nothing.
  const auto at = static_cast<std::size_t>(cursor);
  if (at < text.size()) text.erase(at, 1);
}

void CellText::backspace() {
  if (cursor == 0) return;
  --cursor;
  erase();
}

std::string format_real(double v, int width) {
  const int reserve = v > 0 ? 1 : 2;
  char buf[400];  // room for any double in %g
  // A double has no more than 17 significant digits to show.
  for (int digits = std::clamp(width - reserve, 1, 17); digits >= 1; --digits) {
    // Each round tries one digit fewer: 1234.5678 in width 6 starts with 5 digits and fits as
    // "1234.6".
    std::snprintf(buf, sizeof buf, "%.*g", digits, v);
    if (static_cast<int>(std::string_view(buf).size()) <= width) return buf;
  }
  // Not even one digit fits: 1e+20 in width 4 gives four stars.
  return std::string(static_cast<std::size_t>(std::max(width, 0)), '*');
}

double parse_real_text(std::string_view text, bool& ok) {
  std::string s;
  for (char ch : text)
    if (ch != ' ') s.push_back(ch);
  // The digit test tells a typed 0 from no number, and it rejects words such as "inf" that strtod
  // accepts.
  ok = std::any_of(s.begin(), s.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
  if (!ok) return 0.0;
  return std::strtod(s.c_str(), nullptr);
}

}  // namespace arkn::tui
