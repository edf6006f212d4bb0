/*
 * Prints the dependencies table one position per call, so the caller must go through the positions
 * in order from 0 to n_pos - 1 for the heading and the closing rule to frame the rows. Each row
 * takes fresh points from the vectors through take_point, and rule draws the horizontal lines, for
 * the sums table as well.
 */
#include "graphs/graph_tables.h"
#include "graphs/series.h"
#include "model/access.h"
#include "model/cp866.h"

namespace arkn {

void rule(ReportStream& out, const char* left, const char* piece, int n, const char* right) {
  std::string line = cp866(left);
  // The piece is converted once and then repeated as code page 866 bytes, one byte per line
  // character.
  std::string p = cp866(piece);
  for (int i = 0; i < n; ++i) line += p;
  out.write(line + cp866(right));
}

namespace {

// As wide as one series cell: 1 + 13 + 2 + 13 + 1 = 30 characters in a row, and 30 in each heading
// form.
constexpr const char* kColumn = "──────────────────────────────";

// Column heading of one series: the first letter of each code and its vector,
// or "N pol" for the position number.
void dependency_heading(ReportStream& out, const ZAV& zav, const Graf& g, int space_mode) {
  int cx = code_index(space_mode, g.x_type, g.x_par);
  int cy = code_index(space_mode, g.y_type, g.y_par);
  char x = code_chars(zav.codes, cx)[0], y = code_chars(zav.codes, cy)[0];
  // Only code 0, the position number, drops the vector; an unknown axis has code -1 and still
  // prints its vector after a blank letter.
  if (cx != 0 && cy != 0)
    out.printf("           %2c%-3d - %2c%-3d      ", x, g.x_vec, y, g.y_vec);
  else if (cy != 0)
    out.printf("           N pol - %2c%-3d      ", y, g.y_vec);
  else if (cx != 0)
    out.printf("           %2c%-3d - N pol      ", x, g.x_vec);
  else
    out.printf("           N pol - N pol      ");
}

}  // namespace

void print_dependencies(ZAV& zav, int space_mode, int pos, int n_pos, const ED_IZM& units,
                        const VectorTable& vectors, ReportStream& out) {
  int n = graf_count(zav);
  if (pos == 0) {
    out.printf("\n ЗАВИСИМОСТИ ПАРАМЕТРОВ ВЕКТОРОВ");
    rule(out, "\n┌────", kColumn, n, "┐");
    out.printf("\n│Nпол");
    for (int i = 0; i < n; ++i)
      dependency_heading(out, zav, zav.graf[static_cast<std::size_t>(i)], space_mode);
    out.printf("│");
    rule(out, "\n├────", kColumn, n, "┤");
  }
  out.printf("\n│ %3d ", pos);
  for (int i = 0; i < n; ++i) {
    Graf& g = zav.graf[static_cast<std::size_t>(i)];
    // Overwrites x_cur and y_cur of the series but leaves its ranges and previous point alone.
    take_point(g, pos, units, vectors);
    out.printf(" %13.8g  %13.8g ", g.x_cur, g.y_cur);
  }
  out.printf("│");
  if (pos + 1 == n_pos) rule(out, "\n└────", kColumn, n, "┘");
}

}  // namespace arkn
