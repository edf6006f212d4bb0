// Sections 10, 13, 14 and 15 of the report: the increments table and the
// tables of the graph families, each over all positions.
#include "report/report_parts.h"
#include "report/report_stream.h"

namespace arkn {

void print_increments_section(MODEL&, ReportRun&, ReportStream&) {
  // TODO(report): increments_row per position once it is on main.
}

void print_deps_section(MODEL&, ReportRun&, ReportStream&) {
  // TODO(report): print_dependencies per position once it is on main.
}

void print_sums_section(MODEL&, ReportRun&, ReportStream&) {
  // TODO(report): print_sums per position once it is on main.
}

void print_angles_section(MODEL&, ReportRun&, ReportStream&) {
  // TODO(report): print_angles per position once it is on main.
}

}  // namespace arkn
