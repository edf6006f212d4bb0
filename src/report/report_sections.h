#pragma once
// The sections of the report by name, as the options of the batch tool give
// them, with the flag of each in the report options.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "report/prn_op.h"

namespace arkn {

struct ReportSection {
  const char* name;           // the flag's name without its "s_" prefix
  std::int16_t Prn_op::*flag; // the flag in the report options
};

// Every section, in the order of the output dialog's fields.
inline constexpr std::array<ReportSection, 19> kReportSections = {{
    {"model", &Prn_op::s_model},
    {"args", &Prn_op::s_args},
    {"param_formula", &Prn_op::s_param_formula},
    {"calc_formula", &Prn_op::s_calc_formula},
    {"params", &Prn_op::s_params},
    {"speeds", &Prn_op::s_speeds},
    {"accels", &Prn_op::s_accels},
    {"sums", &Prn_op::s_sums},
    {"coords", &Prn_op::s_coords},
    {"deps", &Prn_op::s_deps},
    {"increments", &Prn_op::s_increments},
    {"masses", &Prn_op::s_masses},
    {"forces", &Prn_op::s_forces},
    {"moments", &Prn_op::s_moments},
    {"reduced", &Prn_op::s_reduced},
    {"dynamics", &Prn_op::s_dynamics},
    {"reactions", &Prn_op::s_reactions},
    {"angles", &Prn_op::s_angles},
    {"mass_centres", &Prn_op::s_mass_centres},
}};

// Chooses exactly the sections of a comma-separated list of names, or all of
// them for "all"; the destinations are left as they are. Returns false, with
// the options unchanged and the offending name in `error`, for an unknown or
// empty name.
bool select_sections(Prn_op& options, std::string_view list, std::string& error);

}  // namespace arkn
