#include "graph_windows/graph_panel.h"

#include <array>

#include "dynamics/dynamic_series.h"
#include "graph_windows/graph_drawing.h"
#include "graphs/series.h"
#include "kinematics/cycle.h"
#include "model/access.h"

namespace arkn::graph_windows {
namespace {

// True when some position of the cycle is drawn at all.
bool any_position_drawn(const ZAV& z, int n) {
  for (int pos = 0; pos < n; ++pos)
    if (position_drawn(z, pos)) return true;
  return false;
}

// The recomputation of the family's ranges with its frame drawn at the end.
void recompute_and_frame(MODEL& m, int family, PanelPass& pass) {
  const int n = pos_count(m);
  recompute_series(m, family, pass.cycle, [n, &pass](MODEL& model, ZAV& z) {
    draw_frame(z, model.space_mode, any_position_drawn(z, n), pass.covering);
  });
}

// The steps of every series to the point just collected.
void draw_steps(ZAV& z, const PanelPass& pass) {
  for (int i = 0; i < graf_count(z); ++i)
    draw_series_step(z, i, pass.cycle.series.drawn - 1, pass.covering);
}

// Collects position pos from the solved vectors (or, for the indicators, from
// their arrays) and draws its steps.
void step_position(MODEL& m, int family, int pos, PanelPass& pass) {
  ZAV& z = family_record(m, family);
  SeriesState& st = pass.cycle.series;
  const bool drawn = family == kFamilyIndicators
                         ? indicator_point(m.dinam.dinam_2, pos, m.units, st)
                         : collect_position(m, family, pos, total_time(m), pass.cycle);
  if (drawn) draw_steps(z, pass);
}

}  // namespace

double total_time(const MODEL& m) {
  return m.time_arg.value[static_cast<std::size_t>(pos_count(m) - 1)];
}

void draw_complete(MODEL& m, int family, PanelPass& pass) {
  recompute_and_frame(m, family, pass);
  const int n = pos_count(m);
  if (family == kFamilyIndicators) {
    for (int pos = 0; pos < n; ++pos) step_position(m, family, pos, pass);
    return;
  }
  // The reduced loads of the current position stay those the recomputation
  // found for it, as after the recomputation alone.
  std::array<double, kMaxSeries> current_y{};
  for (int i = 0; i < kMaxSeries; ++i) current_y[i] = m.dinam.pr_n_i.graf[i].y_cur;
  run_cycle(m, [&](MODEL& model, int pos) { step_position(model, family, pos, pass); });
  if (family == kFamilyReduced)
    for (int i = 0; i < kMaxSeries; ++i) m.dinam.pr_n_i.graf[i].y_cur = current_y[i];
}

void draw_increment(MODEL& m, int family, PanelPass& pass) {
  const int pos = current_pos(m);
  if (pos == 0) recompute_and_frame(m, family, pass);
  step_position(m, family, pos, pass);
}

}  // namespace arkn::graph_windows
