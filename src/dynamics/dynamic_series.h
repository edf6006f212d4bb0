#pragma once
// Points of the graphs of reduced loads and of dynamic indicators, plotted
// over the position number.
#include "dynamics/dinam.h"
#include "graphs/series_state.h"
#include "model/ed_izm.h"

namespace arkn {

// Prepares the reduced-loads graphs for drawing at position pos: when the
// position is drawn, every graph's current X becomes pos and its ranges take
// in the current point; in the common scale mode graph 0 then holds the union
// of the ranges. True when the position is drawn.
bool plot_reduced_step(Pr_n_i& pr_n_i, int pos, SeriesState& state);

// The same for the indicators graphs, whose Y is the steady-motion velocity
// of the position (display units); every mode but the separate one merges the
// ranges into graph 0. Run after `indicators`.
bool indicator_point(Dinam_2& dinam_2, int pos, const ED_IZM& units, SeriesState& state);

}  // namespace arkn
