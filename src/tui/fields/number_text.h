#pragma once
// The text of a number being typed into a field: written over at a cursor
// cell, parsed after every change.
#include <cstdint>
#include <string>
#include <string_view>

namespace arkn::tui {

// Largest magnitude an i16 field takes; a typed number beyond it is stored as
// one less (so that the user sees it was cut).
inline constexpr int kIntFieldLimit = 32767;

// The value of the text of an integer field: a "-" anywhere makes it
// negative, digits accumulate, everything else is skipped; above 32767 gives
// 32766, below -32767 gives -32766.
std::int16_t parse_int_text(std::string_view text);

// A text of at most `width` characters with a cursor cell, written over.
struct CellText {
  std::string text;
  int cursor = 0;
  int width = 1;

  // Writes `ch` at the cursor (padding with blanks up to it) and moves the
  // cursor on, up to the last cell.
  void write(char ch);
  // Deletes the character at the cursor; the rest moves left.
  void erase();
  // Deletes the character before the cursor and moves the cursor back.
  void backspace();
};

// Shows a double in `width` cells with as many significant digits as fit: one
// cell is kept for the decimal point of a positive value, two (point and sign)
// for zero and negative ones.
std::string format_real(double v, int width);

// The value of a typed real number (blanks skipped); `ok` false when the text
// has no digit.
double parse_real_text(std::string_view text, bool& ok);

}  // namespace arkn::tui
