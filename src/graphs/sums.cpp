/*
 * Combines the two quantities of a series into one value and collects it over the positions.
 * sum_collect uses x_cur and y_cur first as operands, then as the plotted point.
 */
#include "graphs/sums.h"

#include <cmath>

#include "graphs/series.h"
#include "model/access.h"

namespace arkn {

double combine(double x, double y, int op) {
  switch (op) {
    case kSumAdd: return x + y;
    case kSumSub: return x - y;
    case kSumMul: return x * y;
    case kSumDiv: return std::fabs(y) > 1e-5 ? x / y : y;
    default: return y;
  }
}

char op_symbol(const Sum_Par& s, int op) {
  if (op < 0 || op >= static_cast<int>(s.ops.size)) return ' ';
  char c = s.ops.bytes[static_cast<std::size_t>(op)];
  return c ? c : ' ';
}

bool sum_collect(Sum_Par& s, int pos, double total_time, const ED_IZM& units,
                 const VectorTable& vectors, SeriesState& st) {
  if (pos == 0) st.drawn = 0;
  if (!position_drawn(s, pos)) return false;
  ++st.drawn;
  for (int i = 0; i < graf_count(s); ++i) {
    Graf& g = s.graf[static_cast<std::size_t>(i)];
    take_point(g, pos, units, vectors);
    // Works on the separate operands, so it has to precede combine.
    apply_dependent_scale(s, i, pos, total_time, st);
    g.y_cur = combine(g.x_cur, g.y_cur, g.op);
    // Only after combine has read the first operand may x_cur take the position number.
    g.x_cur = pos;
    extend_range(g, pos == 0);  // every series keeps its own range
  }
  return true;
}

}  // namespace arkn
