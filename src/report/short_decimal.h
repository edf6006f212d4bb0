#pragma once
// A fast exact path for the report's numbers: printf's %.Nf and %.Ng of
// values of ordinary size (and the small ones %g writes with an exponent),
// found by integer arithmetic on the exactly rounded
// scaled value. std::to_chars with a precision goes through a general
// arbitrary-precision routine; a report formats tens of thousands of numbers,
// and this path does the common ones in a fraction of that time.

namespace arkn {

// The size of a buffer short_decimal writes to: its longest text and room
// for the caller to copy it in whole moves.
constexpr int kShortDecimalSize = 64;

// Writes v as printf's %.{precision}f (conv 'f') or %.{precision}g (conv 'g')
// to buf (kShortDecimalSize bytes) and returns the length, or 0 when the value is
// not one this path takes (the caller then formats it another way).
int short_decimal(double v, char conv, int precision, char* buf);

}  // namespace arkn
