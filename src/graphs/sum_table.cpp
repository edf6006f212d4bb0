/*
 * Prints the sums table one position per call, from position 0 to n_pos - 1 in order, with one
 * combined value per series. Values come straight from take_point and combine, without the
 * dependent scale.
 */
#include "graphs/graph_tables.h"
#include "graphs/series.h"
#include "graphs/sums.h"
#include "model/access.h"

namespace arkn {
namespace {

// 15 characters, the width of one value cell (1 + 13 + 1) and of one heading cell.
constexpr const char* kColumn = "───────────────";

}  // namespace

void print_sums(Sum_Par& s, int space_mode, int pos, int n_pos, const ED_IZM& units,
                const VectorTable& vectors, ReportStream& out) {
  int n = graf_count(s);
  if (pos == 0) {
    out.printf("\n СЛОЖЕНИЕ ПАРЕМЕТРОВ ВЕКТОРОВ");
    rule(out, "\n┌────", kColumn, n, "┐");
    out.printf("\n│Nпол");
    for (int i = 0; i < n; ++i) {
      const Graf& g = s.graf[static_cast<std::size_t>(i)];
      auto x = code_chars(s.codes, code_index(space_mode, g.x_type, g.x_par));
      auto y = code_chars(s.codes, code_index(space_mode, g.y_type, g.y_par));
      out.printf("   %c%c%-2d%c%c%c%2d   ", x[0], x[1], g.x_vec, op_symbol(s, g.op), y[0], y[1],
                 g.y_vec);
    }
    out.printf("│");
    rule(out, "\n├────", kColumn, n, "┤");
  }
  out.printf("\n│ %2d ", pos);
  for (int i = 0; i < n; ++i) {
    Graf& g = s.graf[static_cast<std::size_t>(i)];
    take_point(g, pos, units, vectors);
    // The result is only printed; x_cur and y_cur keep the two operands.
    out.printf(" %13.8g ", combine(g.x_cur, g.y_cur, g.op));
  }
  out.printf("│");
  if (pos + 1 == n_pos) rule(out, "\n└────", kColumn, n, "┘");
}

}  // namespace arkn
