#pragma once
// The full calculation cycle that every consumer of a whole cycle runs.
#include <concepts>

#include "kinematics/calc_driver.h"
#include "model/access.h"
#include "model/model.h"
#include "model/model_ops.h"

namespace arkn {

namespace detail {

// The cycle of run_cycle with `solve(model, plan)` solving each position of it.
template <class Solve, class PerPosition>
void cycle_positions(MODEL& model, Solve&& solve, PerPosition&& per_position) {
  const int restore = current_pos(model);
  complete_args(model);
  CyclePlan plan;
  plan_cycle(model, plan);
  const int n = pos_count(model);
  for (int pos = 0; pos < n; ++pos) {
    model.cur_pos = static_cast<std::int16_t>(pos);
    solve(model, plan);
    per_position(model, pos);
  }
  for (int pos = 0; pos <= restore; ++pos) {
    model.cur_pos = static_cast<std::int16_t>(pos);
    solve_position(model, plan);
  }
}

}  // namespace detail

// Runs one full cycle: the prologue complete_args, then positions 0..n_pos-1
// in ascending order, each solved by solve_position and then handed to
// per_position(model, pos). Afterwards the position p that was current before
// the cycle is restored: positions 0..p are solved again (per_position is not
// called for them), because the backward differences of p need the positions
// before it; solving p straight after the last position would difference
// across the whole cycle. The records then hold what the cycle had at p.
// The model's structure is planned once, after the prologue: per_position may
// read and write results but must leave the contours, links and arguments as
// they are. Nothing here allocates; the callback is inlined.
template <class PerPosition>
  requires std::invocable<PerPosition&, MODEL&, int>
void run_cycle(MODEL& model, PerPosition&& per_position) {
  detail::cycle_positions(
      model, [](MODEL& m, const CyclePlan& p) { solve_position(m, p); }, per_position);
}

// run_cycle that also fills `events` with what each contour met at each
// position of the cycle (the restoring positions are not entered).
template <class PerPosition>
  requires std::invocable<PerPosition&, MODEL&, int>
void run_cycle(MODEL& model, CycleEvents& events, PerPosition&& per_position) {
  detail::cycle_positions(
      model, [&events](MODEL& m, const CyclePlan& p) { solve_position(m, p, events); },
      per_position);
}

// The cycle without a consumer: leaves every derivative as the cycle made it.
inline void run_cycle(MODEL& model) {
  run_cycle(model, [](MODEL&, int) {});
}

}  // namespace arkn
