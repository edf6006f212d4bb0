#pragma once
// The spatial velocity and acceleration systems of three contour functions,
// in the pieces both the exact derivatives and the module that solves its
// rates itself build them from. A listed vector's direction is
// u = (cos A cos B, sin A, cos A sin B); each vector adds the rate and the
// acceleration of L·u to the closure's sums, the terms of the functions' own
// rates being the columns of the 3 × 3 matrix, one for both passes.
#include <cmath>

#include "kinematics/vec3.h"
#include "kinematics/vector_table.h"

namespace arkn {

inline constexpr double kSpatialSingular = 1e-7;  // |det| of the 3 × 3 system taken as singular

// Which rates of a listed vector are functions (their terms belong to the
// matrix).
struct RateFlags {
  bool l, a, b;
};

// A listed vector with the cos and sin of its angles, worked out once for
// both passes.
struct SpatialEntry {
  const Vector* x;
  double ca, sa, cb, sb;  // cos A, sin A, cos B, sin B
  RateFlags own;          // its rates that are functions
};

// Fills e as the entry of vector x, in place: an entry built aside and
// copied in costs more than the rest of the pass.
inline void fill_entry(SpatialEntry& e, const Vector& x, RateFlags own) {
  e.x = &x;
  e.own = own;
  cos_sin(x, e.ca, e.sa);
  cos_sin_b(x, e.cb, e.sb);
}

// L·u = (ρ cos B, L sin A, ρ sin B) with ρ = L cos A: a planar vector (L, A)
// in the (ρ, y) plane whose first component turns as a planar vector (ρ, B)
// in the (x, z) plane, so each rate is two planar ones:
//   (ρ', y') = L'·e_A + L·A'·n_A,  (x', z') = ρ'·e_B + ρ·B'·n_B.
// Adds them to r, leaving out the rates of the entry's functions.
inline void add_spatial_rate(const SpatialEntry& e, Vec3& r) {
  const Vector& x = *e.x;
  const double l = x.par[kParL];
  const double dl = e.own.l ? 0 : x.vel[kParL];
  const double la = e.own.a ? 0 : l * x.vel[kParA];
  const double db = e.own.b ? 0 : x.vel[kParB];
  const double drho = dl * e.ca - la * e.sa;
  const double rb = l * e.ca * db;
  r[0] += drho * e.cb - rb * e.sb;
  r[1] += dl * e.sa + la * e.ca;
  r[2] += drho * e.sb + rb * e.cb;
}

// The same two planar steps twice differentiated:
//   (ρ'', y'') = (L'' − L·A'²)·e_A + (2·L'·A' + L·A'')·n_A,
//   (x'', z'') = (ρ'' − ρ·B'²)·e_B + (2·ρ'·B' + ρ·B'')·n_B,
// added to r, leaving out the second derivatives of the entry's functions;
// the velocities are those that stand, the functions' own solved already.
inline void add_spatial_accel(const SpatialEntry& e, Vec3& r) {
  const Vector& x = *e.x;
  const double l = x.par[kParL];
  const double dl = x.vel[kParL], da = x.vel[kParA], db = x.vel[kParB];
  const double ddl = e.own.l ? 0 : x.acc[kParL];
  const double dda = e.own.a ? 0 : x.acc[kParA];
  const double ddb = e.own.b ? 0 : x.acc[kParB];
  const double rho = l * e.ca;
  const double drho = dl * e.ca - l * da * e.sa;
  const double ae = ddl - l * da * da, an = 2 * dl * da + l * dda;
  const double ddrho = ae * e.ca - an * e.sa;
  const double be = ddrho - rho * db * db, bn = 2 * drho * db + rho * ddb;
  r[0] += be * e.cb - bn * e.sb;
  r[1] += ae * e.sa + an * e.ca;
  r[2] += be * e.sb + bn * e.cb;
}

// The 3 × 3 matrix of columns m0, m1, m2 made ready for Cramer's rule:
// det[m0 m1 m2] with one column replaced by −r is −r·c_i, c_0 = m1 × m2,
// c_1 = m2 × m0, c_2 = m0 × m1, and det = m0·c_0.
struct Cramer3 {
  Vec3 c[3];
  double det;
};

// Prepares M for both passes; false when singular.
inline bool cramer3(const Vec3 m[3], Cramer3& k) {
  k.c[0] = cross(m[1], m[2]);
  k.c[1] = cross(m[2], m[0]);
  k.c[2] = cross(m[0], m[1]);
  k.det = dot(m[0], k.c[0]);
  return std::abs(k.det) > kSpatialSingular;
}

// d = M⁻¹·(−r).
inline void solve3(const Cramer3& k, const Vec3& r, double d[3]) {
  for (int i = 0; i < 3; ++i) d[i] = -dot(r, k.c[i]) / k.det;
}

}  // namespace arkn
