#pragma once
// Report options: destinations and the sections chosen, kept with the model.
#include <array>
#include <cstdint>

#include "model/text.h"

namespace arkn {

struct Prn_op {
  Text<42, 34> report_file{"kinem.rep"};  // report file name, blank-padded
  std::int16_t to_printer = 0;        // "на печать"
  std::int16_t to_panel = 0;          // "на панель"
  std::int16_t to_file = 0;           // "в файл"
  std::int16_t reserved48 = 1;
  std::int16_t positions_sel = 0;     // 0 all positions, 1 selected (stored only)
  std::int16_t vectors_sel = 0;       // 0 all vectors, 1 selected (stored only)
  std::array<std::int16_t, 2> reserved54{};
  std::int16_t s_model = 0;           // section: model parameters (header)
  std::int16_t s_args = 0;            // section: model arguments
  std::int16_t s_param_formula = 0;   // section: parametric formula
  std::int16_t s_calc_formula = 0;    // section: calculation formula
  std::int16_t s_params = 0;          // section: vector parameters
  std::int16_t s_coords = 0;          // section: vector coordinates
  std::int16_t s_speeds = 0;          // section: velocities
  std::int16_t s_accels = 0;          // section: accelerations
  std::int16_t s_angles = 0;          // section: angles between vectors
  std::int16_t s_deps = 0;            // section: parameter dependencies
  std::int16_t s_sums = 0;            // section: parameter sums
  std::int16_t s_increments = 0;      // section: increments and derivatives
  std::int16_t s_masses = 0;          // section: mass characteristics
  std::int16_t s_forces = 0;          // section: forces
  std::int16_t s_moments = 0;         // section: moments
  std::int16_t s_reduced = 0;         // section: reduced loads and inertia
  std::int16_t s_mass_centres = 0;    // section: centre of mass coordinates
  std::int16_t s_dynamics = 0;        // section: dynamic indicators
  std::int16_t s_reactions = 0;       // section: reactions in the kinematic pairs
  std::int16_t to_dxf = 0;            // also export the model to DXF
};

template <class V>
void visit(V& v, Prn_op& r) {
  v("report_file", r.report_file);
  v("to_printer", r.to_printer);
  v("to_panel", r.to_panel);
  v("to_file", r.to_file);
  v("reserved48", r.reserved48);
  v("positions_sel", r.positions_sel);
  v("vectors_sel", r.vectors_sel);
  v("reserved54", r.reserved54);
  v("s_model", r.s_model);
  v("s_args", r.s_args);
  v("s_param_formula", r.s_param_formula);
  v("s_calc_formula", r.s_calc_formula);
  v("s_params", r.s_params);
  v("s_coords", r.s_coords);
  v("s_speeds", r.s_speeds);
  v("s_accels", r.s_accels);
  v("s_angles", r.s_angles);
  v("s_deps", r.s_deps);
  v("s_sums", r.s_sums);
  v("s_increments", r.s_increments);
  v("s_masses", r.s_masses);
  v("s_forces", r.s_forces);
  v("s_moments", r.s_moments);
  v("s_reduced", r.s_reduced);
  v("s_mass_centres", r.s_mass_centres);
  v("s_dynamics", r.s_dynamics);
  v("s_reactions", r.s_reactions);
  v("to_dxf", r.to_dxf);
}

}  // namespace arkn
