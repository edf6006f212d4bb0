#pragma once
// What every position of a cycle shares: the parts of the solve that depend
// only on the model's structure (the solving order, each contour's list,
// module and unknowns, the links of its vectors, the arguments in use), worked
// out once before the first position instead of at each of them.
#include <array>
#include <cstdint>
#include <span>

#include "kinematics/closing_rates.h"
#include "kinematics/exact_derivatives.h"
#include "kinematics/general_closing.h"
#include "kinematics/link_prepass.h"
#include "model/access.h"
#include "model/model.h"

namespace arkn {

// The closing operation that solves a contour at every position.
enum class Closing : std::int8_t {
  none,           // module 0, or one whose vectors are not user vectors: nothing is solved
  close_vector,   // module 1
  two_lengths,    // module 2
  length_angle,   // module 3
  two_angles,     // module 4
  spatial_close,  // module 11, spatial models only
  three_lengths,  // module 21, spatial models only
  general,        // no closed-form module, independent functions: Newton's method
  undefined,      // no module and dependent functions: reported at every position
};

// One contour as every position solves it. Only the first n_list entries of
// `list` are valid.
struct ContourPlan {
  int index = 0;                                 // contour record 0..5
  std::array<std::int16_t, kMaxContVec> list;    // its user vectors in contour order
  int n_list = 0;
  Closing closing = Closing::none;
  std::array<int, 3> vec{};                      // the module's functions: vector numbers,
  std::array<int, 3> par{};                      // parameter codes; an empty first slot dropped
  std::array<Vector*, 2> own{};                  // a planar module's own vectors:
                                                 // U; U1, U2; S, T; F, G; module
                                                 // 11's U
  std::array<int, 2> own_vec{};                  // their numbers
  std::array<const Vector*, 2> watch{};          // the vectors whose directions tell the two
  int n_watch = 0;                               // assemblies apart: F, G; T alone; or none
  bool variants = false;                         // the assembly depends on the variant
  std::array<const Vector*, kMaxContVec> other;  // the listed vectors but its own, in list order
  int n_other = 0;
  LinkPlan links;                                // the link chains of its vectors
  ContourFunctions numeric;                      // the functions the backward differences follow
  DerivPlan derivs;                              // the functions of the exact derivatives
  OwnRates rates;                                // whether the module solves their rates itself
  GeneralPlan general;                           // for `general`; for `undefined`, its `why`

  VecList span() const { return {list.data(), static_cast<std::size_t>(n_list)}; }
  std::span<const Vector* const> others() const {
    return {other.data(), static_cast<std::size_t>(n_other)};
  }
};

// A model argument in use that drives a user vector.
struct ArgPlan {
  const Arg* arg;  // its values per position
  Vector* v;       // the driven vector
  int par;         // the parameter code, 0..8
};

// The arguments in their order and the contours in solving order. A plan
// holds pointers into the model it was made for and is good while that
// model's structure stays as it was.
struct CyclePlan {
  std::array<ArgPlan, kMaxArg> arg;
  int n_arg = 0;
  std::array<ContourPlan, kMaxContur> contour;
  int n = 0;
  // The vector records a position's solve can write, each once: the driven
  // vectors, the listed vectors and the unknowns of every contour; -1 when
  // some contour has links, whose followers may be any vector: then all.
  std::array<std::int16_t, kVecRecords> written;
  int n_written = -1;
};

// The model arguments in use.
inline std::span<const Arg> args_in_use(const MODEL& m) {
  return {m.args.data(), static_cast<std::size_t>(arg_count(m))};
}

// Plans the arguments in use and every contour of the model's solving order.
void plan_cycle(MODEL& model, CyclePlan& plan);

}  // namespace arkn
