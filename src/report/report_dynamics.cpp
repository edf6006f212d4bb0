// Sections 9, 11 and 12 of the report: reduced loads, dynamic indicators and
// the centres of mass, each over all positions.
#include "dynamics/indicators.h"
#include "dynamics/mass_centres.h"
#include "dynamics/reduced_loads.h"
#include "model/access.h"
#include "report/report_parts.h"
#include "report/report_stream.h"

namespace arkn {

void print_reduced_section(MODEL& m, ReportRun& run, ReportStream& out) {
  run.reduction = {};
  each_position(m, run, [&](int pos) {
    reduce_loads(m, pos, run.reduction);
    print_reduced(m.dinam.pr_n_i, pos, pos_count(m), m.units, out);
  });
}

void print_dynamics_section(MODEL& m, ReportRun& run, ReportStream& out) {
  run.reduction = {};
  each_position(m, run, [&](int pos) { reduce_loads(m, pos, run.reduction); });
  // The vectors still hold the last position, as the indicators need.
  indicators(m.dinam.dinam_2, pos_count(m), m.vectors);
  print_indicators(m.dinam, m.units, out);
}

void print_mass_centres_section(MODEL& m, ReportRun& run, ReportStream& out) {
  // The first pass prints the point masses, the second the common centre.
  each_position(m, run, [&](int pos) { mass_centres(m, 0, pos, &out); });
  each_position(m, run, [&](int pos) {
    mass_centres(m, 1, pos, nullptr);
    print_mass_centre(m.dinam, m.space_mode, pos, pos_count(m), m.units, out);
  });
}

}  // namespace arkn
