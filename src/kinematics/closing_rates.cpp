#include "kinematics/closing_rates.h"

#include <algorithm>

#include "kinematics/cycle_plan.h"
#include "kinematics/planar_modules.h"
#include "kinematics/planar_rates.h"
#include "kinematics/spatial_closing.h"
#include "kinematics/spatial_rates.h"

namespace arkn {
namespace {

// The parameters a planar module writes: the code on each own vector (U has
// both), and whether the second is on the same vector.
struct Writes {
  int par0, par1;
  bool one_vector;
};

constexpr Writes writes_of(Closing k) {
  switch (k) {
    case Closing::close_vector: return {kParL, kParA, true};
    case Closing::two_lengths: return {kParL, kParL, false};
    case Closing::length_angle: return {kParL, kParA, false};
    default: return {kParA, kParA, false};
  }
}

bool planar_module(Closing k) {
  return k == Closing::close_vector || k == Closing::two_lengths ||
         k == Closing::length_angle || k == Closing::two_angles;
}

// The module's own pass on the others' sum.
template <Closing K>
TwoDirections close_own(const ContourPlan& p, Planar sum, int variant, Close_Contur& close) {
  if constexpr (K == Closing::close_vector) return close_vector_given(sum, *p.own[0]);
  if constexpr (K == Closing::two_lengths) return two_lengths_given(sum, *p.own[0], *p.own[1]);
  if constexpr (K == Closing::length_angle)
    return length_angle_given(sum, *p.own[0], *p.own[1], p.own_vec[1], variant, close);
  if constexpr (K == Closing::two_angles)
    return two_angles_given(sum, *p.own[0], *p.own[1], p.own_vec[0], p.own_vec[1], variant,
                            close);
}

// The module's pass and the rates, with what the module writes known here:
// the terms of the others go into the sums as their directions are looked
// up, the own vectors' after the module has found theirs.
template <Closing K>
int with_rates(const ContourPlan& p, int variant, Close_Contur& close) {
  constexpr Writes w = writes_of(K);
  Planar sum;
  Vec3 rv{}, ra{};
  for (const Vector* x : p.others()) {
    double c, s;
    cos_sin(*x, c, s);
    sum.x += x->par[kParL] * c;
    sum.y += x->par[kParL] * s;
    add_known_rates(*x, c, s, rv, ra);
  }
  const TwoDirections dir = close_own<K>(p, sum, variant, close);
  const Vector& u0 = *p.own[0];
  const Vector& u1 = *p.own[1];
  // Own vector j carries its length as a function when the module writes
  // it, its angle likewise; U of module 1 carries both.
  constexpr bool l0 = w.par0 == kParL || (w.one_vector && w.par1 == kParL);
  constexpr bool a0 = w.par0 == kParA || (w.one_vector && w.par1 == kParA);
  constexpr bool l1 = w.par1 == kParL, a1 = w.par1 == kParA;
  add_carrier_rate(u0, dir.c[0], dir.s[0], l0, a0, rv);
  if constexpr (!w.one_vector) add_carrier_rate(u1, dir.c[1], dir.s[1], l1, a1, rv);
  // The functions' codes are the module's, known here.
  const DerivPlan::Slot f0{p.rates.fn[0].vec, w.par0, p.rates.fn[0].rec};
  const DerivPlan::Slot f1{p.rates.fn[1].vec, w.par1, p.rates.fn[1].rec};
  PairSystem m;
  if (!pair_system(f0, f1, dir, m)) return kSkipped;
  store_pair(m, rv, f0, f1, false);
  add_carrier_accel(u0, dir.c[0], dir.s[0], l0, a0, ra);
  if constexpr (!w.one_vector) add_carrier_accel(u1, dir.c[1], dir.s[1], l1, a1, ra);
  store_pair(m, ra, f0, f1, true);
  return kWritten;
}

// Module 11 and its rates: U's length and angles close the others, the
// three functions of the spatial system, in the order the derivatives name
// them.
int spatial_with_rates(const ContourPlan& p, int, Close_Contur&) {
  Vec3 sum{}, rv{}, ra{};
  SpatialEntry e;
  for (const Vector* x : p.others()) {
    fill_entry(e, *x, {false, false, false});
    const double l = x->par[kParL];
    sum[0] += l * (e.ca * e.cb);
    sum[1] += l * e.sa;
    sum[2] += l * (e.ca * e.sb);
    add_spatial_rate(e, rv);
    add_spatial_accel(e, ra);
  }
  Vector& u = *p.own[0];
  const SpatialDirection d = spatial_close_given(sum, u);
  const SpatialEntry own{&u, d.ca, d.sa, d.cb, d.sb, {true, true, true}};
  add_spatial_rate(own, rv);
  const Frame f = frame_of(d.ca, d.sa, d.cb, d.sb);
  const auto& fn = p.derivs.fn;
  const double l = u.par[kParL];
  const Vec3 m[3] = {spatial_partial(fn[0].par, l, f), spatial_partial(fn[1].par, l, f),
                     spatial_partial(fn[2].par, l, f)};
  Cramer3 k;
  if (!cramer3(m, k)) return kSkipped;
  double x[3];
  solve3(k, rv, x);
  for (int i = 0; i < 3; ++i) fn[i].rec->vel[fn[i].par] = x[i];
  add_spatial_accel(own, ra);
  solve3(k, ra, x);
  for (int i = 0; i < 3; ++i) fn[i].rec->acc[fn[i].par] = x[i];
  return kWritten;
}

// Whether the three derivative functions are U's length, A and B.
bool spatial_functions_of(const ContourPlan& p, int u) {
  bool seen[3] = {false, false, false};
  for (int i = 0; i < 3; ++i) {
    const DerivPlan::Slot& f = p.derivs.fn[i];
    if (f.vec != u || f.par < kParL || f.par > kParB || seen[f.par]) return false;
    seen[f.par] = true;
  }
  return true;
}

// The pass of a planar module.
OwnRates::Pass pass_of(Closing k) {
  switch (k) {
    case Closing::close_vector: return &with_rates<Closing::close_vector>;
    case Closing::two_lengths: return &with_rates<Closing::two_lengths>;
    case Closing::length_angle: return &with_rates<Closing::length_angle>;
    default: return &with_rates<Closing::two_angles>;
  }
}

}  // namespace

OwnRates plan_own_rates(const ContourPlan& p) {
  OwnRates r;
  if (p.closing == Closing::spatial_close && p.links.n_hit == 0 && p.derivs.n_fn == 3 &&
      spatial_functions_of(p, p.own_vec[0])) {
    const VecList list = p.span();
    if (std::count(list.begin(), list.end(), p.own_vec[0]) == 1) r.pass = &spatial_with_rates;
    return r;
  }
  if (!planar_module(p.closing) || p.links.n_hit > 0 || p.derivs.n_fn != 2) return r;
  const Writes w = writes_of(p.closing);
  const VecList list = p.span();
  for (int j = 0; j < (w.one_vector ? 1 : 2); ++j)
    if (std::count(list.begin(), list.end(), p.own_vec[j]) != 1) return r;
  if (!w.one_vector && p.own_vec[0] == p.own_vec[1]) return r;
  // The written parameters in own order, each matched by one derivative function.
  const int want_vec[2] = {p.own_vec[0], p.own_vec[w.one_vector ? 0 : 1]};
  const int want_par[2] = {w.par0, w.par1};
  for (int j = 0; j < 2; ++j) {
    const auto& fn = p.derivs.fn;
    const auto hit = std::find_if(fn.begin(), fn.begin() + 2, [&](const DerivPlan::Slot& f) {
      return f.vec == want_vec[j] && f.par == want_par[j];
    });
    if (hit == fn.begin() + 2) return r;
    r.fn[j] = *hit;
  }
  // Two different functions: the same one twice would leave the other unsolved.
  if (r.fn[0].vec == r.fn[1].vec && r.fn[0].par == r.fn[1].par) return {};
  r.pass = pass_of(p.closing);
  return r;
}

}  // namespace arkn
