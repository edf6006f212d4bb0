#pragma once
// The calculation driver: one calculation position at a time.
//
// The vector records hold the results of one position only. A consumer that
// needs a whole cycle runs the positions in ascending order (see cycle.h):
// the backward differences of position k are right only when position k - 1
// was the last one solved.
#include "kinematics/cycle_events.h"
#include "kinematics/cycle_plan.h"
#include "model/model.h"

namespace arkn {

// Solves position cur_pos completely: the argument values, every contour in
// solving order (links, module) and the derivatives (backward differences or
// exact formulas, by deriv_mode). Results land in the vector records and in
// each contour's `close` record.
void solve_position(MODEL& model);

// As solve_position, with the structure planned beforehand by plan_cycle for
// this model: what a cycle calls at each of its positions.
void solve_position(MODEL& model, const CyclePlan& plan);

// As solve_position, entering what each contour met in `events`: position 0
// starts the table afresh, and the branch of a position is judged against the
// previous one when that was the last recorded. The values are the same as
// without the table.
void solve_position(MODEL& model, const CyclePlan& plan, CycleEvents& events);
void solve_position(MODEL& model, CycleEvents& events);

// Re-solves the contours at the argument values the vectors already hold:
// no argument is set and no derivative is computed.
void solve_geometry(MODEL& model);
// As solve_geometry, with the structure planned beforehand for this model.
void solve_geometry(MODEL& model, const CyclePlan& plan);

// Backward-difference update of one parameter over the time step dt (seconds):
// vel and acc are updated in place, or kept when dt or the change is negligible.
void differentiate(double x_new, double x_old, double& vel, double& acc, double dt);

// The branch a contour uses at position pos: variants 1 and 2 as they are,
// 3 and 4 switch at change_pos[0]; any other value is passed on unchanged.
int effective_variant(const CONTUR& contur, int pos);

}  // namespace arkn
