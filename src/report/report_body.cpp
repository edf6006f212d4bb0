#include "report/report_body.h"

#include "kinematics/calc_driver.h"
#include "model/access.h"
#include "model/model_ops.h"
#include "report/report_formula.h"
#include "report/report_parts.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

// A section over all positions and its flag.
struct CycleSection {
  std::int16_t Prn_op::*flag;
  void (*print)(MODEL&, ReportRun&, ReportStream&);
};

// Sections 9 to 15, in the order the report writes them.
constexpr CycleSection kCycleSections[] = {
    {&Prn_op::s_reduced, print_reduced_section},
    {&Prn_op::s_increments, print_increments_section},
    {&Prn_op::s_dynamics, print_dynamics_section},
    {&Prn_op::s_mass_centres, print_mass_centres_section},
    {&Prn_op::s_deps, print_deps_section},
    {&Prn_op::s_sums, print_sums_section},
    {&Prn_op::s_angles, print_angles_section},
};

// Sections 1 to 7: the model, its formulas and its loads.
void print_description(MODEL& m, ReportRun& run, ReportStream& out) {
  const Prn_op& p = m.prn_op;
  if (p.s_model) print_header(m, out);
  if (p.s_args) print_arguments(m, out);
  if (p.s_param_formula) print_formula(m, FormulaKind::kParametric, out);
  if (p.s_calc_formula) {
    // The value tables show the current position.
    solve_through(m, run.restore_pos);
    run.solved = true;
    print_formula(m, FormulaKind::kCalculated, out);
  }
  if (p.s_masses) print_masses(m, out);
  if (p.s_forces) print_forces(m, out);
  if (p.s_moments) print_moments(m, out);
}

}  // namespace

void write_report_body(MODEL& m, ReportStream& out) {
  ReportRun run;
  run.restore_pos = current_pos(m);
  m.cur_pos = static_cast<std::int16_t>(run.restore_pos);
  complete_args(m);
  print_description(m, run, out);
  print_position_tables(m, run, out);
  for (const CycleSection& s : kCycleSections)
    if (m.prn_op.*s.flag) s.print(m, run, out);
  if (run.solved) solve_through(m, run.restore_pos);
}

}  // namespace arkn
