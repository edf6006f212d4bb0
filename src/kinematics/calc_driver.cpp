#include "kinematics/calc_driver.h"

#include <algorithm>
#include <cmath>

#include "kinematics/closing_modules.h"
#include "kinematics/closing_rates.h"
#include "kinematics/cycle_events.h"
#include "kinematics/cycle_plan.h"
#include "kinematics/exact_derivatives.h"
#include "kinematics/general_closing.h"
#include "kinematics/link_prepass.h"
#include "kinematics/module_message.h"
#include "kinematics/spatial_closing.h"
#include "model/access.h"

namespace arkn {
namespace {

constexpr double kMinStep = 1e-8;       // |dt| below which nothing is differentiated
constexpr double kMinStartStep = 1e-7;  // |dt| needed for an argument's velocity at position 0
constexpr double kSameValue = 1e-9;     // relative change taken as no change
constexpr double kSameRoot = 1e-9;      // rad between two assemblies taken as one

// How a contour's closing ended at one position: the result a caller can
// keep per contour and position.
enum class Solved : std::int8_t {
  yes,        // closed (or closed as far as a module says; modules 3 and 4 report in `close`)
  open,       // the general closing did not converge: previous values kept, `close` says open
  singular,   // the general closing met a singular matrix: likewise
  nothing,    // no module and no independent functions: nothing solved
  undefined,  // a module code without a module and dependent functions: reported
};

// Where a position stands in its cycle, for the general closing.
struct Moment {
  int pos;      // the position solved
  double dt;    // seconds from the previous position
  bool cycle;   // a position of a cycle (solve_position), not a re-solve in place
  int variant;  // the effective variant here
  bool exact;   // the rates are exact (deriv_mode 1)
};

// The general closing of a contour at one position: a cycle starts position 0
// from the stored values and predicts the others from the previous position;
// the variant picks the assembly at the start, after an open position and
// where variants 3 and 4 change branch.
Solved close_general(CONTUR& c, const ContourPlan& p, const Moment& at) {
  GeneralStep step;
  step.restart = at.cycle && at.pos == 0;
  step.predict = at.cycle && at.pos > 0;
  step.dt = at.dt;
  step.exact_rates = at.exact;
  step.variant = at.variant;
  step.select = step.restart || c.close.open != 0 ||
                (at.pos > 0 && effective_variant(c, at.pos - 1) != at.variant);
  switch (general_close(p.general, step, c.close)) {
    case GeneralResult::closed: return Solved::yes;
    case GeneralResult::singular: return Solved::singular;
    case GeneralResult::not_converged: break;
  }
  return Solved::open;
}

// The time step into position pos: back to the previous position, or at
// position 0 forward to position 1 (0 when there is no second position).
double time_step(const MODEL& m, int pos) {
  const auto& t = m.time_arg.value;
  if (pos > 0) return t[pos] - t[pos - 1];
  return pos_count(m) > 1 ? t[1] - t[0] : 0.0;
}

// Sets the driven parameter of every planned argument to its value at pos.
void set_arguments(const CyclePlan& plan, int pos, double dt) {
  for (int i = 0; i < plan.n_arg; ++i) {
    const Arg& a = *plan.arg[i].arg;
    Vector* v = plan.arg[i].v;
    const int c = plan.arg[i].par;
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

// Runs the contour's module on the model's vectors.
Solved run_module(MODEL& m, const ContourPlan& p, const Moment& at) {
  CONTUR& c = m.conturs[p.index];
  const int variant = at.variant;
  const VecList list = p.span();
  Vectors vs(m.vectors);
  switch (p.closing) {
    case Closing::none: return Solved::nothing;
    case Closing::close_vector: close_vector_given(planar_sum(p.others()), *p.own[0]); break;
    case Closing::two_lengths: two_lengths_given(planar_sum(p.others()), *p.own[0], *p.own[1]); break;
    case Closing::length_angle:
      length_angle_given(planar_sum(p.others()), *p.own[0], *p.own[1], p.own_vec[1], variant,
                         c.close);
      break;
    case Closing::two_angles:
      two_angles_given(planar_sum(p.others()), *p.own[0], *p.own[1], p.own_vec[0], p.own_vec[1],
                       variant, c.close);
      break;
    case Closing::spatial_close: spatial_close_vector(list, p.vec[0], vs); break;
    case Closing::three_lengths: three_lengths(list, p.vec[0], p.vec[1], p.vec[2], vs); break;
    case Closing::general: return close_general(c, p, at);
    case Closing::undefined: return Solved::undefined;
  }
  return Solved::yes;
}

// The values of the contour functions before the solve, for the backward
// differences.
struct Remembered {
  double x[3] = {0, 0, 0};
};

Remembered remember(const MODEL& m, const ContourFunctions& fns) {
  Remembered r;
  for (int i = 0; i < fns.n; ++i) r.x[i] = m.vectors[fns.f[i].vec].par[fns.f[i].par];
  return r;
}

// Backward differences of the contour functions: velocity and acceleration 0
// at position 0, and acceleration 0 at position 1, where no earlier velocity
// exists to difference.
void numeric_derivatives(MODEL& m, const ContourFunctions& fns, const Remembered& r, int pos,
                         double dt) {
  for (int i = 0; i < fns.n; ++i) {
    Vector& v = m.vectors[fns.f[i].vec];
    const int p = fns.f[i].par;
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

// How a contour's solve at one position ended, for the event table.
struct Outcome {
  Solved solved = Solved::yes;
  bool bodies = false;      // the link pre-pass solved it, not the module
  bool rates_held = false;  // the derivative system was singular: rates kept
};

// Solves one planned contour at position pos: links, module and, when
// `derivs`, the derivatives of its functions. A contour that nothing solves
// (module 0 without independent functions, a module of absent vectors, an
// undefined module) keeps its functions as they were, rates included; one the
// general closing leaves open keeps its rates too.
Outcome solve_contur(MODEL& m, const ContourPlan& p, int pos, double dt, bool derivs) {
  CONTUR& c = m.conturs[p.index];
  const int variant = effective_variant(c, pos);
  const Moment at{pos, dt, derivs, variant, m.deriv_mode == 1};
  Vectors vs(m.vectors);
  const LinkPlan& links = p.links;
  const bool numeric = derivs && m.deriv_mode == 0;
  const Remembered before = numeric ? remember(m, p.numeric) : Remembered{};

  // Without chains the pre-pass has nothing to do.
  Outcome out;
  if (links.n_chain > 0) {
    const PrepassInput in{c, p.span(), m.space_mode, variant, args_in_use(m)};
    out.bodies = run_links(in, links, vs) != 0;
  }
  Solved& s = out.solved;
  if (!out.bodies) {
    s = run_module(m, p, at);
    if (s == Solved::undefined) report_undefined_module(p.index, dependence_text(p.general.why));
    // Followers of the functions that no body procedure took care of.
    if (links.n_hit > 0) apply_driven_chains(links, vs);
    if (s == Solved::nothing || s == Solved::undefined) return out;
  }
  if (!derivs) return out;
  if (numeric) {
    numeric_derivatives(m, p.numeric, before, pos, dt);
    if (links.n_hit > 0) apply_driven_chains(links, vs);
    return out;
  }
  // The exact rates of an open contour would be those of a contour that is not there.
  if (s != Solved::yes) return out;
  int r;
  if (links.n_hit == 0) {
    r = exact_derivatives(p.derivs, p.span(), vs);
  } else {
    FollowCtx ctx{&links, vs};
    r = linked_derivatives(p.derivs, p.span(), vs, {&follow_links, &ctx});
  }
  // With two functions or more a skipped solve means a singular matrix.
  out.rates_held = r == kSkipped && p.derivs.n_fn >= 2;
  return out;
}

// Solves one planned contour at position pos, by its module's own pass with
// the rates where the plan allows it and the exact rates are wanted.
Outcome solve_planned(MODEL& m, const ContourPlan& p, int pos, double dt, bool exact) {
  if (!(exact && p.rates.on())) return solve_contur(m, p, pos, dt, true);
  CONTUR& c = m.conturs[p.index];
  const int variant = effective_variant(c, pos);
  // Chains of the contour's vectors that its functions do not drive (the
  // plan allows no other here) take their values first, as the pre-pass
  // evaluates them before a module.
  if (p.links.n_chain > 0) {
    const PrepassInput in{c, p.span(), m.space_mode, variant, args_in_use(m)};
    run_links(in, p.links, Vectors(m.vectors));
  }
  Outcome out;
  out.rates_held = p.rates.pass(p, variant, c.close) == kSkipped;
  return out;
}

// ---- The event table -------------------------------------------------------
//
// Modules 3 and 4 have two assemblies at each position. The previous
// position's directions of the vectors that tell them apart, turned on by
// their angular rates, predict where the cycle is heading; a solution on the
// other root than the predicted one is a change of branch. The prediction
// is made from what the contour's own solve left at the previous position
// (its Heading), so that nothing of it is paid for before the solve.

// Keeps the directions and rates of the watched vectors for the next
// position; the branch is judged there only against a clean position.
void keep_heading(const ContourPlan& p, int pos, bool clean, CycleEvents::Heading& h) {
  h.pos = clean ? pos : -1;
  for (int k = 0; k < p.n_watch; ++k) {
    h.a[k] = p.watch[k]->par[kParA];
    h.w[k] = p.watch[k]->vel[kParA];
  }
}

// The angle between the directions x and y, 0..π, when the angles are less
// than one and a half turns apart; otherwise a value above π.
double angle_gap(double x, double y) {
  const double g = std::abs(x - y);
  return std::max(std::min(g, 2 * kPi - g), g - 2 * kPi);
}

// Whether the solution is plainly the root the prediction leads to, so that
// the full test of `jumped` can be spared. A direction e whose prediction p
// turns less than e's angle to the mirror line cannot lie on the other side
// of it. p turns from e by at most the gap between the angles before and
// after plus |ω·dt| (the arc tangent of the predicted turn is no larger).
// For module 4, the angle of F to the diagonal d has the sine
// |lg·sin φ| / |d| ≥ |lg|·(2/π)·ψ / (|lf| + |lg|), with ψ the angle between
// the lines of F and G (likewise for G); for module 3, T's angle to the
// normal of S is |π/2 − gap(T, S)|. Half of each bound is used, for the
// rounding of the angles.
bool plainly_stayed(const ContourPlan& p, const CycleEvents::Heading& h, double dt) {
  const Vector& t = *p.watch[0];
  const double err0 = angle_gap(h.a[0], t.par[kParA]) + std::abs(h.w[0] * dt);
  if (p.n_watch == 2) {
    const Vector& g = *p.watch[1];
    const double err1 = angle_gap(h.a[1], g.par[kParA]) + std::abs(h.w[1] * dt);
    const double phi = angle_gap(t.par[kParA], g.par[kParA]);
    const double psi = std::min(phi, kPi - phi) / kPi;  // (2/π)·ψ, halved
    const double lf = std::abs(t.par[kParL]), lg = std::abs(g.par[kParL]);
    return err0 * (lf + lg) < lg * psi && err1 * (lf + lg) < lf * psi;
  }
  const double to_normal = std::abs(kHalfPi - angle_gap(t.par[kParA], p.own[0]->par[kParA]));
  return err0 < 0.5 * to_normal;
}

// The direction of watched vector k predicted from the heading, to first
// order: e + ω·dt·n, with n the normal of e. Only its direction is compared.
// cos and sin of the kept angle, as the memo gives them.
void predicted(const CycleEvents::Heading& h, int k, double dt, double& px, double& py) {
  const double c = std::cos(h.a[k]), s = std::sin(h.a[k]);
  const double turn = h.w[k] * dt;
  px = c - turn * s;
  py = s + turn * c;
}

// Whether the solve went to the other assembly than the one the previous
// position leads to. The other root is the mirror image of the solution:
// module 4 mirrors F and G in their diagonal d = F + G, module 3 mirrors T
// in the normal to S. The root better aligned with the prediction p is the
// one the mechanism moves on, and the mirror r = e − 2·(e·m)·m/|m|² of a
// direction e in the line normal to m scores e·p − r·p = 2·(e·m)·(p·m)/|m|²
// less: the solution landed on the other root when e and p lie on opposite
// sides of the mirror line. Where the two roots meet (a dead centre), their
// distance Σ|e·m|/|m| is nought and neither is the other.
bool jumped(const ContourPlan& p, const CycleEvents::Heading& h, double dt) {
  if (plainly_stayed(p, h, dt)) return false;
  double px0, py0;
  predicted(h, 0, dt, px0, py0);
  if (p.n_watch == 2) {
    const Vector& f = *p.own[0];
    const Vector& g = *p.own[1];
    double cf, sf, cg, sg, px1, py1;
    cos_sin(f, cf, sf);
    cos_sin(g, cg, sg);
    predicted(h, 1, dt, px1, py1);
    const double lf = f.par[kParL], lg = g.par[kParL];
    const double dx = lf * cf + lg * cg, dy = lf * sf + lg * sg;
    // With m the normal of d, e_F·m = −lg·s and e_G·m = lf·s, s = e_F × e_G;
    // p·m = d × p, so the two scores sum to s·(d × (lf·p_G − lg·p_F)).
    const double s = cf * sg - sf * cg;
    const double qx = lf * px1 - lg * px0, qy = lf * py1 - lg * py0;
    const double apart = s * (std::abs(lf) + std::abs(lg));
    return s * (dx * qy - dy * qx) < 0 &&
           apart * apart > kSameRoot * kSameRoot * (dx * dx + dy * dy);
  }
  double cs, ss, ct, st;
  cos_sin(*p.own[0], cs, ss);
  cos_sin(*p.own[1], ct, st);
  const double along = ct * cs + st * ss;  // e_T·m with m = e_S, a unit vector
  return along * (px0 * cs + py0 * ss) < 0 && std::abs(along) > kSameRoot;
}

// ---- Contours whose two assemblies never meet ----------------------------
//
// A module 3 or 4 contour can change branch only where its two roots meet.
// When every length it sees stays as it is over the cycle, the triangle
// inequality bounds the sum of its other vectors, and where that bound keeps
// the roots apart at every position the watch is spared for the whole run.

// The vectors whose length may change over a cycle of the plan: one an
// argument drives, one a contour solves for, every function of a contour
// without a planar closed form. False when links are planned: their chains
// may drive any parameter, and then no length is taken as fixed.
using LengthsMoved = std::array<bool, kVecRecords>;

bool mark_moved(const MODEL& m, const CyclePlan& plan, LengthsMoved& moved) {
  moved.fill(false);
  auto mark = [&](int v) {
    if (v >= 0 && v < kVecRecords) moved[static_cast<std::size_t>(v)] = true;
  };
  for (int i = 0; i < plan.n_arg; ++i)
    if (plan.arg[i].par == kParL) mark(static_cast<int>(plan.arg[i].v - m.vectors.data()));
  for (int k = 0; k < plan.n; ++k) {
    const ContourPlan& p = plan.contour[k];
    if (p.links.n_chain > 0) return false;
    const CONTUR& c = m.conturs[static_cast<std::size_t>(p.index)];
    const bool planar = p.closing == Closing::close_vector || p.closing == Closing::two_lengths ||
                        p.closing == Closing::length_angle || p.closing == Closing::two_angles;
    for (int j = 0; j < 3; ++j) {
      if (c.unk_par[j] == kParL) mark(c.unk_vec[j]);
      if (!planar || p.par[j] == kParL) mark(p.vec[j]);
    }
    if (planar && p.closing != Closing::two_angles) mark(p.own_vec[0]);
    if (p.closing == Closing::two_lengths) mark(p.own_vec[1]);
  }
  return true;
}

// The length of record r when it stays as it is over the cycle; NaN otherwise.
double fixed_length(const MODEL& m, const LengthsMoved& moved, const Vector* r) {
  const auto v = static_cast<std::size_t>(r - m.vectors.data());
  return moved[v] ? std::nan("") : std::abs(r->par[kParL]);
}

// Whether the two roots of a module 3 or 4 contour stay apart at every
// position: for module 4 the diagonal d, the sum of the others, keeps
// 2·max Lᵢ − ΣLᵢ ≤ |d| ≤ ΣLᵢ, and the roots meet only at |d| = LF + LG or
// |LF − LG|; for module 3 the others' part normal to S is at most ΣLᵢ, and
// the roots meet only where it reaches LT. A margin keeps the roundings off.
bool roots_kept_apart(const MODEL& m, const ContourPlan& p, const LengthsMoved& moved) {
  constexpr double kApart = 1e-9;  // relative margin to the meeting lengths
  double sum = 0, longest = 0;
  for (const Vector* r : p.others()) {
    const double l = fixed_length(m, moved, r);
    sum += l;
    longest = std::max(longest, l);
  }
  if (p.n_watch == 1) return sum < fixed_length(m, moved, p.own[1]) * (1 - kApart);
  const double lf = fixed_length(m, moved, p.own[0]), lg = fixed_length(m, moved, p.own[1]);
  const double shortest_d = 2 * longest - sum;
  return sum < (lf + lg) * (1 - kApart) && shortest_d > std::abs(lf - lg) + kApart * (lf + lg);
}

// Decides for each contour with two assemblies whether the run starting now
// watches its branch.
void plan_watch(const MODEL& m, const CyclePlan& plan, CycleEvents& ev) {
  LengthsMoved moved;
  const bool fixed = mark_moved(m, plan, moved);
  for (int k = 0; k < plan.n; ++k) {
    const ContourPlan& p = plan.contour[k];
    ev.watched[static_cast<std::size_t>(p.index)] =
        p.n_watch > 0 && !(fixed && roots_kept_apart(m, p, moved));
  }
}

// Where one contour's solve at pos stands in its cycle, for its entry.
struct EntryAt {
  int pos;
  double dt;
  bool chained;  // the previous position was the last recorded
};

// The flags of one contour after its solve. The branch is judged against the
// previous position when that was the last recorded and the contour closed
// cleanly there (its heading is then of that position).
std::uint8_t contour_flags(const CONTUR& c, const ContourPlan& p, const Outcome& o,
                           const CycleEvents& ev, const EntryAt& at) {
  std::uint8_t flags = 0;
  if (o.solved == Solved::open || o.solved == Solved::singular || c.close.open != 0)
    flags |= kEventOpen;
  if (o.rates_held || o.solved == Solved::singular) flags |= kEventSingular;
  if (flags != 0) return flags;
  // Variants 3 and 4 change branch between change_pos − 1 and change_pos.
  const int v = c.variant[0];
  if (at.pos > 0 && at.pos == c.change_pos[0] && (v == 3 || v == 4) && p.variants)
    return kEventBranch;
  if (!at.chained || !ev.watched[static_cast<std::size_t>(p.index)] || o.bodies) return 0;
  const CycleEvents::Heading& h = ev.heading[static_cast<std::size_t>(p.index)];
  if (h.pos != at.pos - 1) return 0;
  return jumped(p, h, at.dt) ? kEventBranch : 0;
}

// Enters one contour's solve at a position in the table; returns its flags.
std::uint8_t enter_contour(const MODEL& m, const ContourPlan& p, const Outcome& o,
                           CycleEvents& ev, const EntryAt& at) {
  const auto idx = static_cast<std::size_t>(p.index);
  const CONTUR& c = m.conturs[idx];
  const std::uint8_t flags = contour_flags(c, p, o, ev, at);
  if (ev.watched[idx]) keep_heading(p, at.pos, flags == 0, ev.heading[idx]);
  if (flags != 0) {
    const bool open = (flags & kEventOpen) != 0;
    ev.at[static_cast<std::size_t>(at.pos)][idx] = {
        flags, open ? c.close.vec : std::int16_t{0}, open ? c.close.delta : 0.0};
  }
  return flags;
}

// Every planned contour in solving order.
void solve_conturs(MODEL& m, const CyclePlan& plan, int pos, double dt, bool derivs) {
  if (!derivs) {
    for (int k = 0; k < plan.n; ++k) solve_contur(m, plan.contour[k], pos, dt, false);
    return;
  }
  const bool exact = m.deriv_mode == 1;
  for (int k = 0; k < plan.n; ++k) solve_planned(m, plan.contour[k], pos, dt, exact);
}

// Every planned contour in solving order, each entered in the event table.
// Only a contour that met something is written: the rest of the row stays
// as clean as the last solve of this position left it.
void solve_conturs(MODEL& m, const CyclePlan& plan, int pos, double dt, CycleEvents& ev) {
  const auto row = static_cast<std::size_t>(pos);
  if (ev.row_flags[row] != 0) ev.at[row] = {};
  const EntryAt at{pos, dt, pos > 0 && ev.last == pos - 1};
  if (!at.chained) plan_watch(m, plan, ev);
  std::uint8_t any = 0;
  for (int k = 0; k < plan.n; ++k) {
    const ContourPlan& p = plan.contour[k];
    const Outcome o = solve_planned(m, p, pos, dt, m.deriv_mode == 1);
    any |= enter_contour(m, p, o, ev, at);
  }
  ev.row_flags[row] = any;
  ev.last = pos;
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

void solve_position(MODEL& m, const CyclePlan& plan) {
  const int pos = current_pos(m);
  const double dt = time_step(m, pos);
  set_arguments(plan, pos, dt);
  solve_conturs(m, plan, pos, dt, true);
}

void solve_position(MODEL& m, const CyclePlan& plan, CycleEvents& events) {
  const int pos = current_pos(m);
  const double dt = time_step(m, pos);
  set_arguments(plan, pos, dt);
  if (pos == 0) events.clear();
  solve_conturs(m, plan, pos, dt, events);
}

void solve_position(MODEL& m) {
  CyclePlan plan;
  plan_cycle(m, plan);
  solve_position(m, plan);
}

void solve_position(MODEL& m, CycleEvents& events) {
  CyclePlan plan;
  plan_cycle(m, plan);
  solve_position(m, plan, events);
}

void solve_geometry(MODEL& m) {
  CyclePlan plan;
  plan_cycle(m, plan);
  solve_geometry(m, plan);
}

void solve_geometry(MODEL& m, const CyclePlan& plan) {
  solve_conturs(m, plan, current_pos(m), time_step(m, 0), false);
}

}  // namespace arkn
