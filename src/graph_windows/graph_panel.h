#pragma once
// Drawing a graph family on its panel: completely (every position solved,
// ranges collected, frame fitted, then every position's step) or one
// position at a time while a calculation runs through the cycle.
#include "graph_windows/graph_drawing.h"
#include "kinematics/recompute_series.h"
#include "model/model.h"

namespace arkn::graph_windows {

// What a panel keeps between two drawings: the collecting pass and the
// reduced loads of the previous position.
struct PanelPass {
  CycleState cycle;
  Covering covering;  // the windows over the panel, set before each drawing
};

// Total time passed to the collectors: the time of the last position.
double total_time(const MODEL& m);

// Draws family `family` completely into the panel (`box` of its record) on
// the active page: recomputation and frame, then the step of every position;
// the current position is solved again at the end.
void draw_complete(MODEL& m, int family, PanelPass& pass);

// Draws the step of the current position only; at position 0 the ranges and
// the frame are recomputed first.
void draw_increment(MODEL& m, int family, PanelPass& pass);

}  // namespace arkn::graph_windows
