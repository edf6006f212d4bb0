/*
 * Turns the unit choices kept in an ED_IZM into a label and a display factor. Each row of a fixed
 * table ties one Quantity to the ED_IZM member holding its choice, with three labels and three
 * factors. unit_name and unit_factor look the choice up through the same range check, so label and
 * factor come from the same column.
 */
#pragma once
// Stand-in for model/units.h until the units land on main: the same names and
// signatures, so switching is one include line. Removed then.
#include <array>
#include <string>

#include "model/cp866.h"
#include "model/ed_izm.h"

namespace arkn {

enum Quantity : int {
  kLength = 0,
  kAngle,
  kMass,
  kForce,
  kInertia,
  kMoment,
  kLinVel,
  kAngVel,
  kLinAcc,
  kAngAcc,
  kQuantityCount
};

namespace units_standin {

struct Row {
  std::int16_t ED_IZM::*choice;
  std::array<const char*, 3> labels;
  std::array<double, 3> factors;
};

inline const std::array<Row, kQuantityCount>& rows() {
  // Indexed by Quantity, so the rows must stay in the order of the enum.
  static const std::array<Row, kQuantityCount> t{{
      {&ED_IZM::u_len, {"мм", "см", "м "}, {1000, 100, 1}},
      {&ED_IZM::u_ang, {"гpад", "гpд ", "pад "}, {57.29577951308232, 63.66197723675813, 1}},
      {&ED_IZM::u_mass, {"г ", "кг", "т "}, {1000, 1, 0.001}},
      {&ED_IZM::u_force, {"дин", "кг ", "H  "}, {9.81, 9.81, 1}},
      {&ED_IZM::u_inertia, {"г∙см∙см ", "кг∙см∙см", "кг∙м∙м  "}, {10000000, 10000, 1}},
      {&ED_IZM::u_moment, {"дин∙мм", "кг∙cм ", "Н∙м   "}, {9810, 981, 1}},
      {&ED_IZM::u_lvel, {"мм/c", "см/c", "м/c "}, {1000, 100, 1}},
      {&ED_IZM::u_avel, {"гpад/c", "гpд/c ", "pад/c "}, {57.29577951308232, 63.66197723675813, 1}},
      {&ED_IZM::u_lacc, {"мм/(c∙c)", "см/(c∙c)", "м/(c∙c) "}, {1000, 100, 1}},
      {&ED_IZM::u_aacc, {"гpад/(c∙c)", "гpд/(c∙c) ", "pад/(c∙c) "},
       {57.29577951308232, 63.66197723675813, 1}},
  }};
  return t;
}

inline int choice(const ED_IZM& u, Quantity q) {
  int c = u.*rows()[q].choice;
  return (c >= 0 && c <= 2) ? c : -1;
}

}  // namespace units_standin

inline const char* unit_name(const ED_IZM& u, Quantity q) {
  // One buffer per quantity: a returned pointer holds its text only until the next call for the
  // same quantity.
  static std::array<std::string, kQuantityCount> buf;
  int c = units_standin::choice(u, q);
  // A choice outside 0..2 gives blanks as wide as the first label.
  buf[q] = c < 0 ? std::string(cp866(units_standin::rows()[q].labels[0]).size(), ' ')
                 : cp866(units_standin::rows()[q].labels[c]);
  return buf[q].c_str();
}

// A length of 0.25 with choice 0 is shown as 0.25 * 1000 = 250; a bad choice gives 0, which
// callers must not divide by.
inline double unit_factor(const ED_IZM& u, Quantity q) {
  int c = units_standin::choice(u, q);
  return c < 0 ? 0.0 : units_standin::rows()[q].factors[c];
}

}  // namespace arkn
