#pragma once
// The state of one report run: what a section carries from one position to the
// next. It lives as long as one write_report_body call and nowhere else, so two
// reports (or a report and a graph window) never disturb each other.
#include "kinematics/calc_driver.h"
#include "kinematics/increments.h"
#include "model/access.h"
#include "model/model.h"

namespace arkn {

struct ReportRun {
  int restore_pos = 0;          // the position index the report found
  bool solved = false;          // a section recalculated positions
  IncrementsState increments;   // the base value and scales of the increments table
};

// Solves positions 0 .. pos in ascending order and leaves cur_pos at pos: the
// backward differences of a position need the positions before it.
inline void solve_through(MODEL& model, int pos) {
  for (int k = 0; k <= pos; ++k) {
    model.cur_pos = static_cast<std::int16_t>(k);
    solve_position(model);
  }
}

// For cur_pos = 0 .. n_pos - 1 in ascending order: solves the position and
// hands it to `each(pos)`.
template <class Each>
void each_position(MODEL& model, ReportRun& run, Each&& each) {
  run.solved = true;
  const int n = pos_count(model);
  for (int pos = 0; pos < n; ++pos) {
    model.cur_pos = static_cast<std::int16_t>(pos);
    solve_position(model);
    each(pos);
  }
}

}  // namespace arkn
