#pragma once
// Temporary stand-in for model/units.h until that header is on main: the same
// declarations, with only the quantities the graph and increments tables use.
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

namespace standin {

struct UnitChoice {
  const char* name;
  double factor;
};

// The choice of quantity q in the record and its three units; nullptr for a
// quantity this stand-in lacks.
inline const std::array<UnitChoice, 3>* choices(const ED_IZM& u, Quantity q, int& choice) {
  static const std::array<UnitChoice, 3> len{{{"мм", 1000}, {"см", 100}, {"м ", 1}}};
  static const std::array<UnitChoice, 3> ang{
      {{"гpад", 57.29577951308232}, {"гpд ", 63.66197723675813}, {"pад ", 1}}};
  static const std::array<UnitChoice, 3> lvel{{{"мм/c", 1000}, {"см/c", 100}, {"м/c ", 1}}};
  static const std::array<UnitChoice, 3> avel{
      {{"гpад/c", 57.29577951308232}, {"гpд/c ", 63.66197723675813}, {"pад/c ", 1}}};
  static const std::array<UnitChoice, 3> lacc{
      {{"мм/(c∙c)", 1000}, {"см/(c∙c)", 100}, {"м/(c∙c) ", 1}}};
  static const std::array<UnitChoice, 3> aacc{
      {{"гpад/(c∙c)", 57.29577951308232}, {"гpд/(c∙c) ", 63.66197723675813}, {"pад/(c∙c) ", 1}}};
  switch (q) {
    case kLength: choice = u.u_len; return &len;
    case kAngle: choice = u.u_ang; return &ang;
    case kLinVel: choice = u.u_lvel; return &lvel;
    case kAngVel: choice = u.u_avel; return &avel;
    case kLinAcc: choice = u.u_lacc; return &lacc;
    case kAngAcc: choice = u.u_aacc; return &aacc;
    default: return nullptr;
  }
}

}  // namespace standin

// Display factor of the chosen unit; 0 for a choice outside 0..2.
inline double unit_factor(const ED_IZM& u, Quantity q) {
  int c = -1;
  const auto* t = standin::choices(u, q, c);
  return (t && c >= 0 && c <= 2) ? (*t)[static_cast<std::size_t>(c)].factor : 0.0;
}

// Label of the chosen unit in code page 866, one buffer per quantity.
inline const char* unit_name(const ED_IZM& u, Quantity q) {
  static std::array<std::string, kQuantityCount> buf;
  int c = -1;
  const auto* t = standin::choices(u, q, c);
  std::string& b = buf[static_cast<std::size_t>(q)];
  b = (t && c >= 0 && c <= 2) ? cp866((*t)[static_cast<std::size_t>(c)].name) : "    ";
  return b.c_str();
}

}  // namespace arkn
