#include "kinematics/calc_driver.h"

#include <cmath>

#include "kinematics/closing_modules.h"
#include "kinematics/exact_derivatives.h"
#include "kinematics/link_prepass.h"
#include "kinematics/module_message.h"
#include "kinematics/spatial_closing.h"
#include "model/access.h"

namespace arkn {
namespace {

constexpr double kMinStep = 1e-8;       // |dt| below which nothing is differentiated
constexpr double kMinStartStep = 1e-7;  // |dt| needed for an argument's velocity at position 0
constexpr double kSameValue = 1e-9;     // relative change taken as no change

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

// How a module call ended.
enum class Solved { yes, nothing, undefined };

// The time step into position pos: back to the previous position, or at
// position 0 forward to position 1 (0 when there is no second position).
double time_step(const MODEL& m, int pos) {
  const auto& t = m.time_arg.value;
  if (pos > 0) return t[pos] - t[pos - 1];
  return pos_count(m) > 1 ? t[1] - t[0] : 0.0;
}

// Sets the driven parameter of every argument in use to its value at pos.
void set_arguments(MODEL& m, int pos, double dt) {
  for (int i = 0; i < arg_count(m); ++i) {
    const Arg& a = m.args[i];
    Vector* v = vector_at(m.vectors, a.vec);
    if (!v) continue;
    const int c = a.par;
    if (c >= kParL && c <= kParB) {
      if (pos == 0) {
        v->par[c] = a.value[0];
        if (std::abs(dt) >= kMinStartStep) v->vel[c] = (a.value[1] - a.value[0]) / dt;
        v->acc[c] = 0;
      } else {
        const double old = v->par[c];
        v->par[c] = a.value[pos];
        differentiate(v->par[c], old, v->vel[c], v->acc[c], dt);
      }
    } else if (c >= kParV && c <= kParDB) {
      v->vel[c - kParV] = a.value[pos];  // a velocity given directly
    } else if (c >= kParW && c <= kParDDB) {
      v->acc[c - kParW] = a.value[pos];
    }
  }
}

// The contour's vector list without the numbers that are not user vectors.
struct CleanList {
  std::array<std::int16_t, kMaxContVec> v{};
  int n = 0;
  VecList span() const { return {v.data(), static_cast<std::size_t>(n)}; }
};

CleanList clean_list(const CONTUR& c) {
  CleanList l;
  for (int i = 0; i < vec_count(c); ++i)
    if (valid_vec(c.vec[i])) l.v[l.n++] = c.vec[i];
  return l;
}

// The module's functions: the unknown slots with the empty first slot dropped
// and an empty second slot filled from the third.
struct ModuleArgs {
  int vec[3];
  int par[3];
};

ModuleArgs module_args(const CONTUR& c) {
  ModuleArgs a{{c.unk_vec[0], c.unk_vec[1], c.unk_vec[2]}, {c.unk_par[0], c.unk_par[1], c.unk_par[2]}};
  auto move = [&](int to, int from) {
    a.vec[to] = a.vec[from];
    a.par[to] = a.par[from];
  };
  if (a.par[0] == kNoPar) move(0, 1), move(1, 2), a.par[2] = kNoPar;
  if (a.par[1] == kNoPar) move(1, 2), a.par[2] = kNoPar;
  return a;
}

// Runs the contour's module on the model's vectors.
Solved run_module(MODEL& m, CONTUR& c, VecList list, int variant) {
  const ModuleArgs a = module_args(c);
  Vectors vs(m.vectors);
  auto ok = [&](int n) {
    for (int i = 0; i < n; ++i)
      if (!valid_vec(a.vec[i])) return false;
    return true;
  };
  switch (c.module) {
    case kModNone: return Solved::nothing;
    case kModCloseVector:
      if (!ok(1)) return Solved::nothing;
      close_vector(list, a.vec[0], vs);
      return Solved::yes;
    case kModTwoLengths:
      if (!ok(2)) return Solved::nothing;
      two_lengths(list, a.vec[0], a.vec[1], vs);
      return Solved::yes;
    case kModLengthAngle:
      if (!ok(2)) return Solved::nothing;
      length_angle(list, a.par[0], a.vec[0], a.par[1], a.vec[1], variant, vs, c.close);
      return Solved::yes;
    case kModTwoAngles:
      if (!ok(2)) return Solved::nothing;
      two_angles(list, a.vec[0], a.vec[1], variant, vs, c.close);
      return Solved::yes;
    case kModSpatialClose:
      if (m.space_mode != 1) return Solved::undefined;
      if (!ok(1)) return Solved::nothing;
      spatial_close_vector(list, a.vec[0], vs);
      return Solved::yes;
    case kModThreeLengths:
      if (m.space_mode != 1) return Solved::undefined;
      if (!ok(3)) return Solved::nothing;
      three_lengths(list, a.vec[0], a.vec[1], a.vec[2], vs);
      return Solved::yes;
    default: return Solved::undefined;
  }
}

// The values of the contour functions before the solve, for the backward
// differences.
struct Remembered {
  ContourFunctions fns;
  double x[3] = {0, 0, 0};
};

Remembered remember(const MODEL& m, const CONTUR& c) {
  Remembered r;
  const ContourFunctions all = contour_functions(c, m.space_mode);
  for (int i = 0; i < all.n; ++i) {
    const Vector* v = vector_at(m.vectors, all.f[i].vec);
    if (!v) continue;
    r.x[r.fns.n] = v->par[all.f[i].par];
    r.fns.f[r.fns.n++] = all.f[i];
  }
  return r;
}

// Backward differences of the contour functions: velocity and acceleration 0
// at position 0, and acceleration 0 at position 1, where no earlier velocity
// exists to difference.
void numeric_derivatives(MODEL& m, const Remembered& r, int pos, double dt) {
  for (int i = 0; i < r.fns.n; ++i) {
    Vector& v = m.vectors[r.fns.f[i].vec];
    const int p = r.fns.f[i].par;
    if (pos == 0) {
      v.vel[p] = v.acc[p] = 0;
      continue;
    }
    // Angles are kept in −π..π: difference the turn, not the jump at the cut.
    const double old = (p == kParL) ? r.x[i] : v.par[p] - norm_angle(v.par[p] - r.x[i]);
    differentiate(v.par[p], old, v.vel[p], v.acc[p], dt);
    if (pos == 1) v.acc[p] = 0;
  }
}

// Re-evaluates the chains of a plan; the callback of linked_derivatives.
struct FollowCtx {
  const LinkPlan* plan;
  Vectors vectors;
};

void follow_links(void* user) {
  auto* f = static_cast<FollowCtx*>(user);
  apply_driven_chains(*f->plan, f->vectors);
}

// Solves one contour at position pos: links, module and, when `derivs`, the
// derivatives of its functions. A contour that no module solves (module 0, a
// module of absent vectors, an undefined module) keeps its functions as they
// were, rates included.
void solve_contur(MODEL& m, int index, int pos, double dt, bool derivs) {
  CONTUR& c = m.conturs[index];
  const int variant = effective_variant(c, pos);
  const CleanList list = clean_list(c);
  Vectors vs(m.vectors);
  const bool numeric = derivs && m.deriv_mode == 0;
  const Remembered before = numeric ? remember(m, c) : Remembered{};

  LinkPlan plan;
  const PrepassInput in{c, list.span(), m.space_mode, variant,
                        std::span<const Arg>(m.args.data(), static_cast<std::size_t>(arg_count(m)))};
  if (link_prepass(in, vs, plan) == 0) {
    const Solved s = run_module(m, c, list.span(), variant);
    if (s == Solved::undefined) report_undefined_module(index);
    // Followers of the functions that no body procedure took care of.
    if (plan.n_hit > 0) apply_driven_chains(plan, vs);
    if (s != Solved::yes) return;
  }
  if (!derivs) return;
  if (numeric) {
    numeric_derivatives(m, before, pos, dt);
    if (plan.n_hit > 0) apply_driven_chains(plan, vs);
    return;
  }
  const Functions fn{{c.unk_vec[0], c.unk_vec[1], c.unk_vec[2]},
                     {c.unk_par[0], c.unk_par[1], c.unk_par[2]}};
  if (plan.n_hit == 0) {
    exact_derivatives(m.space_mode, list.span(), fn, vs);
  } else {
    FollowCtx ctx{&plan, vs};
    linked_derivatives(m.space_mode, list.span(), fn, vs, {&follow_links, &ctx});
  }
}

// Every contour in solving order.
void solve_conturs(MODEL& m, int pos, double dt, bool derivs) {
  for (int k = 0; k < contur_count(m); ++k) {
    const int index = m.contur_order[k];
    if (index < 0 || index >= kMaxContur) continue;
    solve_contur(m, index, pos, dt, derivs);
  }
}

}  // namespace

int effective_variant(const CONTUR& c, int pos) {
  const int v = c.variant[0];
  const int change = c.change_pos[0];
  if (v == 3) return pos < change ? 1 : 2;
  if (v == 4) return pos < change ? 2 : 1;
  return v;
}

void differentiate(double x_new, double x_old, double& vel, double& acc, double dt) {
  if (!(std::abs(dt) >= kMinStep)) return;
  if (std::abs(x_new - x_old) <= std::abs((x_new + x_old) * kSameValue)) return;
  const double v_old = vel;
  const double v_new = (x_new - x_old) / dt;
  vel = v_new;
  if (std::abs(v_new - v_old) > std::abs((v_new + v_old) * kSameValue)) acc = (v_new - v_old) / dt;
}

void solve_position(MODEL& m) {
  const int pos = current_pos(m);
  const double dt = time_step(m, pos);
  set_arguments(m, pos, dt);
  solve_conturs(m, pos, dt, true);
}

void solve_geometry(MODEL& m) {
  const int pos = current_pos(m);
  solve_conturs(m, pos, time_step(m, 0), false);
}

}  // namespace arkn
