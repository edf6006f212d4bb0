#pragma once
// The full calculation cycle that every consumer of a whole cycle runs.
#include <array>
#include <concepts>

#include "kinematics/calc_driver.h"
#include "model/access.h"
#include "model/model.h"
#include "model/model_ops.h"

namespace arkn {

namespace detail {

// What solving a position leaves in the model: the parameters, rates and link
// memory of the vectors the solve can write (all of them when the plan cannot
// tell), and each contour's closing record.
struct SolvedRecords {
  struct Motion {
    std::array<double, 3> par, vel, acc, link_prev;
  };
  std::array<Motion, kVecRecords> vectors;
  std::array<Close_Contur, kMaxContur> close;

  // Calls f(v) for each vector record the plan's solve writes.
  template <class F>
  static void each_written(const CyclePlan& plan, F&& f) {
    if (plan.n_written < 0) {
      for (std::size_t v = 0; v < static_cast<std::size_t>(kVecRecords); ++v) f(v);
      return;
    }
    for (int i = 0; i < plan.n_written; ++i) f(static_cast<std::size_t>(plan.written[i]));
  }
  // Copies them out of the model.
  void keep(const MODEL& m, const CyclePlan& plan) {
    each_written(plan, [&](std::size_t v) {
      const Vector& r = m.vectors[v];
      vectors[v] = {r.par, r.vel, r.acc, r.link_prev};
    });
    for (std::size_t c = 0; c < close.size(); ++c) close[c] = m.conturs[c].close;
  }
  // Puts them back into the model.
  void put_back(MODEL& m, const CyclePlan& plan) const {
    each_written(plan, [&](std::size_t v) {
      Vector& r = m.vectors[v];
      r.par = vectors[v].par, r.vel = vectors[v].vel, r.acc = vectors[v].acc;
      r.link_prev = vectors[v].link_prev;
    });
    for (std::size_t c = 0; c < close.size(); ++c) m.conturs[c].close = close[c];
  }
};

// The cycle of run_cycle with `solve(model, plan)` solving each position of it.
template <class Solve, class PerPosition>
void cycle_positions(MODEL& model, Solve&& solve, PerPosition&& per_position) {
  const int restore = current_pos(model);
  complete_kinematics(model);
  CyclePlan plan;
  plan_cycle(model, plan);
  const int n = pos_count(model);
  SolvedRecords kept;
  for (int pos = 0; pos < n; ++pos) {
    model.cur_pos = static_cast<std::int16_t>(pos);
    solve(model, plan);
    // The last position is still in the records when the loop ends.
    if (pos == restore && pos != n - 1) kept.keep(model, plan);
    per_position(model, pos);
  }
  if (restore != n - 1) kept.put_back(model, plan);
  model.cur_pos = static_cast<std::int16_t>(restore);
}

}  // namespace detail

// Runs one full cycle: the prologue complete_kinematics, then positions 0..n_pos-1
// in ascending order, each solved by solve_position and then handed to
// per_position(model, pos). Afterwards the position p that was current before
// the cycle is current again, its records (vectors, link memory, closing
// records) as the cycle's solve left them at p: they are kept when the loop
// passes p and put back at the end, since solving p straight after the last
// position would difference across the whole cycle. What per_position wrote
// at p and later into the records the solve writes is not kept; the other
// vectors, which the cycle only reads, are left as per_position left them.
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
// position of the cycle.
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
