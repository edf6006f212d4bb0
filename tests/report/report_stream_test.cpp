// A report in memory writes into its own text: a copy or a moved report too,
// by printf (compiled, plain and vsnprintf formats) and by write.
#include "report/report_stream.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>

namespace arkn {
namespace {

// Writes one of each kind of output.
void write_each_kind(ReportStream& out) {
  out.printf("[%d]", 1);  // compiled
  out.printf("|");        // plain
  out.printf("%+d", 2);   // left to vsnprintf
  out.write("!");
}

TEST(StringReport, CopiesAndMovesWriteIntoTheirOwnText) {
  StringReport original;
  original.printf("a");
  StringReport copy(original);
  write_each_kind(copy);
  EXPECT_EQ(original.text, "a");
  EXPECT_EQ(copy.text, "a[1]|+2!");

  StringReport moved(std::move(copy));
  write_each_kind(moved);
  EXPECT_EQ(moved.text, "a[1]|+2![1]|+2!");

  StringReport assigned;
  assigned = original;
  write_each_kind(assigned);
  EXPECT_EQ(original.text, "a");
  EXPECT_EQ(assigned.text, "a[1]|+2!");
  assigned = std::move(moved);
  write_each_kind(assigned);
  EXPECT_EQ(assigned.text, "a[1]|+2![1]|+2![1]|+2!");

  // Reports held in an array, as the report's sections are, stay apart.
  std::array<StringReport, 3> parts;
  for (std::size_t i = 0; i < parts.size(); ++i) parts[i].printf("%d", static_cast<int>(i));
  EXPECT_EQ(parts[0].text + parts[1].text + parts[2].text, "012");
}

}  // namespace
}  // namespace arkn
