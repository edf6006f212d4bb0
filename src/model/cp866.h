#pragma once
// Code page 866, the character set of every text in the records and on screen.
// Source files are UTF-8; texts pass through these functions on their way in
// and out (JSON, the report in UTF-8, literals of the program).
#include <cstdint>
#include <string>
#include <string_view>

namespace arkn {

// The Unicode character of a byte: the full IBM glyph set, so control bytes
// 1..31 show as their screen glyphs (30 is "▲", 31 is "▼") and 0 as U+0000.
char32_t cp866_char(std::uint8_t byte);

// The byte of a Unicode character, or -1 when the code page has none. ASCII,
// control characters included, maps to itself; the screen glyphs of the
// control bytes map to those bytes too.
int cp866_byte(char32_t ch);

// Converts UTF-8 to code page 866. Characters the code page lacks, and bytes
// that are not UTF-8, become '?' and clear *ok when it is given.
std::string cp866_from_utf8(std::string_view utf8, bool* ok = nullptr);

// Converts code page 866 to UTF-8. Tab, line feed and carriage return stay
// themselves; the other control bytes become their screen glyphs.
std::string cp866_to_utf8(std::string_view cp866);

// True when the byte is printable text of the code page: not a control byte.
bool cp866_is_text(std::uint8_t byte);

// Shorthand for literals of the program: cp866("Проба пера").
inline std::string cp866(std::string_view utf8) { return cp866_from_utf8(utf8); }

}  // namespace arkn
