#pragma once
// The planar velocity and acceleration systems of two contour functions, in
// the pieces both the exact derivatives and the modules that solve their
// rates themselves build them from. With e = (cos A, sin A) and n its normal
// (−sin A, cos A), a listed vector adds V·e + L·Q·n to the closure's rate and
// (W − L·Q²)·e + (2·V·Q + L·E)·n to its acceleration; the terms of the
// functions' own rates are the columns of the 2 × 2 matrix, one for both.
#include "kinematics/closure_partials.h"
#include "kinematics/exact_derivatives.h"

namespace arkn {

inline constexpr double kPlanarSingular = 1e-9;  // |det| of the 2 × 2 system taken as singular

// The terms of a vector none of whose rates is a function, direction (c, s).
inline void add_known_rates(const Vector& x, double c, double s, Vec3& rv, Vec3& ra) {
  const double len = x.par[kParL], vl = x.vel[kParL], q = x.vel[kParA];
  const double vn = len * q;
  rv[0] += vl * c - vn * s;
  rv[1] += vl * s + vn * c;
  const double ae = x.acc[kParL] - len * q * q;
  const double an = 2 * vl * q + len * x.acc[kParA];
  ra[0] += ae * c - an * s;
  ra[1] += ae * s + an * c;
}

// The velocity terms of a vector whose length (l) or angle (a) is a function,
// that function's rate left out.
inline void add_carrier_rate(const Vector& x, double c, double s, bool l, bool a, Vec3& rv) {
  const double ve = l ? 0 : x.vel[kParL];
  const double vn = a ? 0 : x.par[kParL] * x.vel[kParA];
  rv[0] += ve * c - vn * s;
  rv[1] += ve * s + vn * c;
}

// Its acceleration terms, the function's second derivative left out. They
// hold the functions' velocities, so they are added once those are solved.
inline void add_carrier_accel(const Vector& x, double c, double s, bool l, bool a, Vec3& ra) {
  const double len = x.par[kParL], vl = x.vel[kParL], q = x.vel[kParA];
  const double ae = (l ? 0 : x.acc[kParL]) - len * q * q;
  const double an = 2 * vl * q + (a ? 0 : len * x.acc[kParA]);
  ra[0] += ae * c - an * s;
  ra[1] += ae * s + an * c;
}

// The columns of F1 and F2 and 1 / |M|, worked out once for both passes.
struct PairSystem {
  Vec3 m0, m1;
  double inv;
};

// The system of F1 and F2 whose vectors have the directions `dir`; false,
// and nothing to solve, when |M| ≤ 1e-9.
inline bool pair_system(const DerivPlan::Slot& f0, const DerivPlan::Slot& f1,
                        const TwoDirections& dir, PairSystem& k) {
  k.m0 = planar_partial(f0.par, f0.rec->par[kParL], dir.c[0], dir.s[0]);
  k.m1 = planar_partial(f1.par, f1.rec->par[kParL], dir.c[1], dir.s[1]);
  const double det = k.m0[0] * k.m1[1] - k.m1[0] * k.m0[1];
  if (!(std::abs(det) > kPlanarSingular)) return false;
  k.inv = 1 / det;
  return true;
}

// Solves M·x = −r by Cramer's rule and stores x as the velocities of F1 and
// F2 (the accelerations with `acc`). Which function is F1 does not change a
// bit of the result: swapping the columns negates the determinant and both
// numerators exactly.
inline void store_pair(const PairSystem& k, const Vec3& r, const DerivPlan::Slot& f0,
                       const DerivPlan::Slot& f1, bool acc) {
  (acc ? f0.rec->acc : f0.rec->vel)[f0.par] = (k.m1[0] * r[1] - k.m1[1] * r[0]) * k.inv;
  (acc ? f1.rec->acc : f1.rec->vel)[f1.par] = (k.m0[1] * r[0] - k.m0[0] * r[1]) * k.inv;
}

}  // namespace arkn
