#pragma once
// A closed-form module that finds the exact rates of its functions in the
// same pass as their positions: the planar modules 1–4 (two functions) and
// the spatial closing vector, module 11 (L, A and B of one vector). The
// others' directions, looked up once for the sum the module closes, also
// give their velocity and acceleration terms, and the module hands over the
// directions of its own vectors, so nothing is looked up twice and no list
// is walked again. The numbers are those of the module followed by
// exact_derivatives, but for the order in which the terms are summed (the
// last bit).
#include <array>

#include "kinematics/exact_derivatives.h"
#include "kinematics/vector_table.h"
#include "model/contur.h"

namespace arkn {

struct ContourPlan;

// Whether a module solves its functions' rates itself, decided once for a
// cycle: modules 1–4 and 11 whose functions drive no link chain (chains
// driven from outside the contour are evaluated before the pass), whose
// derivative functions are the parameters the module writes, on own vectors
// listed once each.
struct OwnRates {
  // Closes the contour and stores the velocities and accelerations of its
  // functions. Returns kWritten, or kSkipped when the system is singular:
  // the rates then keep their previous values, as with exact_derivatives.
  // Writes `close` as the module does. Null when the module cannot.
  using Pass = int (*)(const ContourPlan& p, int variant, Close_Contur& close);
  Pass pass = nullptr;
  // A planar module's functions in the order of its own vectors (S, T;
  // F, G; U1, U2; U's length, then its angle). Module 11 takes its three
  // in the order of the derivative plan.
  std::array<DerivPlan::Slot, 2> fn{};

  bool on() const { return pass != nullptr; }
};

// The contour's OwnRates from its plan (module, own vectors, links, derivatives).
OwnRates plan_own_rates(const ContourPlan& p);

}  // namespace arkn
