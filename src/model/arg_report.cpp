/*
 * Prints the values of a per-position table as text in two layouts. One fills a caller's buffer
 * with fixed-width lines and lists just the positions flagged as given; the other streams the
 * first n positions, flagged or not, in up to three columns. Both multiply the stored value by the
 * caller's factor, while the unit is only a label, so the two must agree.
 */
#include "model/arg_report.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/access.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

// Stores one line into its slot of the buffer: cut, blank-padded, NUL-ended.
void put_line(std::span<char> buffer, int width, int k, const std::string& text) {
  char* line = buffer.data() + static_cast<std::size_t>(k) * static_cast<std::size_t>(width);
  // The slot's last byte is kept for the NUL, so width must be at least 1; print_table returns
  // before this otherwise.
  std::size_t room = static_cast<std::size_t>(width) - 1;
  std::size_t n = std::min(text.size(), room);
  std::copy_n(text.begin(), n, line);
  std::fill(line + n, line + room, ' ');
  line[room] = '\0';
}

// The eight lines of the editor table in code page 866.
std::array<std::string, kValueTableLines> table_lines(const Arg& arg, int first, int n_pos,
                                                      const char* unit, double factor) {
  std::array<StringReport, kValueTableLines> lines;
  lines[0].printf("────────┬─ Значение, ──");
  lines[1].printf(" Положе-│   %s         ", unit);
  lines[2].printf("── ние ─┼──────────────");
  int end = clamp_count(n_pos, kMaxPos);
  int p = std::max(first, 0);
  // p carries over from row to row: with 0, 5 and 71 given, first = 1 and n_pos = 72, the rows
  // show 5, 71, then blanks.
  for (int k = 3; k < kValueTableLines; ++k) {
    while (p < end && arg.given[p] != 1) ++p;
    if (p < end) {
      lines[k].printf("  %-3d   │ %-12.7g ", p, arg.value[p] * factor);
      ++p;
    } else {
      lines[k].printf("        │             ");
    }
  }
  std::array<std::string, kValueTableLines> out;
  for (int k = 0; k < kValueTableLines; ++k) out[k] = lines[k].text;
  return out;
}

}  // namespace

int print_table(const Arg& arg, int first, int n_pos, const char* unit, double factor, int width,
                std::span<char> buffer) {
  if (width < 1) return 0;
  // Whole lines only: 100 bytes at width 30 take 3 lines, and the last 10 bytes stay untouched.
  int fit = static_cast<int>(buffer.size() / static_cast<std::size_t>(width));
  int n = std::min(fit, kValueTableLines);
  auto lines = table_lines(arg, first, n_pos, unit, factor);
  for (int k = 0; k < n; ++k) put_line(buffer, width, k, lines[k]);
  return n;
}

void print_report(const Arg& arg, int n, const char* unit, double factor, ReportStream& out) {
  n = clamp_count(n, kMaxPos);
  const int cols = n <= 4 ? 1 : n <= 14 ? 2 : 3;
  // Rounded up so that every position fits: n = 16 gives 3 columns of 6 rows, the last holding
  // 12..15 and two blank cells.
  const int rows = (n + cols - 1) / cols;
  out.printf("\n");
  for (int k = 0; k < cols; ++k) out.printf("─────── Значение, ──");
  out.printf("\n");
  for (int k = 0; k < cols; ++k) out.printf(" Nпол    %s         ", unit);
  out.printf("\n");
  for (int k = 0; k < cols; ++k) out.printf("────────────────────");
  // Filled column by column: row j of column k is position j + rows * k.
  for (int j = 0; j < rows; ++j) {
    out.printf("\n");
    for (int k = 0; k < cols; ++k) {
      int d = j + rows * k;
      if (d < n)
        out.printf("  %-3d %-13.6g ", d, arg.value[d] * factor);
      else
        out.printf("                    ");
    }
  }
  out.printf("\n");
  for (int k = 0; k < cols; ++k) out.printf("────────────────────");
}

}  // namespace arkn
