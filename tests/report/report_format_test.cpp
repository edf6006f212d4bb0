// The report stream formats exactly as printf: compiled formats against
// snprintf for the conversions the report uses and the values at their edges,
// and the formats left to vsnprintf.
#include "report/report_format.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>

#include "model/cp866.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

// The stream's text and snprintf's for one format and its arguments. The
// stream takes UTF-8 formats to code page 866, so snprintf's text of a
// non-ASCII format (with numbers for arguments) is converted likewise.
template <class... Args>
void expect_as_printf(const char* fmt, Args... args) {
  StringReport r;
  r.printf(fmt, args...);
  std::vector<char> buf(4096);
  const int n = std::snprintf(buf.data(), buf.size(), fmt, args...);
  ASSERT_GE(n, 0);
  std::string expected(buf.data(), static_cast<std::size_t>(n));
  if (cp866(fmt) != fmt) expected = cp866(expected);
  EXPECT_EQ(r.text, expected) << fmt;
}

const char* const kDoubleFormats[] = {
    "%g",      "%f",       "%e",       "%-10.5g", "%-12.8g", "%-12.7g", "%-10.4g", "%12.8g",
    "%12.3f",  "%8.3f",    "%13.8g",   "%10.5g",  "%10.4g",  "%-8.2f",  "%-11.5g", "%-10.8g",
    "%8.4g",   "%-9.2f",   "%-13.6g",  "%-10.6g", "%.0g",    "%.0f",    "%.1e",    "%3.0f",
    " %-10.4g│", "x=%-12.6g Вт"};

TEST(CompiledFormat, DoublesFormatAsPrintfDoes) {
  const double inf = std::numeric_limits<double>::infinity();
  std::vector<double> values = {0.0,    -0.0,   1.0,     -1.0,   0.5,       1e-5,  123456789.0,
                                1e300,  -1e300, 1e-300,  4.9e-324, 2.5,    0.125, 999999.5,
                                inf,    -inf,   std::nan(""), -std::nan(""), 57.29577951308232};
  std::mt19937_64 rng(7);
  for (int i = 0; i < 300; ++i) {
    const std::uint64_t bits = rng();
    values.push_back(std::ldexp(static_cast<double>(bits >> 11), static_cast<int>(bits % 120) - 90) *
                     ((bits & 1) ? -1 : 1));
  }
  for (const char* fmt : kDoubleFormats)
    for (double v : values) expect_as_printf(fmt, v);
}

TEST(CompiledFormat, IntegersCharactersAndTextsFormatAsPrintfDoes) {
  for (int v : {0, 7, -7, 42, 100, -100, 1000, 99999, INT_MAX, INT_MIN})
    for (const char* fmt : {"%d", "%-3d", "%2d", "%3d", "%-2d", "%6d", "%1d", "%i", "M%-2d= %-2d"})
      expect_as_printf(fmt, v, v);
  expect_as_printf("%ld %lld", LONG_MIN, LLONG_MAX);
  for (int c : {65, 32, 95, 0xB3})
    for (const char* fmt : {"%c", "%1c", "%2c", "%-3c"}) expect_as_printf(fmt, c);
  const std::string mm = cp866("мм"), kgmm = cp866("кг∙м∙м  ");
  for (const char* s : {"", mm.c_str(), kgmm.c_str(), "a long text of forty-two characters"})
    for (const char* fmt : {"%s", "%-s", "%1s", "%3s", "%4s", "%10s", "%37s", "%-10s|"})
      expect_as_printf(fmt, s);
  expect_as_printf("100%% of %s", "it");
}

// Formats outside the compiled subset still format, through vsnprintf.
TEST(CompiledFormat, OtherFormatsAreLeftToVsnprintf) {
  CompiledFormat f;
  for (const char* fmt : {"%+d", "%05d", "% d", "%#g", "%*d", "%x", "%u", "%.3s", "%.2d", "%zu",
                          "%", "%5", "%.f", "%lf"})
    EXPECT_FALSE(f.compile(fmt)) << fmt;
  EXPECT_TRUE(f.compile("%-12.7g %s %c %lld %%"));
  expect_as_printf("%+d|%05d|% d|%x|%u", 5, 5, 5, 255, 7u);
  expect_as_printf("%#g|%*d|%.3s", 1.0, 6, 42, "abcdef");
}

// Writes one line to the stream and the same line by snprintf to `expected`.
template <class... Args>
void write_both(StringReport& r, std::string& expected, const std::string& fmt, Args... args) {
  r.printf(fmt.c_str(), args...);
  char buf[4096];
  const int n = std::snprintf(buf, sizeof buf, fmt.c_str(), args...);
  ASSERT_GE(n, 0);
  expected.append(buf, static_cast<std::size_t>(n));
}

// Fields and literal texts at the sizes where the whole moves of a line give
// way to the checked path, at every offset of the line buffer: each line is
// written after a prefix that shifts it, and must equal snprintf's.
TEST(CompiledFormat, FieldsAndTextsAroundTheShortMovesFormatAsPrintfDoes) {
  std::string formats[] = {"%31d|%32d|%33d|%-31d|%-32d|%-33d", "%31.3f|%32.3f|%-33.3f|%33g",
                           "%31s|%32s|%33s|%-31s|%-32s|%-33s", "%5c|%-32c|%33c",
                           "%.20f|%-40.22f|%.22f|%.23f|%40.17f"};
  for (std::size_t len : {31, 32, 33, 47, 600}) formats->append("|" + std::string(len, 't') + "%d");
  std::vector<std::string> texts;
  for (std::size_t len : {0, 3, 4, 7, 8, 15, 16, 17, 31, 32, 33, 64}) texts.emplace_back(len, 's');
  for (int shift = 0; shift < 520; shift += 7) {
    const std::string prefix(static_cast<std::size_t>(shift), 'p');
    for (double v : {0.0, -0.0, 1e15 / 3, -123456789012.25, 2.5e-7}) {
      for (const std::string& text : texts) {
        StringReport r;
        r.printf("%s", prefix.c_str());
        std::string expected = prefix;
        const char* t = text.c_str();
        const int k = shift;
        write_both(r, expected, formats[0], 7, -8, 9, 10, -11, 12, k, k, k, k, k);
        write_both(r, expected, formats[1], v, v, v, v);
        write_both(r, expected, formats[2], t, t, t, t, t, t);
        write_both(r, expected, formats[3], 'a', 'b', 'c');
        write_both(r, expected, formats[4], v, v, v, v, v);
        ASSERT_EQ(r.text, expected) << "shift " << shift << ", value " << v << ", text " << text.size();
      }
    }
  }
}

}  // namespace
}  // namespace arkn
