#pragma once
// A planar module that finds the exact rates of its two functions in the same
// pass as their positions. The others' directions, looked up once for the
// sum the module closes, also give their velocity and acceleration terms,
// and the module hands over the directions of its own vectors, so nothing is
// looked up twice and no list is walked again. The numbers are those of the
// module followed by exact_derivatives, but for the order in which the
// terms are summed (the last bit).
#include <array>

#include "kinematics/exact_derivatives.h"
#include "kinematics/vector_table.h"
#include "model/contur.h"

namespace arkn {

struct ContourPlan;

// Whether a planar module solves its functions' rates itself, decided once
// for a cycle: modules 1–4 without link chains, whose two derivative
// functions are the two parameters the module writes, on own vectors listed
// once each.
struct OwnRates {
  // Closes the contour and stores the velocities and accelerations of its
  // functions. Returns kWritten, or kSkipped when the system is singular:
  // the rates then keep their previous values, as with exact_derivatives.
  // Writes `close` as the module does. Null when the module cannot.
  using Pass = int (*)(const ContourPlan& p, int variant, Close_Contur& close);
  Pass pass = nullptr;
  // The functions in the order of the module's own vectors (S, T; F, G;
  // U1, U2; U's length, then its angle).
  std::array<DerivPlan::Slot, 2> fn{};

  bool on() const { return pass != nullptr; }
};

// The contour's OwnRates from its plan (module, own vectors, links, derivatives).
OwnRates plan_own_rates(const ContourPlan& p);

}  // namespace arkn
