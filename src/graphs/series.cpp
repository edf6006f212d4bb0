/*
 * Reads series points from the solved vectors and gathers the ranges that later fix the scales.
 * For each drawn position, collect takes the point, applies the dependent scale, extends the
 * ranges and, unless the scales are separate, merges them with series 0. The drawn count and the
 * divisors live in the caller's SeriesState, and a pass has to start at position 0 to reset the
 * count.
 */
#include "graphs/series.h"

#include <algorithm>
#include <cmath>

#include "model/access.h"

namespace arkn {

void take_point(Graf& g, int pos, const ED_IZM& units, const VectorTable& vectors) {
  g.x_cur =
      axis_raw(g.x_type, g.x_vec, g.x_par, pos, vectors) * axis_factor(g.x_type, g.x_par, units);
  g.y_cur =
      axis_raw(g.y_type, g.y_vec, g.y_par, pos, vectors) * axis_factor(g.y_type, g.y_par, units);
}

void extend_range(Graf& g, bool first) {
  // Starting from the point itself keeps the ranges of an earlier pass, or the initial zeros, out
  // of the result.
  if (first) {
    g.x_min = g.x_max = g.x_cur;
    g.y_min = g.y_max = g.y_cur;
  }
  g.x_min = std::min(g.x_min, g.x_cur);
  g.x_max = std::max(g.x_max, g.x_cur);
  g.y_min = std::min(g.y_min, g.y_cur);
  g.y_max = std::max(g.y_max, g.y_cur);
}

bool position_drawn(const ZAV& zav, int pos) {
  if (zav.draw_sel != 1) return true;
  return valid_pos(pos) && zav.pos_sel[static_cast<std::size_t>(pos)] != 0;
}

namespace {

// True when an axis (type t, vector v, index p) of series i is a derivative
// of the same parameter that series 0 shows on that axis.
bool derived_from_first(int t, int v, int p, int t0, int v0, int p0) {
  // An axis of the same type as that of series 0 is left undivided, since both already share one
  // scale.
  return t != kAxisPar && t != t0 && v == v0 && p == p0;
}

// Series i takes the union of its ranges with series 0, which takes it too.
void merge_with_first(Graf& g0, Graf& g) {
  g.x_max = g0.x_max = std::max(g0.x_max, g.x_max);
  g.x_min = g0.x_min = std::min(g0.x_min, g.x_min);
  g.y_max = g0.y_max = std::max(g0.y_max, g.y_max);
  g.y_min = g0.y_min = std::min(g0.y_min, g.y_min);
}

}  // namespace

void apply_dependent_scale(ZAV& zav, int i, int pos, double total_time, SeriesState& st) {
  if (zav.scale_mode != 2 || i < 0 || i >= kMaxSeries) return;
  auto k = static_cast<std::size_t>(i);
  // Each divisor builds on the one before, so at position 0 the series must come in rising order;
  // a total time of 2 gives 1, 2, 4.
  if (pos == 0) st.dep_scale[k] = i == 0 ? 1.0 : st.dep_scale[k - 1] * total_time;
  double s = st.dep_scale[k];
  // Also skips a divisor that has not been set yet, which is still 0.
  if (!(std::fabs(s) > 1e-6)) return;
  const Graf& g0 = zav.graf[0];
  Graf& g = zav.graf[k];
  if (derived_from_first(g.x_type, g.x_vec, g.x_par, g0.x_type, g0.x_vec, g0.x_par)) g.x_cur /= s;
  if (derived_from_first(g.y_type, g.y_vec, g.y_par, g0.y_type, g0.y_vec, g0.y_par)) g.y_cur /= s;
}

bool collect(ZAV& zav, int pos, double total_time, const ED_IZM& units, const VectorTable& vectors,
             SeriesState& st) {
  if (pos == 0) st.drawn = 0;
  if (!position_drawn(zav, pos)) return false;
  ++st.drawn;
  for (int i = 0; i < graf_count(zav); ++i) {
    Graf& g = zav.graf[static_cast<std::size_t>(i)];
    take_point(g, pos, units, vectors);
    // Must come before extend_range, so that the ranges hold the divided values that are plotted.
    apply_dependent_scale(zav, i, pos, total_time, st);
    // Tests the drawn count, not pos, because with selected positions the first one drawn may come
    // later than 0.
    extend_range(g, st.drawn == 1);
    // Series 0 runs first in the loop, so its ranges already include this position.
    if (i > 0 && zav.scale_mode != 1) merge_with_first(zav.graf[0], g);
  }
  return true;
}

}  // namespace arkn
