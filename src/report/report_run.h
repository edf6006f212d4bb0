#pragma once
// The state of one report run: what the sections carry from one position to
// the next. It lives as long as one write_report_body call and nowhere else,
// so two reports (or a report and a graph window) never disturb each other.
#include "dynamics/reduced_loads.h"
#include "kinematics/calc_driver.h"
#include "kinematics/increments.h"
#include "model/model.h"
#include "report/report_stream.h"

namespace arkn {

struct ReportRun {
  int restore_pos = 0;          // the position index the report found
  bool solved = false;          // positions were recalculated
  IncrementsState increments;   // the base value and scales of the increments table
  ReductionState reduction;     // the previous position of the reduced loads
  StringReport centre_rows;     // the common-centre table, written after the point masses
};

// Solves positions 0 .. pos in ascending order and leaves cur_pos at pos: the
// backward differences of a position need the positions before it.
inline void solve_through(MODEL& model, int pos) {
  for (int k = 0; k <= pos; ++k) {
    model.cur_pos = static_cast<std::int16_t>(k);
    solve_position(model);
  }
}

}  // namespace arkn
