// The reduced-loads table of the report.
#include <array>

#include "dynamics/reduced_loads.h"
#include "model/access.h"
#include "model/cp866.h"
#include "model/units.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

// The two characters of a graph's code (planar rule, index 1 + 2·type + p);
// blanks for an index outside the table or where it holds no text.
std::array<char, 2> graph_code(const Pr_n_i& pr, const Graf& g) {
  const int index = 1 + 2 * g.y_type + g.y_par;
  std::array<char, 2> c{' ', ' '};
  const std::string_view t = pr.codes.raw();
  for (int i = 0; i < 2; ++i) {
    const int at = 2 * index + i;
    if (at >= 0 && at < static_cast<int>(t.size())) c[i] = t[at];
  }
  return c;
}

// The unit of a graph's quantity: a load for types 0 and 3, an inertia for 1
// and 2, translational or rotational by its parameter.
const char* graph_unit(const Graf& g, const ED_IZM& u) {
  const bool rot = g.y_par != kParL;
  if (g.y_type == 0 || g.y_type == 3) return unit_name(u, rot ? kMoment : kForce);
  if (g.y_type == 1 || g.y_type == 2) return unit_name(u, rot ? kInertia : kMass);
  return "";
}

// A rule across the table: its left part, n columns of 16, its end.
void rule(ReportStream& out, const char* left_utf8, int n, const char* end_utf8) {
  out.write(cp866(left_utf8));
  for (int i = 0; i < n; ++i) out.printf("────────────────");
  out.write(cp866(end_utf8));
}

}  // namespace

void print_reduced(const Pr_n_i& pr, int pos, int n_pos, const ED_IZM& u, ReportStream& out) {
  const int n = graf_count(pr);
  if (pos == 0) {
    out.printf("\n   Приведенные нагрузки и ");
    out.printf("\n  инерционные характеристики");
    rule(out, "\n┌────────────┬", n, "┐");
    out.printf("\n│Тип и вектор│");
    for (int i = 0; i < n; ++i) {
      const Graf& g = pr.graf[i];
      const auto c = graph_code(pr, g);
      out.printf("  %c%c%-3d,%s ", c[0], c[1], g.y_vec, graph_unit(g, u));
    }
    out.printf("│");
    out.printf("\n│    Nпол    │");
    for (int i = 0; i < n; ++i) out.printf("                ");
    out.printf("│");
    rule(out, "\n├────────────┼", n, "┤");
  }
  out.printf("\n│     %-3d    │", pos);
  for (int i = 0; i < n; ++i) out.printf("  %12.6g  ", pr.graf[i].y_cur);
  out.printf("│");
  if (pos + 1 == n_pos) rule(out, "\n└────────────┴", n, "┘");
}

}  // namespace arkn
