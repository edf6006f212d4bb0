#pragma once
// printf formats compiled once for the report: the literal text and the
// conversions of a format, so that writing a line costs no parsing of the
// format and the numbers go through an exact digit writer, which formats
// exactly as printf does but several times faster.
//
// Only what the report's formats use is compiled: d and i (with l or ll),
// c, s, f, e, g and %%, with the '-' flag, a width and a precision given as
// digits. Any other format is left to vsnprintf by the caller.
#include <cstdarg>
#include <cstdint>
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
  // The kind of a conversion; kNone after the text that ends a format.
  enum class Kind : unsigned char { kNone, kInt, kLong, kLongLong, kChar, kString, kDouble };

  // The literal text up to a conversion and the conversion: a format is a
  // list of them, so that a line takes one step per conversion.
  struct Step {
    std::uint32_t text_at = 0;   // where the text starts in the compiled text
    std::uint32_t text_size = 0;
    Kind kind = Kind::kNone;
    bool left = false;           // '-': justified to the left
    bool wide = false;           // a width beyond the short moves of a field
    char conv = 0;               // f, e or g for kDouble
    std::uint8_t zero_size = 0;  // kDouble: the length of +0 written, 0 when not compiled
    std::uint32_t zero_at = 0;   // where that text starts in the compiled text
    int width = 0;               // minimum width, 0 for none
    int precision = -1;          // -1 for none; 6 for a double that gives none
  };

  // Appends the text of +0 in the double conversion of `step`, padded to its
  // width, to `text` and notes where it is.
  static void compile_zero(Step& step, std::string& text);

  std::string text_;         // the literal texts of the steps, one after another
  std::vector<Step> steps_;  // in order
};

}  // namespace arkn
