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

// Sections 8 to 15 go through the positions. Each writes its part of a
// solved position (`at`), after the reduced loads of the position when a
// section needs them, and some write once more after the last (`finish`).

// Section 8: the contour tables of parameters, coordinates and reactions.
bool position_tables_chosen(const Prn_op& p);
void position_tables_at(MODEL& model, ReportRun& run, int pos, ReportStream& out);

// Sections 9, 11, 12: reduced loads, dynamic indicators, centres of mass.
void reduced_at(MODEL& model, ReportRun& run, int pos, ReportStream& out);
void dynamics_finish(MODEL& model, ReportRun& run, ReportStream& out);
void mass_centres_at(MODEL& model, ReportRun& run, int pos, ReportStream& out);
void mass_centres_finish(MODEL& model, ReportRun& run, ReportStream& out);

// Sections 10, 13, 14, 15: increments, dependencies, sums, angles.
void increments_at(MODEL& model, ReportRun& run, int pos, ReportStream& out);
void deps_at(MODEL& model, ReportRun& run, int pos, ReportStream& out);
void sums_at(MODEL& model, ReportRun& run, int pos, ReportStream& out);
void angles_at(MODEL& model, ReportRun& run, int pos, ReportStream& out);

}  // namespace arkn
