#pragma once
// Exact first and second time derivatives of a contour's functions.
//
// The closure Σ L·e(A, B) = 0 differentiated once and twice is linear in the
// rates of the contour functions, with one coefficient matrix for both passes;
// every other rate (arguments, earlier contours, links) goes to the right side.
#include "kinematics/vector_table.h"

namespace arkn {

// The contour functions as the contour stores them: vector and parameter code
// (0 L, 1 A, 2 B; 3 or anything else = empty slot).
struct Functions {
  int vec[3] = {0, 0, 0};
  int par[3] = {kNoPar, kNoPar, kNoPar};
};

// Solves the velocity and acceleration passes at the current positions of the
// listed vectors and stores vel and acc of the functions. The first two present
// slots are F1 and F2; with space_mode 1 and all three present the spatial
// scheme is used, otherwise the planar one. Returns kSkipped, writing nothing,
// with fewer than two functions or a singular matrix (|det| ≤ 1e-9 planar,
// ≤ 1e-7 spatial): the derivatives then keep their previous values.
int exact_derivatives(int space_mode, VecList list, const Functions& fn, Vectors vectors);

}  // namespace arkn

namespace arkn {

// Re-evaluates the parameters that follow the contour functions through links
// (apply_chain over the chains they drive).
struct LinkedRates {
  void (*apply)(void* user) = nullptr;
  void* user = nullptr;
};

// As exact_derivatives, for a contour whose functions drive link chains: the
// rates of the followers are linear in the functions' rates, so each column is
// the closure's response to a unit rate of one function with `follow` carrying
// it through the links. Leaves the followers consistent with the result; when
// singular, the functions keep their previous rates.
int linked_derivatives(int space_mode, VecList list, const Functions& fn, Vectors vectors,
                       const LinkedRates& follow);

}  // namespace arkn
