#pragma once
// Operations that bring the model into the state a calculation needs.
#include "model/arg.h"
#include "model/model.h"

namespace arkn {

// Completes `value` over positions 0..end-1 from the given positions:
// constant before the first, linear between two, constant after the last.
void complete(Arg& arg, int end);

// Maps the table from old_n to new_n positions: the ends keep their flags, the
// inner given positions move to the same fraction of the new count.
void resample(Arg& arg, int new_n, int old_n);

// Rebuilds used_vec: every vector of the contours once, in order of first
// appearance in solving order; clears the L and A derivatives of each.
void build_used_vec(MODEL& model);

// The prologue of the kinematics: used_vec, then the argument and time tables
// completed over n_pos positions. A cycle runs it; the loads are not read there.
void complete_kinematics(MODEL& model);

// The force and moment tables completed over n_pos positions: what every
// reader of the loads (reduced loads, force analysis, the report, the load
// editors) runs before it reads them.
void complete_loads(MODEL& model);

// The whole calculation prologue: complete_kinematics, then complete_loads.
void complete_args(MODEL& model);

// After n_pos changed from old_n: maps the time, argument, force and moment
// tables in use to the new count.
void resize_positions(MODEL& model, int old_n);

}  // namespace arkn
