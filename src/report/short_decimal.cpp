#include "report/short_decimal.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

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
  const double whole = std::floor(s.hi);
  // hi − whole is exact, and so is its difference from one half whenever that
  // difference is small enough for lo to matter (|lo| is at most half an ulp of hi).
  const double d = (s.hi - whole) - 0.5;
  const double sign = d != 0 ? d : s.lo;
  auto n = static_cast<std::uint64_t>(whole);
  if (sign > 0 || (sign == 0 && (n & 1))) ++n;
  return n;
}

// The digits of n with `decimals` of them after a point, zeros in front so
// that at least one digit stands before it.
int fixed_digits(std::uint64_t n, int decimals, char* buf) {
  char digits[24];
  const auto r = std::to_chars(digits, digits + sizeof digits, n);
  const int len = static_cast<int>(r.ptr - digits);
  const int whole = len > decimals ? len - decimals : 0;  // digits before the point
  char* at = buf;
  if (whole) {
    std::memcpy(at, digits, static_cast<std::size_t>(whole));
    at += whole;
  } else {
    *at++ = '0';
  }
  if (decimals == 0) return static_cast<int>(at - buf);
  *at++ = '.';
  const int zeros = decimals - (len - whole);  // zeros between the point and the digits
  std::memset(at, '0', static_cast<std::size_t>(zeros));
  at += zeros;
  std::memcpy(at, digits + whole, static_cast<std::size_t>(len - whole));
  return static_cast<int>(at + (len - whole) - buf);
}

// %.{p}f of a non-negative v, or 0 when its scaled value is too large.
int fixed(double v, int p, char* buf) {
  if (p > kMaxPow) return 0;
  const Scaled s = scale(v, p);
  if (!(s.hi < kTwo52)) return 0;
  return fixed_digits(round_even(s), p, buf);
}

// %.{p}g of a positive v in the fixed style, or 0 when printf would use the
// exponent style or the value is outside this path.
int general(double v, int p, char* buf) {
  if (p > kMaxDigits || !(v >= 1e-4) || !(v < kPow10[kMaxDigits])) return 0;
  // The decimal exponent x of v: an estimate, then made exact on the scaled value.
  int x = 0;
  if (v >= 1)
    while (x + 1 <= kMaxPow && v >= kPow10[x + 1]) ++x;
  else
    while (x > -5 && v * kPow10[-x] < 1) --x;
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
  if (x < -4 || x >= p) return 0;
  int len = fixed_digits(n, p - 1 - x, buf);
  // %g drops the zeros at the end of the fraction, and the point with them.
  if (std::memchr(buf, '.', static_cast<std::size_t>(len))) {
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
    return sign + fixed_digits(0, precision, buf + sign);
  }
  return nonzero_decimal(v, conv, precision, buf);
}

}  // namespace arkn
