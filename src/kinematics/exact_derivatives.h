#pragma once
// Exact first and second time derivatives of a contour's functions.
//
// The closure Σ L·e(A, B) = 0 differentiated once and twice is linear in the
// rates of the contour functions, with one coefficient matrix for both passes;
// every other rate (arguments, earlier contours, links) goes to the right side.
#include <array>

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

// Up to this many listed vectors are worked in one pass; a longer list is
// worked in slices.
inline constexpr int kDerivSlice = 16;

// A contour's functions and listed vectors as both passes use them, prepared
// once for all the positions of a cycle: the choice of F1, F2 (F3) depends only
// on the contour, not on the positions. Pointers are into the table the plan
// was made for; only the first n_fn slots and n_entry entries are valid.
struct DerivPlan {
  struct Slot {
    int vec;      // vector number of the function
    int par;      // its parameter code 0..2
    Vector* rec;  // its record
  };
  struct Entry {
    const Vector* x;  // a listed vector present in the table
    bool l, a, b;     // its length, its angle A, its angle B is a function
  };
  std::array<Slot, 3> fn{};              // F1, F2 (F3) in slot order
  int n_fn = 0;                          // fewer than 2: nothing to solve
  bool short_planar = false;             // the planar scheme over `entry` in one pass
  bool short_spatial = false;            // the spatial scheme over `entry`, each frame once
  std::array<Entry, kDerivSlice> entry;  // the listed vectors, for a short scheme
  int n_entry = 0;
  std::array<int, 2> at{-1, -1};         // planar: F1's, F2's vector among the entries that
                                         // carry a function; −1 when not listed
  std::array<int, 3> in_list{-1, -1, -1};  // spatial: F1's, F2's, F3's vector among the
                                           // entries; −1 when not listed
};

// Chooses the functions by the rules of exact_derivatives and, for a contour
// of at most kDerivSlice vectors, marks which listed vectors carry one.
DerivPlan plan_derivatives(int space_mode, VecList list, const Functions& fn, Vectors vectors);

// exact_derivatives with the functions chosen beforehand; `list` and `vectors`
// must be those the plan was made from.
int exact_derivatives(const DerivPlan& plan, VecList list, Vectors vectors);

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

// linked_derivatives with the functions chosen beforehand.
int linked_derivatives(const DerivPlan& plan, VecList list, Vectors vectors,
                       const LinkedRates& follow);

}  // namespace arkn
