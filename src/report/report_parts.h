#pragma once
// The sections of the report body, each written only when its flag is set;
// write_report_body calls them in order.
#include "model/model.h"
#include "report/report_run.h"

namespace arkn {

class ReportStream;

// The time of the positions is always shown in seconds.
inline constexpr const char* kTimeUnitUtf8 = "сек";

// Section 1: file, author, theme and the counts of the model.
void print_header(const MODEL& model, ReportStream& out);

// Section 2: the value list of every argument and of the time.
void print_arguments(const MODEL& model, ReportStream& out);

// Sections 5, 6, 7: mass characteristics of the used vectors, forces, moments.
void print_masses(const MODEL& model, ReportStream& out);
void print_forces(const MODEL& model, ReportStream& out);
void print_moments(const MODEL& model, ReportStream& out);

// Section 8: per position, the contour tables of parameters, coordinates and
// reactions that are chosen.
void print_position_tables(MODEL& model, ReportRun& run, ReportStream& out);

// Sections 9, 11, 12: reduced loads, dynamic indicators, centres of mass.
void print_reduced_section(MODEL& model, ReportRun& run, ReportStream& out);
void print_dynamics_section(MODEL& model, ReportRun& run, ReportStream& out);
void print_mass_centres_section(MODEL& model, ReportRun& run, ReportStream& out);

// Sections 10, 13, 14, 15: increments, dependencies, sums, angles.
void print_increments_section(MODEL& model, ReportRun& run, ReportStream& out);
void print_deps_section(MODEL& model, ReportRun& run, ReportStream& out);
void print_sums_section(MODEL& model, ReportRun& run, ReportStream& out);
void print_angles_section(MODEL& model, ReportRun& run, ReportStream& out);

}  // namespace arkn
