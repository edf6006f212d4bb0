#include "kinematics/exact_derivatives.h"

#include <array>
#include <cmath>

#include "kinematics/closure_partials.h"
#include "kinematics/planar_rates.h"
#include "kinematics/spatial_rates.h"

namespace arkn {
namespace {

using Slot = DerivPlan::Slot;
using Own = RateFlags;

// The rates of vector v that are functions of plan p; none without a plan.
inline Own own_rates(const DerivPlan* p, int v) {
  Own o{false, false, false};
  if (!p) return o;
  for (int i = 0; i < p->n_fn; ++i) {
    if (p->fn[i].vec != v) continue;
    o.l |= p->fn[i].par == kParL;
    o.a |= p->fn[i].par == kParA;
    o.b |= p->fn[i].par == kParB;
  }
  return o;
}

// ---- Planar closure Σ L·e = 0, e = (cos A, sin A), n = (−sin A, cos A) ------

// A listed vector with its direction, worked out once for both passes.
struct PlanarEntry {
  const Vector* x;
  double c, s;  // cos A, sin A
  Own own;      // its rates that are functions of `skip`
};

// Up to this many entries are kept; a longer list is worked in slices.
constexpr std::size_t kSlice = kDerivSlice;

// The entries of list[from, from + kSlice).
std::size_t planar_entries(VecList list, std::size_t from, Vectors vectors, const DerivPlan* skip,
                           PlanarEntry* e) {
  std::size_t n = 0;
  for (std::size_t i = from; i < list.size() && i < from + kSlice; ++i) {
    const Vector* x = vec_in(vectors, list[i]);
    if (!x) continue;
    PlanarEntry& p = e[n++];
    p.x = x;
    cos_sin(*x, p.c, p.s);
    p.own = own_rates(skip, list[i]);
  }
  return n;
}

// Σ V·e + L·Q·n, leaving out the rates of the functions.
Vec3 planar_rate(const PlanarEntry* e, std::size_t n) {
  Vec3 r{};
  for (std::size_t i = 0; i < n; ++i)
    add_carrier_rate(*e[i].x, e[i].c, e[i].s, e[i].own.l, e[i].own.a, r);
  return r;
}

// Σ (W − L·Q²)·e + (2·V·Q + L·E)·n, leaving out the second derivatives of the
// functions; the Coriolis and centripetal parts use the velocities as they
// stand, so the functions' own velocities must be solved already.
Vec3 planar_accel(const PlanarEntry* e, std::size_t n) {
  Vec3 r{};
  for (std::size_t i = 0; i < n; ++i)
    add_carrier_accel(*e[i].x, e[i].c, e[i].s, e[i].own.l, e[i].own.a, r);
  return r;
}

// The sums over the whole list, slice by slice: `entries` fills the entries
// of list[from, from + kSlice), `sum` adds up their terms.
template <class Entry, class Entries, class Sum>
Vec3 sliced_terms(VecList list, Vectors vectors, const DerivPlan* skip, Entries entries, Sum sum) {
  Vec3 r{};
  Entry e[kSlice];
  for (std::size_t from = 0; from < list.size(); from += kSlice) {
    const Vec3 part = sum(e, entries(list, from, vectors, skip, e));
    for (int k = 0; k < 3; ++k) r[k] += part[k];
  }
  return r;
}

// ---- Spatial closure Σ L·u = 0, u = (cos A cos B, sin A, cos A sin B) --------

// The frame of a vector through the trig memo: its angles' pairs are worked
// out once a position, or carried from the module that found them.
Frame memo_frame(const Vector& x) {
  double ca, sa, cb, sb;
  cos_sin(x, ca, sa);
  cos_sin_b(x, cb, sb);
  return frame_of(ca, sa, cb, sb);
}

// The entries of list[from, from + kSlice).
std::size_t spatial_entries(VecList list, std::size_t from, Vectors vectors, const DerivPlan* skip,
                            SpatialEntry* e) {
  std::size_t n = 0;
  for (std::size_t i = from; i < list.size() && i < from + kSlice; ++i) {
    const Vector* x = vec_in(vectors, list[i]);
    if (!x) continue;
    fill_entry(e[n++], *x, own_rates(skip, list[i]));
  }
  return n;
}

// The rate and the acceleration sums over the entries.
Vec3 spatial_rate(const SpatialEntry* en, std::size_t n) {
  Vec3 r{};
  for (std::size_t k = 0; k < n; ++k) add_spatial_rate(en[k], r);
  return r;
}

Vec3 spatial_accel(const SpatialEntry* en, std::size_t n) {
  Vec3 r{};
  for (std::size_t k = 0; k < n; ++k) add_spatial_accel(en[k], r);
  return r;
}

Vec3 rate_terms(const DerivPlan& c, VecList list, Vectors vectors, const DerivPlan* skip) {
  if (c.n_fn == 3)
    return sliced_terms<SpatialEntry>(list, vectors, skip, spatial_entries, spatial_rate);
  return sliced_terms<PlanarEntry>(list, vectors, skip, planar_entries, planar_rate);
}

Vec3 accel_terms(const DerivPlan& c, VecList list, Vectors vectors, const DerivPlan* skip) {
  if (c.n_fn == 3)
    return sliced_terms<SpatialEntry>(list, vectors, skip, spatial_entries, spatial_accel);
  return sliced_terms<PlanarEntry>(list, vectors, skip, planar_entries, planar_accel);
}

// Column of a function (planar: B = 0 and the z row dropped).
Vec3 column(const Slot& s, int n) {
  const double l = s.rec->par[kParL];
  if (n == 2) {
    double c, sn;
    cos_sin(*s.rec, c, sn);
    return planar_partial(s.par, l, c, sn);
  }
  return spatial_partial(s.par, l, memo_frame(*s.rec));
}

// Solves M·d = −r by Cramer's rule (2 × 2 or 3 × 3 by n); false when singular.
bool solve(const Vec3 m[3], int n, const Vec3& r, double d[3]) {
  if (n == 2) {
    const double det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    if (!(std::abs(det) > kPlanarSingular)) return false;
    d[0] = -(m[1][1] * r[0] - m[1][0] * r[1]) / det;
    d[1] = -(m[0][0] * r[1] - m[0][1] * r[0]) / det;
    return true;
  }
  Cramer3 k;
  if (!cramer3(m, k)) return false;
  solve3(k, r, d);
  return true;
}

// The planar scheme in one pass over a short list: a vector that carries no
// function adds its terms to both right sides at once; one that does is kept
// until the functions' velocities are known, for its Coriolis and centripetal
// terms. Which entries carry a function is known from the plan, so the plain
// ones take a path without the tests.
int planar_short(const DerivPlan& p) {
  struct Carrier {
    const DerivPlan::Entry* e;
    double c, s;
  };
  Carrier carrier[kSlice];
  int n_carrier = 0;
  Vec3 rv{}, ra{};
  for (int i = 0; i < p.n_entry; ++i) {
    const DerivPlan::Entry& e = p.entry[i];
    double c, s;
    cos_sin(*e.x, c, s);
    if (!(e.l || e.a)) {
      add_known_rates(*e.x, c, s, rv, ra);
      continue;
    }
    add_carrier_rate(*e.x, c, s, e.l, e.a, rv);
    carrier[n_carrier++] = {&e, c, s};
  }
  // A function's direction is that of its vector's carrier entry (the very
  // pair cos_sin gives), or looked up when the vector is not listed.
  TwoDirections dir;
  for (int k = 0; k < 2; ++k) {
    if (p.at[k] >= 0) {
      dir.c[k] = carrier[p.at[k]].c;
      dir.s[k] = carrier[p.at[k]].s;
    } else {
      cos_sin(*p.fn[k].rec, dir.c[k], dir.s[k]);
    }
  }
  PairSystem m;
  if (!pair_system(p.fn[0], p.fn[1], dir, m)) return kSkipped;
  store_pair(m, rv, p.fn[0], p.fn[1], false);
  for (int k = 0; k < n_carrier; ++k) {
    const Carrier& ck = carrier[k];
    add_carrier_accel(*ck.e->x, ck.c, ck.s, ck.e->l, ck.e->a, ra);
  }
  store_pair(m, ra, p.fn[0], p.fn[1], true);
  return kWritten;
}

// The listed vectors of a short planar contour, each marked with which of its
// rates are functions, and the carrier entry of each function's vector.
void plan_entries(VecList list, Vectors vectors, DerivPlan& p) {
  const Slot& f0 = p.fn[0];
  const Slot& f1 = p.fn[1];
  int n_carrier = 0;
  for (std::int16_t v : list) {
    const Vector* x = vec_in(vectors, v);
    if (!x) continue;
    const bool l = (v == f0.vec && f0.par == kParL) || (v == f1.vec && f1.par == kParL);
    const bool a = (v == f0.vec && f0.par == kParA) || (v == f1.vec && f1.par == kParA);
    p.entry[p.n_entry++] = {x, l, a, false};
    if (!(l || a)) continue;
    // F_k's vector carries it here when F_k is its length or angle.
    for (int k = 0; k < 2; ++k)
      if (p.at[k] < 0 && v == p.fn[k].vec && p.fn[k].par != kParB) p.at[k] = n_carrier;
    ++n_carrier;
  }
}

// Stores d as the velocities (or, with `acc`, the accelerations) of the functions.
void store(const DerivPlan& p, const double* d, bool acc) {
  for (int i = 0; i < p.n_fn; ++i) {
    Vector& r = *p.fn[i].rec;
    (acc ? r.acc : r.vel)[p.fn[i].par] = d[i];
  }
}

// The spatial scheme over a short list: each vector's angles are turned into
// their cos and sin once for the columns and both passes, and which entries
// carry a function is known from the plan.
int spatial_short(const DerivPlan& p) {
  SpatialEntry e[kSlice];
  for (int i = 0; i < p.n_entry; ++i) {
    const DerivPlan::Entry& pe = p.entry[i];
    fill_entry(e[i], *pe.x, {pe.l, pe.a, pe.b});
  }
  const auto n = static_cast<std::size_t>(p.n_entry);
  Vec3 m[3];
  for (int i = 0; i < 3; ++i) {
    const Slot& f = p.fn[i];
    const int at = p.in_list[i];
    SpatialEntry own;
    if (at < 0) fill_entry(own, *f.rec, {});
    const SpatialEntry& fe = at >= 0 ? e[at] : own;
    m[i] = spatial_partial(f.par, f.rec->par[kParL], frame_of(fe.ca, fe.sa, fe.cb, fe.sb));
  }
  Cramer3 k;
  if (!cramer3(m, k)) return kSkipped;
  double d[3];
  solve3(k, spatial_rate(e, n), d);
  store(p, d, false);
  solve3(k, spatial_accel(e, n), d);
  store(p, d, true);
  return kWritten;
}

// The listed vectors of a short spatial contour, each marked with which of
// its rates are functions, and the entry of each function's vector.
void plan_spatial_entries(VecList list, Vectors vectors, DerivPlan& p) {
  for (std::int16_t v : list) {
    const Vector* x = vec_in(vectors, v);
    if (!x) continue;
    DerivPlan::Entry e{x, false, false, false};
    for (int k = 0; k < 3; ++k) {
      if (p.fn[k].vec != v) continue;
      e.l |= p.fn[k].par == kParL;
      e.a |= p.fn[k].par == kParA;
      e.b |= p.fn[k].par == kParB;
      if (p.in_list[k] < 0) p.in_list[k] = p.n_entry;
    }
    p.entry[p.n_entry++] = e;
  }
}

}  // namespace

DerivPlan plan_derivatives(int space_mode, VecList list, const Functions& fn, Vectors vectors) {
  // F1, F2 (and F3) by the rules of the scheme: the present slots in slot
  // order, a slot being present with a code 0..2 and a vector inside the
  // table; the third counts only in a spatial model with all three present.
  DerivPlan p;
  for (int i = 0; i < 3; ++i) {
    Vector* r = vec_in(vectors, fn.vec[i]);
    if (fn.par[i] < kParL || fn.par[i] > kParB || !r) continue;
    p.fn[p.n_fn++] = {fn.vec[i], fn.par[i], r};
  }
  if (p.n_fn == 3 && space_mode != 1) p.n_fn = 2;
  p.short_planar = p.n_fn == 2 && list.size() <= kSlice;
  p.short_spatial = p.n_fn == 3 && list.size() <= kSlice;
  if (p.short_planar) plan_entries(list, vectors, p);
  if (p.short_spatial) plan_spatial_entries(list, vectors, p);
  return p;
}

int exact_derivatives(int space_mode, VecList list, const Functions& fn, Vectors vectors) {
  return exact_derivatives(plan_derivatives(space_mode, list, fn, vectors), list, vectors);
}

int exact_derivatives(const DerivPlan& p, VecList list, Vectors vectors) {
  if (p.n_fn < 2) return kSkipped;
  if (p.short_planar) return planar_short(p);
  if (p.short_spatial) return spatial_short(p);
  Vec3 m[3];
  for (int i = 0; i < p.n_fn; ++i) m[i] = column(p.fn[i], p.n_fn);
  double d[3];
  if (!solve(m, p.n_fn, rate_terms(p, list, vectors, &p), d)) return kSkipped;
  store(p, d, false);
  if (!solve(m, p.n_fn, accel_terms(p, list, vectors, &p), d)) return kSkipped;
  store(p, d, true);
  return kWritten;
}

int linked_derivatives(int space_mode, VecList list, const Functions& fn, Vectors vectors,
                       const LinkedRates& follow) {
  return linked_derivatives(plan_derivatives(space_mode, list, fn, vectors), list, vectors, follow);
}

int linked_derivatives(const DerivPlan& p, VecList list, Vectors vectors,
                       const LinkedRates& follow) {
  if (p.n_fn < 2) return kSkipped;
  const int n = p.n_fn;
  double keep_vel[3], keep_acc[3];
  for (int i = 0; i < n; ++i) {
    keep_vel[i] = p.fn[i].rec->vel[p.fn[i].par];
    keep_acc[i] = p.fn[i].rec->acc[p.fn[i].par];
  }
  auto set_vel = [&](const double* d) {
    store(p, d, false);
    follow.apply(follow.user);
  };
  auto set_acc = [&](const double* d) {
    store(p, d, true);
    follow.apply(follow.user);
  };
  // The closure rate is linear in the functions' rates, their followers
  // included: r(d) = r(0) + Σ d_i·m_i. The columns are the responses to a
  // unit rate of each function, with the followers carried along.
  const double zero[3] = {0, 0, 0};
  set_vel(zero);
  const Vec3 r0 = rate_terms(p, list, vectors, nullptr);
  Vec3 m[3];
  for (int i = 0; i < n; ++i) {
    double unit[3] = {0, 0, 0};
    unit[i] = 1;
    set_vel(unit);
    const Vec3 ri = rate_terms(p, list, vectors, nullptr);
    for (int k = 0; k < 3; ++k) m[i][k] = ri[k] - r0[k];
  }
  double d[3];
  if (!solve(m, n, r0, d)) {
    set_vel(keep_vel);
    set_acc(keep_acc);
    return kSkipped;
  }
  set_vel(d);
  // Second derivatives enter the same way, with the same columns.
  set_acc(zero);
  const Vec3 a0 = accel_terms(p, list, vectors, nullptr);
  if (!solve(m, n, a0, d)) {
    set_acc(keep_acc);
    return kSkipped;
  }
  set_acc(d);
  return kWritten;
}

}  // namespace arkn
