#include "report/short_decimal.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace arkn {
namespace {

// The powers of ten that are exact doubles.
constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                             1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxPow = 22;
constexpr double kTwo52 = 4503599627370496.0;  // below it every double's fraction is exact
constexpr int kMaxDigits = 15;                 // significant digits this path takes for %g

// The exact product v·10^k as hi + lo: fma gives the rounding error of the
// product exactly, so comparisons and rounding see the true value, as printf does.
struct Scaled {
  double hi;
  double lo;
};

Scaled scale(double v, int k) {
  const double hi = v * kPow10[k];
  return {hi, std::fma(v, kPow10[k], -hi)};
}

// True when the exact value s is below t (t a double).
bool below(const Scaled& s, double t) { return s.hi < t || (s.hi == t && s.lo < 0); }

// The exact value s (non-negative, below 2^52) rounded to an integer, ties to even.
std::uint64_t round_even(const Scaled& s) {
  // hi is below 2^52 and not negative, so the cast is its floor, exactly.
  auto n = static_cast<std::uint64_t>(s.hi);
  const auto whole = static_cast<double>(n);
  // hi − whole is exact, and so is its difference from one half whenever that
  // difference is small enough for lo to matter (|lo| is at most half an ulp of hi).
  const double d = (s.hi - whole) - 0.5;
  const double sign = d != 0 ? d : s.lo;
  if (sign > 0 || (sign == 0 && (n & 1))) ++n;
  return n;
}

// The number of decimal digits of n.
int digit_count(std::uint64_t n) {
  int count = 1;
  for (std::uint64_t limit = 10; n >= limit && count < 20; limit *= 10) ++count;
  return count;
}

// Writes the `count` last decimal digits of n (zeros in front when it has
// fewer) ending at `end`, one at a time: every byte is written once where it
// stays, so nothing reads back a byte just written. Returns n without them.
std::uint64_t write_digits(std::uint64_t n, int count, char* end) {
  for (int i = 0; i < count; ++i) {
    *--end = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  return n;
}

// The digits of n (len of them) with `decimals` of them after a point, zeros
// in front so that at least one digit stands before it.
int fixed_digits(std::uint64_t n, int len, int decimals, char* buf) {
  const int whole = len > decimals ? len - decimals : 1;  // digits before the point
  const int total = decimals ? whole + 1 + decimals : whole;
  if (decimals) {
    n = write_digits(n, decimals, buf + total);  // the fraction, zeros in front
    buf[whole] = '.';
  }
  write_digits(n, whole, buf + whole);
  return total;
}

// %.{p}f of a non-negative v, or 0 when its scaled value is too large.
int fixed(double v, int p, char* buf) {
  if (p > kMaxPow) return 0;
  const Scaled s = scale(v, p);
  if (!(s.hi < kTwo52)) return 0;
  const std::uint64_t n = round_even(s);
  return fixed_digits(n, digit_count(n), p, buf);
}

// %g's exponent style of the p digits n of a value of decimal exponent x
// (below -4): the digits with a point after the first, the zeros at the end
// dropped, then "e-" and at least two digits of the exponent.
int with_exponent(std::uint64_t n, int p, int x, char* buf) {
  int len = fixed_digits(n, p, p - 1, buf);
  if (p > 1) {
    while (buf[len - 1] == '0') --len;
    if (buf[len - 1] == '.') --len;
  }
  buf[len++] = 'e';
  buf[len++] = '-';
  const int e = -x;
  const int digits = e >= 100 ? 3 : 2;
  write_digits(static_cast<std::uint64_t>(e), digits, buf + len + digits);
  return len + digits;
}

// %.{p}g of a positive v, or 0 when the value is outside this path: one that
// printf writes with a positive exponent, or one too small to scale exactly.
int general(double v, int p, char* buf) {
  // Down to the values whose scaled form needs a power of ten beyond the
  // exact ones (about 1e-22 · 10^p); up to those printf writes with an exponent.
  if (p > kMaxDigits || !(v >= 1e-22) || !(v < kPow10[kMaxDigits])) return 0;
  // The decimal exponent x of v: floor(e2 · log10 2) from the binary exponent
  // e2 (1233 / 4096 is log10 2 closely enough for these exponents), which is x
  // or one below it; the scaled value then makes it exact.
  const int e2 = static_cast<int>((std::bit_cast<std::uint64_t>(v) >> 52) & 0x7ff) - 1023;
  int x = (e2 * 1233) >> 12;
  if (x >= 0 && x < kMaxPow && v >= kPow10[x + 1]) ++x;  // exact powers decide at once
  Scaled s{};
  for (int tries = 0; tries < 3; ++tries) {
    const int k = p - 1 - x;
    if (k < 0 || k > kMaxPow) return 0;
    s = scale(v, k);
    if (below(s, kPow10[p - 1]))
      --x;
    else if (!below(s, kPow10[p]))
      ++x;
    else
      break;
  }
  if (below(s, kPow10[p - 1]) || !below(s, kPow10[p])) return 0;
  std::uint64_t n = round_even(s);
  if (n == static_cast<std::uint64_t>(kPow10[p])) {  // rounded up to the next decade
    n /= 10;
    ++x;
  }
  if (x >= p) return 0;
  if (x < -4) return with_exponent(n, p, x, buf);
  // n has p digits, rounded up to the next decade or not.
  const int decimals = p - 1 - x;
  int len = fixed_digits(n, p, decimals, buf);
  // %g drops the zeros at the end of the fraction, and the point with them.
  if (decimals > 0) {
    while (buf[len - 1] == '0') --len;
    if (buf[len - 1] == '.') --len;
  }
  return len;
}

// short_decimal of a finite non-zero v.
[[gnu::noinline]] int nonzero_decimal(double v, char conv, int precision, char* buf) {
  const bool negative = std::signbit(v);
  char* body = buf + (negative ? 1 : 0);
  const double a = std::fabs(v);
  int n = 0;
  if (conv == 'f')
    n = fixed(a, precision, body);
  else if (conv == 'g')
    n = general(a, precision == 0 ? 1 : precision, body);
  if (n == 0) return 0;
  if (negative) buf[0] = '-';
  return n + (negative ? 1 : 0);
}

}  // namespace

int short_decimal(double v, char conv, int precision, char* buf) {
  if (!std::isfinite(v)) return 0;
  // Zeros fill the tables of the parts at rest, so they are written first
  // thing: "0" or "-0" in %g; in %f the digits of a zero integer.
  if (v == 0 && conv == 'g') {
    const int sign = std::signbit(v) ? 1 : 0;
    buf[0] = '-';
    buf[sign] = '0';
    return 1 + sign;
  }
  if (v == 0 && conv == 'f' && precision <= kMaxPow) {
    const int sign = std::signbit(v) ? 1 : 0;
    buf[0] = '-';
    return sign + fixed_digits(0, 1, precision, buf + sign);
  }
  return nonzero_decimal(v, conv, precision, buf);
}

}  // namespace arkn
