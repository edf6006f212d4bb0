#pragma once
// The value tables of a per-position table: the editor's window lines and the
// report's value list.
#include <span>

#include "model/arg.h"

namespace arkn {

class ReportStream;

inline constexpr int kValueTableLines = 8;  // three heading lines, five given positions

// Fills the value table of the editors into `buffer`, one line per `width`
// bytes: the heading with the unit, then the next five given positions from
// `first` on with their values times `factor`. Each line is blank-padded and
// ends in a NUL in its last byte. Returns the lines written (those that fit).
int print_table(const Arg& arg, int first, int n_pos, const char* unit, double factor, int width,
                std::span<char> buffer);

// Writes the values of positions 0..n-1 times `factor` in one to three columns.
void print_report(const Arg& arg, int n, const char* unit, double factor, ReportStream& out);

}  // namespace arkn
