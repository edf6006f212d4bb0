#pragma once
// Closing a chain of spatial vectors, x = L cos A cos B, y = L sin A,
// z = L cos A sin B: the counterparts of close_vector and two_lengths.
#include <cmath>

#include "kinematics/vec3.h"
#include "kinematics/vector_table.h"

namespace arkn {

// Sets L, A and B of u so that it closes the other listed vectors; A comes out
// in −π/2..π/2 and L never negative. A zero base-plane part gives B = −π/2.
// The directions the angles were found from are left in the trig memo.
void spatial_close_vector(VecList list, int u, Vectors vectors);

// cos A, sin A, cos B, sin B of a spatial vector.
struct SpatialDirection {
  double ca, sa, cb, sb;
};

// spatial_close_vector once the sum s = Σ L·u of the other listed vectors is
// known; returns the direction it leaves in the memo for u. Inline, for the
// pass that goes on to the rates.
[[gnu::always_inline]] inline SpatialDirection spatial_close_given(const Vec3& s, Vector& u) {
  // Base-plane part: the projection (x, z) is closed by (Lp, Bp) as a planar
  // vector; the vertical plane through it is then closed by (Lp, −y):
  //   L = √(Lp² + y²), A = atan2(−y, Lp) ∈ −π/2..π/2, B = Bp.
  const double lp = std::sqrt(s[0] * s[0] + s[2] * s[2]);
  const double l = std::sqrt(lp * lp + s[1] * s[1]);
  u.par[kParB] = closing_angle(s[0], s[2]);
  u.par[kParL] = l;
  u.par[kParA] = (lp == 0 && s[1] == 0) ? -kHalfPi : std::atan2(-s[1], lp);
  // The directions the angles come from go with them: (cos B, sin B) =
  // −(x, z) / Lp, down for a zero base-plane part; (cos A, sin A) = (Lp, −y) / L.
  SpatialDirection d{0, -1, 0, -1};
  if (lp != 0) d.cb = -s[0] / lp, d.sb = -s[2] / lp;
  if (l != 0) d.ca = lp / l, d.sa = -s[1] / l;
  carry_cos_sin<kParB>(u, d.cb, d.sb);
  carry_cos_sin(u, d.ca, d.sa);
  return d;
}

// Sets the lengths of u0, u1, u2, whose directions (A, B) are known. Three
// coplanar directions (|det| ≤ 1e-8) give three zero lengths.
void three_lengths(VecList list, int u0, int u1, int u2, Vectors vectors);

}  // namespace arkn
