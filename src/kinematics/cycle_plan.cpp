#include "kinematics/cycle_plan.h"

#include "model/access.h"

namespace arkn {
namespace {

// Module codes the driver can solve.
enum Module : int {
  kModNone = 0,
  kModCloseVector = 1,
  kModTwoLengths = 2,
  kModLengthAngle = 3,
  kModTwoAngles = 4,
  kModSpatialClose = 11,   // L, A, B of one vector
  kModThreeLengths = 21,   // L of three vectors
};

// The contour's vector list without the numbers that are not user vectors.
void clean_list(const CONTUR& c, ContourPlan& p) {
  p.n_list = 0;
  for (int i = 0; i < vec_count(c); ++i)
    if (valid_vec(c.vec[i])) p.list[p.n_list++] = c.vec[i];
}

// The module's functions: the unknown slots with the empty first slot dropped
// and an empty second slot filled from the third.
void module_args(const CONTUR& c, ContourPlan& p) {
  p.vec = {c.unk_vec[0], c.unk_vec[1], c.unk_vec[2]};
  p.par = {c.unk_par[0], c.unk_par[1], c.unk_par[2]};
  auto move = [&](int to, int from) {
    p.vec[to] = p.vec[from];
    p.par[to] = p.par[from];
  };
  if (p.par[0] == kNoPar) move(0, 1), move(1, 2), p.par[2] = kNoPar;
  if (p.par[1] == kNoPar) move(1, 2), p.par[2] = kNoPar;
}

// The operation for the contour's module; `none` when its first n functions
// are not all user vectors.
Closing module_closing(const CONTUR& c, const ContourPlan& p, bool spatial) {
  auto need = [&](int n, Closing s) {
    for (int i = 0; i < n; ++i)
      if (!valid_vec(p.vec[i])) return Closing::none;
    return s;
  };
  switch (c.module) {
    case kModNone: return Closing::none;
    case kModCloseVector: return need(1, Closing::close_vector);
    case kModTwoLengths: return need(2, Closing::two_lengths);
    case kModLengthAngle: return need(2, Closing::length_angle);
    case kModTwoAngles: return need(2, Closing::two_angles);
    case kModSpatialClose: return spatial ? need(1, Closing::spatial_close) : Closing::undefined;
    case kModThreeLengths: return spatial ? need(3, Closing::three_lengths) : Closing::undefined;
    default: return Closing::undefined;
  }
}

// A planar module's own vectors (the ones its sum leaves out), module 11's
// closing vector, and the other listed vectors, resolved once. The own
// vectors are user vectors (module_closing checked), so they are inside the
// model's table.
void plan_module_vectors(MODEL& m, ContourPlan& p) {
  int own[2];
  switch (p.closing) {
    case Closing::close_vector:
    case Closing::spatial_close: own[0] = own[1] = p.vec[0]; break;
    case Closing::two_lengths:
    case Closing::two_angles: own[0] = p.vec[0], own[1] = p.vec[1]; break;
    case Closing::length_angle:
      // S has its length sought, T its angle; code1 = 0 says S is the first.
      own[0] = (p.par[0] == kParL) ? p.vec[0] : p.vec[1];
      own[1] = (p.par[0] == kParL) ? p.vec[1] : p.vec[0];
      break;
    default: return;
  }
  for (int k = 0; k < 2; ++k) {
    p.own_vec[k] = own[k];
    p.own[k] = &m.vectors[own[k]];
  }
  p.n_other = 0;
  for (std::int16_t v : p.span())
    if (v != own[0] && v != own[1]) p.other[p.n_other++] = &m.vectors[v];
}

// A contour with no closed-form module (code 0, or one this program has no
// module for) goes to the general closing when its functions are independent
// and drive no links; an undefined code with dependent functions stays
// undefined, its reason kept, and code 0 with them stays silent as before.
void plan_general_closing(MODEL& m, const CONTUR& c, ContourPlan& p) {
  const bool code0 = p.closing == Closing::none && c.module == kModNone;
  if (!code0 && p.closing != Closing::undefined) return;
  const Functions fn{{p.vec[0], p.vec[1], p.vec[2]}, {p.par[0], p.par[1], p.par[2]}};
  p.general = plan_general(m.space_mode, p.span(), fn, Vectors(m.vectors));
  if (p.general.why == Dependence::none && p.links.n_hit > 0)
    p.general.why = Dependence::drives_links;
  if (p.general.why != Dependence::none) return;
  p.closing = Closing::general;
  // The backward differences follow the functions the closing finds.
  p.numeric.n = 0;
  for (int i = 0; i < p.general.n; ++i)
    p.numeric.f[p.numeric.n++] = {static_cast<std::int16_t>(p.general.fn[i].vec),
                                  static_cast<std::int16_t>(p.general.fn[i].par)};
}

// The contour functions that have a record, in the order the differences use them.
ContourFunctions numeric_functions(const CONTUR& c, int space_mode) {
  const ContourFunctions all = contour_functions(c, space_mode);
  ContourFunctions fns;
  for (int i = 0; i < all.n; ++i)
    if (valid_vec(all.f[i].vec)) fns.f[fns.n++] = all.f[i];
  return fns;
}

// Plans contour record `index`.
void plan_contour(MODEL& m, int index, ContourPlan& p) {
  const CONTUR& c = m.conturs[index];
  Vectors vs(m.vectors);
  p.index = index;
  clean_list(c, p);
  module_args(c, p);
  p.closing = module_closing(c, p, m.space_mode == 1);
  plan_module_vectors(m, p);
  // The chains do not depend on the variant; 0 stands for any.
  const PrepassInput in{m.conturs[index], p.span(), m.space_mode, 0, args_in_use(m)};
  plan_links(in, vs, p.links);
  p.numeric = numeric_functions(c, m.space_mode);
  plan_general_closing(m, c, p);
  p.n_watch = p.closing == Closing::two_angles ? 2 : p.closing == Closing::length_angle ? 1 : 0;
  p.watch = {p.n_watch == 2 ? p.own[0] : p.own[1], p.n_watch == 2 ? p.own[1] : nullptr};
  p.variants = p.n_watch > 0 || (p.closing == Closing::general && p.general.rule != BranchRule::none);
  const Functions fn{{c.unk_vec[0], c.unk_vec[1], c.unk_vec[2]},
                     {c.unk_par[0], c.unk_par[1], c.unk_par[2]}};
  p.derivs = plan_derivatives(m.space_mode, p.span(), fn, vs);
  p.rates = plan_own_rates(p);
}

// The arguments in use; one of no user vector or of a code outside 0..8
// sets nothing and is left out.
void plan_arguments(MODEL& m, CyclePlan& plan) {
  plan.n_arg = 0;
  for (int i = 0; i < arg_count(m); ++i) {
    const Arg& a = m.args[i];
    Vector* v = vector_at(m.vectors, a.vec);
    if (v && valid_par_code(a.par)) plan.arg[plan.n_arg++] = {&a, v, a.par};
  }
}

// The vector records the planned solve writes, or n_written = -1 (all of
// them) when a contour has link chains.
void plan_written(const MODEL& m, CyclePlan& plan) {
  std::array<bool, kVecRecords> seen{};
  plan.n_written = 0;
  auto add = [&](int v) {
    if (v < 0 || v >= kVecRecords || seen[static_cast<std::size_t>(v)]) return;
    seen[static_cast<std::size_t>(v)] = true;
    plan.written[static_cast<std::size_t>(plan.n_written++)] = static_cast<std::int16_t>(v);
  };
  for (int i = 0; i < plan.n_arg; ++i) add(static_cast<int>(plan.arg[i].v - m.vectors.data()));
  for (int k = 0; k < plan.n; ++k) {
    const ContourPlan& p = plan.contour[k];
    if (p.links.n_chain > 0) {
      plan.n_written = -1;
      return;
    }
    for (std::int16_t v : p.span()) add(v);
    const CONTUR& c = m.conturs[p.index];
    for (int i = 0; i < 3; ++i) add(c.unk_vec[i]);
    for (int i = 0; i < p.general.n; ++i) add(p.general.fn[i].vec);
  }
}

}  // namespace

void plan_cycle(MODEL& m, CyclePlan& plan) {
  plan_arguments(m, plan);
  plan.n = 0;
  for (int k = 0; k < contur_count(m); ++k) {
    const int index = m.contur_order[k];
    if (index < 0 || index >= kMaxContur) continue;
    plan_contour(m, index, plan.contour[plan.n++]);
  }
  plan_written(m, plan);
}

}  // namespace arkn
