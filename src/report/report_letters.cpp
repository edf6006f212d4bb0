/*
 * Looks up the codes of a model in fixed tables, checking the index first. Each fallback is as
 * wide as a real entry, so printed columns keep their alignment.
 */
#include "report/report_letters.h"

namespace arkn {
namespace {

// Character `code` of `table` of `n` letters, or a blank.
char table_letter(const char* table, int n, int code) {
  return (code >= 0 && code < n) ? table[code] : ' ';
}

}  // namespace

// The count passed is the string's length without its closing NUL: 9 here, so code 8 gives the
// last '_' and 9 a blank.
char par_letter(int code) { return table_letter("LABVQ_WE_", 9, code); }

char link_letter(int code) { return table_letter("LAB_", 4, code); }

const char* link_symbol(int op) {
  static constexpr const char* kSymbols[] = {"+ ", "- ", "* ", "/ ", "^ ", "i="};
  return (op >= 0 && op < 6) ? kSymbols[op] : "  ";
}

const char* planar_unknown_letter(int code) {
  static constexpr const char* kLetters[] = {"P", "F", "_"};
  return (code >= 0 && code < 3) ? kLetters[code] : " ";
}

const char* spatial_unknown_letter(int code) {
  static constexpr const char* kLetters[] = {"R", "A", "B"};
  return (code >= 0 && code < 3) ? kLetters[code] : " ";
}

}  // namespace arkn
