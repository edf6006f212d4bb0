#pragma once
// printf formats compiled once for the report: the literal text and the
// conversions of a format, so that writing a line costs no parsing of the
// format and the numbers go through std::to_chars, which formats exactly as
// printf does but several times faster.
//
// Only what the report's formats use is compiled: d and i (with l or ll),
// c, s, f, e, g and %%, with the '-' flag, a width and a precision given as
// digits. Any other format is left to vsnprintf by the caller.
#include <cstdarg>
#include <string>
#include <string_view>
#include <vector>

namespace arkn {

class CompiledFormat {
 public:
  // Compiles `fmt`; false when it holds anything outside the subset above.
  bool compile(std::string_view fmt);

  // Appends the formatted text to `out`; the arguments follow the format.
  void format(std::va_list args, std::string& out) const;

 private:
  enum class Kind : unsigned char { kText, kInt, kLong, kLongLong, kChar, kString, kDouble };
  struct Piece {
    Kind kind = Kind::kText;
    std::string_view text;  // kText: the literal text
    bool left = false;      // '-': justified to the left
    int width = 0;          // minimum width, 0 for none
    int precision = -1;     // -1 for none; 6 for a double that gives none
    char conv = 0;          // f, e or g for kDouble
  };

  std::string text_;           // the format the pieces point into
  std::vector<Piece> pieces_;  // literal text and conversions in order
};

}  // namespace arkn
