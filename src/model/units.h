#pragma once
// Display units: the label and the factor of every quantity, and its precision.
//
// Values are stored in metres, radians, seconds, kilograms and newtons; a shown
// value is the stored one times unit_factor, an entered one is divided by it.
#include <optional>

#include "model/ed_izm.h"

namespace arkn {

// The quantities that have a unit choice, in the order of the ED_IZM fields.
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

// The code page 866 label of the chosen unit, trailing blanks included. Every
// quantity has its own storage, so several labels can go into one printf. A
// choice outside 0..2 gives blanks of the label's width.
const char* unit_name(const ED_IZM& units, Quantity q);

// The display factor of the chosen unit; 0 for a choice outside 0..2.
double unit_factor(const ED_IZM& units, Quantity q);

// The quantity of a vector parameter code 0..8 (L A B V Q dB W E ddB), or none.
std::optional<Quantity> par_quantity(int par_code);

// Significant digits and digits after the point for a quantity, clamped to 1..50.
int sig_digits(const ED_IZM& units, Quantity q);
int frac_digits(const ED_IZM& units, Quantity q);

}  // namespace arkn
