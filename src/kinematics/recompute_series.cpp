/*
 * Reruns the motion cycle to rebuild the graph series of one family. At each position the family's
 * collector runs, and when it returns true `drawn` gets the family's record; `finish` gets it once
 * after the cycle. Indicators instead get their points in a second pass, started from the last
 * position.
 */
#include "kinematics/recompute_series.h"

#include <array>

#include "dynamics/dynamic_series.h"
#include "dynamics/indicators.h"
#include "graphs/angles.h"
#include "graphs/series.h"
#include "graphs/sums.h"
#include "kinematics/cycle.h"
#include "model/access.h"

namespace arkn {
namespace {

// The indicators of the finished cycle and the points of their graphs.
void finish_indicators(MODEL& m, int n, CycleState& st, const FrameFinish& drawn) {
  Dinam_2& d2 = m.dinam.dinam_2;
  indicators(d2, n, m.vectors);
  for (int pos = 0; pos < n; ++pos)
    if (indicator_point(d2, pos, m.units, st.series)) drawn(m, d2);
}

}  // namespace

// The dependencies family has no case of its own and shares the default with unknown codes.
ZAV& family_record(MODEL& m, int family) {
  switch (family) {
    case kFamilySums: return m.sum_par;
    case kFamilyAngles: return m.angle;
    case kFamilyReduced: return m.dinam.pr_n_i;
    case kFamilyIndicators: return m.dinam.dinam_2;
    default: return m.zav;
  }
}

// For indicators this only reduces the loads and returns false, so `drawn` is not called from here
// for them.
bool collect_position(MODEL& m, int family, int pos, double total_time, CycleState& st) {
  switch (family) {
    case kFamilyDependencies:
      return collect(m.zav, pos, total_time, m.units, m.vectors, st.series);
    case kFamilySums:
      return sum_collect(m.sum_par, pos, total_time, m.units, m.vectors, st.series);
    case kFamilyAngles:
      return angle_collect(m.angle, pos, m.space_mode, m.units, m.vectors, st.series);
    case kFamilyReduced:
      reduce_loads(m, pos, st.reduction);
      return plot_reduced_step(m.dinam.pr_n_i, pos, st.series);
    case kFamilyIndicators:
      reduce_loads(m, pos, st.reduction);
      return false;
    default:
      return false;
  }
}

int recompute_series(MODEL& m, int family, CycleState& st, FrameFinish finish,
                     FrameFinish drawn) {
  if (family < kFamilyDependencies || family > kFamilyIndicators) return kRecomputeNoFamily;
  const int restore = current_pos(m);
  const int n = pos_count(m);
  // Needs at least one position, since the last time is read at n - 1.
  const double total_time = m.time_arg.value[n - 1];
  const bool reduced = family == kFamilyReduced || family == kFamilyIndicators;
  if (reduced) complete_loads(m);
  // The reduced-loads values of the current position, kept from the cycle:
  // solving it once more would pair it with the last position as "previous".
  std::array<double, kMaxSeries> current_y{};
  run_cycle(m, [&](MODEL& model, int pos) {
    if (collect_position(model, family, pos, total_time, st))
      drawn(model, family_record(model, family));
    // Copied after collect_position has handled this position and before later ones replace the
    // values.
    if (reduced && pos == restore)
      for (int i = 0; i < kMaxSeries; ++i) current_y[i] = model.dinam.pr_n_i.graf[i].y_cur;
    // With n = 12 this runs at pos 11, then plots points 0 to 11.
    if (family == kFamilyIndicators && pos == n - 1) finish_indicators(model, n, st, drawn);
  });
  // Must precede `finish`, which receives the record holding these values.
  if (reduced)
    for (int i = 0; i < kMaxSeries; ++i) m.dinam.pr_n_i.graf[i].y_cur = current_y[i];
  finish(m, family_record(m, family));
  return kRecomputeDone;
}

}  // namespace arkn
