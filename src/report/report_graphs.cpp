// Sections 10, 13, 14 and 15 of the report: the increments table and the
// tables of the graph families.
#include "graphs/graph_tables.h"
#include "kinematics/increments.h"
#include "model/access.h"
#include "report/report_parts.h"
#include "report/report_stream.h"

namespace arkn {

// The row accumulator run.increments belongs to the run, not to this call, so what one position
// leaves there is still present at the next.
void increments_at(MODEL& m, ReportRun& run, int pos, ReportStream& out) {
  const int n = pos_count(m);
  // Time at the last position, whatever pos is: with n = 5 it reads value[4], so n must be at
  // least 1.
  const double t = m.time_arg.value[n - 1];
  increments_row(m.z_v, pos, n, t, m.units, m.vectors, run.increments, out);
}

// Takes nothing from the run: the table depends only on the model as it stands at pos.
void deps_at(MODEL& m, ReportRun&, int pos, ReportStream& out) {
  print_dependencies(m.zav, m.space_mode, pos, pos_count(m), m.units, m.vectors, out);
}

void sums_at(MODEL& m, ReportRun&, int pos, ReportStream& out) {
  print_sums(m.sum_par, m.space_mode, pos, pos_count(m), m.units, m.vectors, out);
}

void angles_at(MODEL& m, ReportRun&, int pos, ReportStream& out) {
  print_angles(m.angle, m.space_mode, pos, pos_count(m), m.units, m.vectors, out);
}

}  // namespace arkn
