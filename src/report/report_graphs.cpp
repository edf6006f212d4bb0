// Sections 10, 13, 14 and 15 of the report: the increments table and the
// tables of the graph families, each over all positions.
#include "graphs/graph_tables.h"
#include "kinematics/increments.h"
#include "model/access.h"
#include "report/report_parts.h"
#include "report/report_stream.h"

namespace arkn {

void print_increments_section(MODEL& m, ReportRun& run, ReportStream& out) {
  const int n = pos_count(m);
  const double t = m.time_arg.value[n - 1];
  each_position(m, run, [&](int pos) {
    increments_row(m.z_v, pos, n, t, m.units, m.vectors, run.increments, out);
  });
}

void print_deps_section(MODEL& m, ReportRun& run, ReportStream& out) {
  each_position(m, run, [&](int pos) {
    print_dependencies(m.zav, m.space_mode, pos, pos_count(m), m.units, m.vectors, out);
  });
}

void print_sums_section(MODEL& m, ReportRun& run, ReportStream& out) {
  each_position(m, run, [&](int pos) {
    print_sums(m.sum_par, m.space_mode, pos, pos_count(m), m.units, m.vectors, out);
  });
}

void print_angles_section(MODEL& m, ReportRun& run, ReportStream& out) {
  each_position(m, run, [&](int pos) {
    print_angles(m.angle, m.space_mode, pos, pos_count(m), m.units, m.vectors, out);
  });
}

}  // namespace arkn
