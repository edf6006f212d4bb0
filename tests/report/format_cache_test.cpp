// The format table: a literal is converted once and found by its address; a
// format in writable memory is converted again whenever its text changes; a
// line longer than the stream's line buffer and many formats in turn come out
// whole.
#include "report/format_cache.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/cp866.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

TEST(FormatCache, LiteralsAreReadOnlyAndBuffersAreNot) {
  static const char literal[] = "%d литерал";
  char on_stack[] = "%d";
  std::string on_heap = "%d";
  EXPECT_TRUE(in_read_only_image(literal, sizeof literal));
  EXPECT_TRUE(in_read_only_image("%-10.5g", 8));
  EXPECT_FALSE(in_read_only_image(on_stack, sizeof on_stack));
  EXPECT_FALSE(in_read_only_image(on_heap.c_str(), on_heap.size() + 1));
  // The same literal is one entry, converted once.
  const ConvertedFormat& a = converted_format(literal);
  EXPECT_EQ(&a, &converted_format(literal));
  EXPECT_EQ(a.cp866, cp866_from_utf8(literal));
  EXPECT_TRUE(a.compiled);
}

// A buffer reused for another text at the same address gives the new text.
TEST(FormatCache, AReusedBufferIsConvertedAgain) {
  char fmt[32];
  StringReport r;
  for (const char* text : {"[%d]", "<%d>", "%d мм", "plain", "%-4d|"}) {
    std::snprintf(fmt, sizeof fmt, "%s", text);
    r.text.clear();
    r.printf(fmt, 7);
    char expected[64];
    std::snprintf(expected, sizeof expected, text, 7);
    EXPECT_EQ(r.text, cp866_from_utf8(expected)) << text;
  }
}

// Many formats used in turn keep their own texts; long lines and long fields
// cross the line buffer whole.
TEST(FormatCache, ManyFormatsAndLongLinesComeOutWhole) {
  static const char* const kFormats[] = {"%d", " %d", "%d ", "[%d]", "%3d|", "%-3d|", "%6d", "%ld"};
  StringReport r;
  std::string expected;
  for (int round = 0; round < 3; ++round)
    for (int i = 0; i < 8; ++i) {
      r.printf(kFormats[i], i);
      char buf[32];
      std::snprintf(buf, sizeof buf, kFormats[i], i);
      expected += buf;
    }
  EXPECT_EQ(r.text, expected);
  const std::string long_text(3000, 'x');
  r.text.clear();
  r.printf("%s|%2000d|%-1500.3f|%s", long_text.c_str(), 5, 2.5, "end");
  EXPECT_EQ(r.text, long_text + "|" + std::string(1999, ' ') + "5|2.500" + std::string(1495, ' ') +
                        "|end");
}

}  // namespace
}  // namespace arkn
