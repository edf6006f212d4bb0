#include "report/report_body.h"

#include <array>

#include "dynamics/reduced_loads.h"
#include "kinematics/calc_driver.h"
#include "kinematics/cycle_plan.h"
#include "model/access.h"
#include "model/model_ops.h"
#include "report/report_formula.h"
#include "report/report_parts.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

// A section that goes through the positions.
struct CycleSection {
  bool (*chosen)(const Prn_op&);
  void (*at)(MODEL&, ReportRun&, int pos, ReportStream&);       // per solved position, or none
  void (*finish)(MODEL&, ReportRun&, ReportStream&);            // after the last, or none
};

template <std::int16_t Prn_op::*Flag>
bool flag_set(const Prn_op& p) {
  return p.*Flag != 0;
}

// Sections 8 to 15, in the order the report writes them.
constexpr std::array<CycleSection, 8> kCycleSections = {{
    {position_tables_chosen, position_tables_at, nullptr},
    {flag_set<&Prn_op::s_reduced>, reduced_at, nullptr},
    {flag_set<&Prn_op::s_increments>, increments_at, nullptr},
    {flag_set<&Prn_op::s_dynamics>, nullptr, dynamics_finish},
    {flag_set<&Prn_op::s_mass_centres>, mass_centres_at, mass_centres_finish},
    {flag_set<&Prn_op::s_deps>, deps_at, nullptr},
    {flag_set<&Prn_op::s_sums>, sums_at, nullptr},
    {flag_set<&Prn_op::s_angles>, angles_at, nullptr},
}};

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

// True when a chosen section needs the reduced loads of every position.
bool needs_reduction(const Prn_op& p) { return p.s_reactions || p.s_reduced || p.s_dynamics; }

// Makes room in `text` for `left` more positions of the size the first took
// (`first` bytes) and returns the size the text is expected to reach.
std::size_t expect_more(ReportStream& text, std::size_t first, std::size_t left) {
  text.expect(first * left);
  return first * (left + 1);
}

// After the first position, room in every text for the positions still to
// come, and in the report for the texts that follow it too.
void expect_positions(ReportStream& out, std::size_t out_before,
                      std::array<StringReport, kCycleSections.size()>& parts, ReportRun& run,
                      int positions_left) {
  const auto left = static_cast<std::size_t>(positions_left);
  std::size_t after = expect_more(run.centre_rows, run.centre_rows.text.size(), left);
  for (StringReport& part : parts) after += expect_more(part, part.text.size(), left);
  out.expect((out.text_size() - out_before) * left + after);
}

// Sections 8 to 15 in one pass through the positions. Each section goes to a
// buffer of its own and the buffers follow each other in the section order:
// the text is that of one pass per section, since every section keeps its own
// state and the positions are solved alike, but the positions are solved once.
void print_cycle_sections(MODEL& m, ReportRun& run, ReportStream& out) {
  std::array<bool, kCycleSections.size()> chosen{};
  bool any = false;
  for (std::size_t s = 0; s < kCycleSections.size(); ++s)
    any |= chosen[s] = kCycleSections[s].chosen(m.prn_op);
  if (!any) return;
  std::array<StringReport, kCycleSections.size()> parts;
  // The first chosen section comes right after what is written already, so it
  // writes straight to the report: its text, the largest, is neither grown in
  // a buffer of its own nor copied again.
  std::array<ReportStream*, kCycleSections.size()> to{};
  std::size_t first = 0;
  while (!chosen[first]) ++first;
  for (std::size_t s = 0; s < kCycleSections.size(); ++s) to[s] = s == first ? &out : &parts[s];
  const bool reduce = needs_reduction(m.prn_op);
  run.solved = true;
  // The sections read and write results only, so the structure is planned once.
  CyclePlan plan;
  plan_cycle(m, plan);
  const std::size_t out_before = out.text_size();
  for (int pos = 0; pos < pos_count(m); ++pos) {
    m.cur_pos = static_cast<std::int16_t>(pos);
    solve_position(m, plan);
    if (reduce) reduce_loads(m, pos, run.reduction);
    for (std::size_t s = 0; s < kCycleSections.size(); ++s)
      if (chosen[s] && kCycleSections[s].at) kCycleSections[s].at(m, run, pos, *to[s]);
    if (pos == 0) expect_positions(out, out_before, parts, run, pos_count(m) - 1);
  }
  for (std::size_t s = 0; s < kCycleSections.size(); ++s) {
    if (!chosen[s]) continue;
    if (kCycleSections[s].finish) kCycleSections[s].finish(m, run, *to[s]);
    if (s != first) out.write(parts[s].text);
  }
}

}  // namespace

void write_report_body(MODEL& m, ReportStream& out) {
  ReportRun run;
  run.restore_pos = current_pos(m);
  m.cur_pos = static_cast<std::int16_t>(run.restore_pos);
  complete_args(m);
  print_description(m, run, out);
  print_cycle_sections(m, run, out);
  if (run.solved) solve_through(m, run.restore_pos);
}

}  // namespace arkn
