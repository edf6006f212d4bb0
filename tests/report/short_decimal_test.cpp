// The short decimal path gives printf's text or declines: ties at every
// precision, values whose rounding carries into the next decade, the edges of
// the fixed and exponent styles of %g, and many values of the report's usual sizes.
#include "report/short_decimal.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace arkn {
namespace {

// The fast path's text of v, when it takes v, is printf's; true when taken.
bool expect_as_printf(double v, char conv, int precision) {
  char buf[64];
  const int n = short_decimal(v, conv, precision, buf);
  if (n == 0) return false;  // declined: the caller formats it another way
  const std::string fmt = "%." + std::to_string(precision) + conv;
  char expected[512];
  std::snprintf(expected, sizeof expected, fmt.c_str(), v);
  EXPECT_EQ(std::string(buf, static_cast<std::size_t>(n)), expected) << fmt << " of " << v;
  return true;
}

// Values on and next to the halfway points and decade edges of precision p.
std::vector<double> edges_of(int p) {
  std::vector<double> out;
  for (double base : {0.5, 1.5, 2.5, 0.125, 0.375, 9.5, 99.5, 999.5, 9.9995, 0.99995, 0.00015,
                      0.000099995, 1e-4, 1234.5, 999999.5, 1e15, 4503599627370495.5}) {
    for (int e = -6; e <= 6; ++e) {
      const double v = base * std::pow(10.0, e - p);
      out.insert(out.end(), {v, std::nextafter(v, 0.0), std::nextafter(v, 1e300), -v});
    }
  }
  return out;
}

TEST(ShortDecimal, TiesAndDecadeEdgesRoundAsPrintf) {
  int taken = 0;
  for (int p = 0; p <= 17; ++p)
    for (double v : edges_of(p))
      for (char conv : {'f', 'g'}) taken += expect_as_printf(v, conv, p);
  EXPECT_GT(taken, 1000);  // the edges were really tried, not all declined
}

TEST(ShortDecimal, ReportSizedValuesFormatAsPrintf) {
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> decade(-7, 16);
  int taken = 0, tried = 0;
  for (int i = 0; i < 20000; ++i) {
    const double v = mantissa(rng) * std::pow(10.0, decade(rng));
    for (int p : {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 15}) {
      taken += expect_as_printf(v, 'f', p) + expect_as_printf(v, 'g', p);
      tried += 2;
    }
  }
  EXPECT_GT(taken, tried / 2);
}

// Two million doubles of every size and of the report's sizes, each at a
// precision of its own, as %f and %g: a mismatch is counted, the first few shown.
TEST(ShortDecimal, MillionsOfRandomDoublesFormatAsPrintf) {
  std::mt19937_64 rng(17);
  std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
  std::uniform_int_distribution<int> decade(-8, 17);
  int wrong = 0;
  for (int i = 0; i < 2'000'000; ++i) {
    const std::uint64_t bits = rng();
    // Odd draws: any finite double; even ones: a value of the report's sizes.
    double v = (i & 1) ? std::bit_cast<double>(bits) : mantissa(rng) * std::pow(10.0, decade(rng));
    if (!std::isfinite(v)) v = 1.5;
    const int p = static_cast<int>(bits % 18);
    const char conv = (bits >> 8) & 1 ? 'f' : 'g';
    char buf[kShortDecimalSize];
    const int n = short_decimal(v, conv, p, buf);
    if (n == 0) continue;
    char fmt[8], expected[512];
    std::snprintf(fmt, sizeof fmt, "%%.%d%c", p, conv);
    std::snprintf(expected, sizeof expected, fmt, v);
    if (std::string(buf, static_cast<std::size_t>(n)) != expected && ++wrong <= 5)
      ADD_FAILURE() << fmt << " of " << std::hexfloat << v << ": " << std::string(buf, n)
                    << " instead of " << expected;
  }
  EXPECT_EQ(wrong, 0);
}

TEST(ShortDecimal, ZerosKeepTheirSignAndOthersAreDeclined) {
  for (double v : {0.0, -0.0})
    for (int p : {0, 3, 6}) {
      expect_as_printf(v, 'f', p);
      expect_as_printf(v, 'g', p);
    }
  char buf[64];
  // A positive exponent, a value too small to scale, infinities, NaN and a
  // value too large to scale; a small one in the exponent style is taken.
  const double inf = HUGE_VAL;
  for (double v : {1e20, 1e-30, inf, -inf, std::nan("")}) EXPECT_EQ(short_decimal(v, 'g', 6, buf), 0);
  EXPECT_TRUE(expect_as_printf(-1.5108e-15, 'g', 5));
  EXPECT_TRUE(expect_as_printf(1e-5, 'g', 6));
  EXPECT_EQ(short_decimal(1e300, 'f', 3, buf), 0);
  EXPECT_EQ(short_decimal(1.0, 'e', 3, buf), 0);
  // The ordinary ones are taken.
  EXPECT_EQ(std::string(buf, static_cast<std::size_t>(short_decimal(-57.29577951, 'g', 5, buf))),
            "-57.296");
  EXPECT_EQ(std::string(buf, static_cast<std::size_t>(short_decimal(0.0005, 'f', 3, buf))), "0.001");
  EXPECT_EQ(std::string(buf, static_cast<std::size_t>(short_decimal(2.5, 'f', 0, buf))), "2");
  EXPECT_EQ(std::string(buf, static_cast<std::size_t>(short_decimal(0.125, 'g', 2, buf))), "0.12");
}

}  // namespace
}  // namespace arkn
