#pragma once
// Letters of the code tables the report prints. A code outside its table gives
// blanks, so a damaged model file prints blanks rather than stray bytes.

namespace arkn {

// The letter of a parameter code 0..8 from "LABVQ_WE_".
char par_letter(int code);

// The letter of a link or unknown code 0..3 from "LAB_".
char link_letter(int code);

// The two characters of link operation 0..5 from "+ - * / ^ i=", NUL-ended.
const char* link_symbol(int op);

// The unknown of a planar module in the formula: codes 0, 1, 2 give "P", "F", "_".
const char* planar_unknown_letter(int code);

// The unknown of a spatial module in the formula: codes 0, 1, 2 give "R", "A", "B".
const char* spatial_unknown_letter(int code);

}  // namespace arkn
