#include "model/units.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/cp866.h"

namespace arkn {
namespace {

struct UnitRow {
  std::int16_t ED_IZM::*choice;       // the field that holds the choice
  std::array<const char*, 3> labels;  // UTF-8; all three have one width
  std::array<double, 3> factors;      // display units per internal unit
  PrecisionQuantity precision;        // row of the precision table
};

// The unit table. Some labels mix Latin letters into Cyrillic words ("гpад",
// "мм/c", "H  "); they are kept as the screens and reports have always shown them.
const UnitRow kUnits[kQuantityCount] = {
    {&ED_IZM::u_len, {"мм", "см", "м "}, {1000, 100, 1}, kPrecLength},
    {&ED_IZM::u_ang, {"гpад", "гpд ", "pад "}, {57.29577951308232, 63.66197723675813, 1}, kPrecAngle},
    {&ED_IZM::u_mass, {"г ", "кг", "т "}, {1000, 1, 0.001}, kPrecMass},
    {&ED_IZM::u_force, {"дин", "кг ", "H  "}, {9.81, 9.81, 1}, kPrecForce},
    {&ED_IZM::u_inertia, {"г∙см∙см ", "кг∙см∙см", "кг∙м∙м  "}, {10000000, 10000, 1}, kPrecInertia},
    {&ED_IZM::u_moment, {"дин∙мм", "кг∙cм ", "Н∙м   "}, {9810, 981, 1}, kPrecMoment},
    {&ED_IZM::u_lvel, {"мм/c", "см/c", "м/c "}, {1000, 100, 1}, kPrecVelocity},
    {&ED_IZM::u_avel, {"гpад/c", "гpд/c ", "pад/c "}, {57.29577951308232, 63.66197723675813, 1},
     kPrecVelocity},
    {&ED_IZM::u_lacc, {"мм/(c∙c)", "см/(c∙c)", "м/(c∙c) "}, {1000, 100, 1}, kPrecAcceleration},
    {&ED_IZM::u_aacc, {"гpад/(c∙c)", "гpд/(c∙c) ", "pад/(c∙c) "},
     {57.29577951308232, 63.66197723675813, 1}, kPrecAcceleration},
};

// Labels in code page 866: three choices and the blanks shown for a bad choice.
using LabelSet = std::array<std::array<std::string, 4>, kQuantityCount>;

// The labels, converted once on first use.
const LabelSet& labels() {
  static const LabelSet set = [] {
    LabelSet s;
    for (int q = 0; q < kQuantityCount; ++q) {
      for (int c = 0; c < 3; ++c) s[q][c] = cp866(kUnits[q].labels[c]);
      s[q][3] = std::string(s[q][0].size(), ' ');
    }
    return s;
  }();
  return set;
}

// True for one of the ten quantities.
bool valid_quantity(Quantity q) { return q >= 0 && q < kQuantityCount; }

// The stored choice of q, or -1 when it is not 0..2.
int choice_of(const ED_IZM& units, Quantity q) {
  int c = units.*kUnits[q].choice;
  return (c >= 0 && c <= 2) ? c : -1;
}

// A precision clamped to the editor's range.
int clamp_digits(int d) { return std::clamp(d, 1, 50); }

}  // namespace

const char* unit_name(const ED_IZM& units, Quantity q) {
  if (!valid_quantity(q)) return "";
  int c = choice_of(units, q);
  return labels()[q][c < 0 ? 3 : c].c_str();
}

double unit_factor(const ED_IZM& units, Quantity q) {
  if (!valid_quantity(q)) return 0;
  int c = choice_of(units, q);
  return c < 0 ? 0 : kUnits[q].factors[c];
}

std::optional<Quantity> par_quantity(int par_code) {
  static constexpr Quantity kByCode[] = {kLength, kAngle,  kAngle,  kLinVel, kAngVel,
                                         kAngVel, kLinAcc, kAngAcc, kAngAcc};
  if (par_code < 0 || par_code >= static_cast<int>(std::size(kByCode))) return std::nullopt;
  return kByCode[par_code];
}

int sig_digits(const ED_IZM& units, Quantity q) {
  if (!valid_quantity(q)) return 1;
  return clamp_digits(units.sig_digits[kUnits[q].precision]);
}

int frac_digits(const ED_IZM& units, Quantity q) {
  if (!valid_quantity(q)) return 1;
  return clamp_digits(units.frac_digits[kUnits[q].precision]);
}

}  // namespace arkn
