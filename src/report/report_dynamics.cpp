// Sections 9, 11 and 12 of the report: reduced loads, dynamic indicators and
// the centres of mass. The reduced loads of each position are computed once,
// before the sections write it.
#include "dynamics/indicators.h"
#include "dynamics/mass_centres.h"
#include "dynamics/reduced_loads.h"
#include "model/access.h"
#include "report/report_parts.h"
#include "report/report_stream.h"

namespace arkn {

void reduced_at(MODEL& m, ReportRun&, int pos, ReportStream& out) {
  print_reduced(m.dinam.pr_n_i, pos, pos_count(m), m.units, out);
}

void dynamics_finish(MODEL& m, ReportRun&, ReportStream& out) {
  // The vectors still hold the last position, as the indicators need.
  indicators(m.dinam.dinam_2, pos_count(m), m.vectors);
  print_indicators(m.dinam, m.units, out);
}

// The point masses of the position go to the report, its common centre to a
// table of its own that follows them all. The printing walk already sets the
// total mass and the common centre, so the computing-only walk over the same
// solved position would give the same values again: it is left out, which
// halves the cost of the section.
void mass_centres_at(MODEL& m, ReportRun& run, int pos, ReportStream& out) {
  mass_centres(m, 0, pos, &out);
  print_mass_centre(m.dinam, m.space_mode, pos, pos_count(m), m.units, run.centre_rows);
}

void mass_centres_finish(MODEL&, ReportRun& run, ReportStream& out) {
  out.write(run.centre_rows.text);
}

}  // namespace arkn
