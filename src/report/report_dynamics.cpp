// Sections 9, 11 and 12 of the report: reduced loads, dynamic indicators and
// the centres of mass, each over all positions.
#include "report/report_parts.h"
#include "report/report_stream.h"

namespace arkn {

void print_reduced_section(MODEL&, ReportRun&, ReportStream&) {
  // TODO(report): reduce_loads and print_reduced per position once they are on main.
}

void print_dynamics_section(MODEL&, ReportRun&, ReportStream&) {
  // TODO(report): reduce_loads per position, then indicators and print_indicators.
}

void print_mass_centres_section(MODEL&, ReportRun&, ReportStream&) {
  // TODO(report): the two passes of mass_centres and print_mass_centre.
}

}  // namespace arkn
