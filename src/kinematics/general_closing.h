#pragma once
// The general closing: a contour whose contour functions no closed-form
// module covers (the spatial combinations other than L A B of one vector and
// L of three vectors, and every planar set that recognition leaves without a
// module) is closed by Newton's method on its closure Σ L·u = 0, 2 equations
// planar and 3 spatial, with the columns the exact derivatives solve with.
//
// A cycle follows the assembly it started on: each position starts from the
// previous one, predicted forward with the functions' rates, and is corrected.
// Where the functions are those of module 3 (a length and another vector's
// angle) or module 4 (two angles), the contour's variant picks the assembly
// as it does for the module, at the first position, after an open one and
// where variants 3 and 4 change branch.
#include <array>
#include <cstdint>
#include <string_view>

#include "kinematics/exact_derivatives.h"
#include "model/contur.h"
#include "model/limits.h"

namespace arkn {

// Why a contour's functions cannot be closed: the parameters they name cannot
// move the closure independently.
enum class Dependence : std::int8_t {
  none,          // independent: the general closing applies
  too_few,       // fewer functions than equations (2 planar, 3 spatial)
  repeated,      // one parameter of one vector named twice
  not_listed,    // a function's vector is not in the contour
  planar_b,      // a B in a planar model, whose closure has no B
  drives_links,  // a function drives link chains of the contour's vectors
};

// The reason in code page 866, to follow the undefined-module message; empty
// for Dependence::none. The text lives as long as the program.
std::string_view dependence_text(Dependence why);

// How one position of the general closing ended.
enum class GeneralResult : std::int8_t {
  closed,         // |closure| ≤ 1e-13 of the contour's size
  not_converged,  // no convergence within the iteration bound: previous values kept
  singular,       // a singular matrix stopped the iteration: previous values kept
};

// The assembly rule a contour's variant sets for the general closing.
enum class BranchRule : std::int8_t {
  none,          // no rule: the cycle only follows the assembly it starts on
  length_angle,  // L of S and A of T: variant 1 points T against S
  two_angles,    // A of F and A of G: variant 1 turns G clockwise from F
};

// A contour as the general closing works it, prepared once for a cycle.
// Pointers are into the table the plan was made from; only the first n
// functions and n_carrier, n_fixed entries are valid.
struct GeneralPlan {
  struct Unknown {
    int vec;       // vector number
    int par;       // parameter code 0..2
    Vector* rec;   // its record
    double start;  // its value when the plan was made: where a cycle starts
  };
  struct Carrier {
    Vector* rec;       // a listed vector that carries functions
    int vec;           // its number
    int count;         // how often the list names it
    std::uint8_t fns;  // bit i set: function i is one of its parameters
    std::array<std::int8_t, 3> fn_of;  // by code L, A, B: the index of its function, or −1
  };
  std::array<Unknown, 3> fn{};
  int n = 0;                                         // 2 planar, 3 spatial
  bool spatial = false;
  std::array<Carrier, 3> carrier{};                  // vectors with functions, in list order
  int n_carrier = 0;
  std::array<const Vector*, kMaxContVec> fixed{};    // the other listed vectors, repeats included
  int n_fixed = 0;
  BranchRule rule = BranchRule::none;
  std::array<int, 2> branch_fn{};                    // S, T or F, G: indices into fn
  Dependence why = Dependence::too_few;              // none when the plan can be solved
};

// Plans the general closing of a contour's list for its functions (the first
// 2 planar or 3 spatial present slots of `fn`, an empty first slot dropped as
// the driver does). `why` tells whether, and why not, it can be solved.
GeneralPlan plan_general(int space_mode, VecList list, const Functions& fn, Vectors vectors);

// What one position asks of the general closing.
struct GeneralStep {
  bool restart = false;  // the first position of a cycle: start from the plan's start values
  bool predict = false;  // predict from the previous position with the functions' rates
  double dt = 0;         // seconds from the previous position, for the prediction
  bool exact_rates = false;  // the rates are exact, accelerations included: predict to second order
  bool select = false;   // let the variant pick the assembly here
  int variant = 1;       // the effective variant: 1 the first assembly, else the second
};

// Closes the contour at the current values of its other vectors. Closed: the
// functions hold the solution, angles in −π..π, and close.open is 0. Otherwise
// the functions keep the values they had (the plan's start values on a
// restart) and `close` reports the contour open at the carrier vector whose
// length change best closes the gap, by that change. Allocates nothing; the
// work is bounded by a fixed number of closure evaluations.
GeneralResult general_close(const GeneralPlan& plan, const GeneralStep& step, Close_Contur& close);

}  // namespace arkn
