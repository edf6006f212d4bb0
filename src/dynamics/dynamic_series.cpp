#include "dynamics/dynamic_series.h"

#include <algorithm>

#include "graphs/series.h"
#include "model/access.h"
#include "model/units.h"

namespace arkn {
namespace {

constexpr int kScaleCommon = 0;
constexpr int kScaleSeparate = 1;

// Graph 0 takes the union of its ranges and those of g, and g takes it too.
void merge_into_first(Graf& g0, Graf& g) {
  g.x_max = g0.x_max = std::max(g0.x_max, g.x_max);
  g.x_min = g0.x_min = std::min(g0.x_min, g.x_min);
  g.y_max = g0.y_max = std::max(g0.y_max, g.y_max);
  g.y_min = g0.y_min = std::min(g0.y_min, g.y_min);
}

// Counts a drawn position of the pass; false when pos is not drawn.
bool count_drawn(const ZAV& zav, int pos, SeriesState& st) {
  if (pos == 0) st.drawn = 0;
  if (!position_drawn(zav, pos)) return false;
  ++st.drawn;
  return true;
}

}  // namespace

bool plot_reduced_step(Pr_n_i& pr, int pos, SeriesState& st) {
  if (!count_drawn(pr, pos, st)) return false;
  const int n = graf_count(pr);
  for (int i = 0; i < n; ++i) {
    pr.graf[i].x_cur = pos;
    extend_range(pr.graf[i], st.drawn == 1);
  }
  if (pr.scale_mode == kScaleCommon)
    for (int i = 1; i < n; ++i) merge_into_first(pr.graf[0], pr.graf[i]);
  return true;
}

bool indicator_point(Dinam_2& d2, int pos, const ED_IZM& u, SeriesState& st) {
  if (pos < 0 || pos >= kMaxPos || !count_drawn(d2, pos, st)) return false;
  for (int i = 0; i < graf_count(d2); ++i) {
    Graf& g = d2.graf[i];
    g.x_cur = pos;
    g.y_cur = d2.graf_d[i].f_bal[pos] * unit_factor(u, g.y_par == kParL ? kLinVel : kAngVel);
    extend_range(g, st.drawn == 1);
    if (i > 0 && d2.scale_mode != kScaleSeparate) merge_into_first(d2.graf[0], g);
  }
  return true;
}

}  // namespace arkn
