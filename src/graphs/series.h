#pragma once
// Taking points of the graph series from the solved vectors and widening their
// ranges over a pass through the positions.
#include "graphs/axis.h"
#include "graphs/graf.h"
#include "graphs/series_state.h"
#include "model/ed_izm.h"

namespace arkn {

// Sets x_cur, y_cur from the vectors of the solved position, in display units.
void take_point(Graf& g, int pos, const ED_IZM& units, const VectorTable& vectors);

// Widens the ranges to the current point; `first` starts them there.
void extend_range(Graf& g, bool first);

// True when position `pos` is drawn: all positions, or the selected ones.
bool position_drawn(const ZAV& zav, int pos);

// Divides the current point of series i by its dependent scale where it is a
// derivative of the quantity series 0 shows (scale mode 2); at position 0 the
// scales become 1, T, T*T, ... first.
void apply_dependent_scale(ZAV& zav, int i, int pos, double total_time, SeriesState& st);

// Collects one position of the dependencies family; true when it is drawn.
bool collect(ZAV& zav, int pos, double total_time, const ED_IZM& units, const VectorTable& vectors,
             SeriesState& st);

}  // namespace arkn
