/*
 * Prints one row of the angle table per call, so a whole table needs calls for positions 0 to
 * n_pos - 1 in order.
 */
#include "graphs/angles.h"
#include "graphs/graph_tables.h"
#include "model/access.h"
#include "model/units.h"

namespace arkn {
namespace {

constexpr const char* kColumn = "────────────";

}  // namespace

void print_angles(const Angle& a, int space_mode, int pos, int n_pos, const ED_IZM& units,
                  const VectorTable& vectors, ReportStream& out) {
  int n = graf_count(a);
  if (pos == 0) {
    out.printf("\n РАЗНОСТЬ УГЛОВ ВЕКТОРОВ");
    rule(out, "\n┌────", kColumn, n, "┐");
    out.printf("\n│Nпол");
    const char* unit = unit_name(units, kAngle);
    for (int i = 0; i < n; ++i) {
      const Graf& g = a.graf[static_cast<std::size_t>(i)];
      out.printf(" %-2d-%2d,%s ", g.x_vec, g.y_vec, unit);
    }
    out.printf("│");
    rule(out, "\n├────", kColumn, n, "┤");
  }
  out.printf("\n│ %2d ", pos);
  double f = unit_factor(units, kAngle);
  for (int i = 0; i < n; ++i) {
    const Graf& g = a.graf[static_cast<std::size_t>(i)];
    // 2 + 8 + 2 characters match the 12 of kColumn; another width would put the row out of line
    // with the rules.
    out.printf("  %8.4g  ", vectors_angle(g.x_vec, g.y_vec, space_mode, vectors) * f);
  }
  out.printf("│");
  // pos counts from 0, so with n_pos = 1 a single call prints heading, row and bottom rule.
  if (pos + 1 == n_pos) rule(out, "\n└────", kColumn, n, "┘");
}

}  // namespace arkn
