#pragma once
// The cores of the four planar closing modules, once the sum of the other
// listed vectors is known. They are always inlined, so that a pass that goes
// on to the rates (closing_rates.h) keeps the directions they find in
// registers: a call costs that pass a tenth of its time.
// Only positions are found here; an angle a module finds is left in the trig
// memo with the direction it was found from (carry_cos_sin), so nothing turns
// it back into cos and sin.
#include <cmath>
#include <cstdint>

#include "kinematics/vector_table.h"
#include "model/contur.h"

namespace arkn {

// x − 2π·n with n the nearest integer, by remainder.
double norm_angle_outside(double x);

// The angle in −π..π with the same sine and cosine as x: x − 2π·n with n the
// nearest integer, without the loss of asin near ±π/2. For π < |x| ≤ 4π one
// step of 2π is exact (the operands are within a factor 2 of each other),
// which is what remainder gives, at a fraction of its cost; farther out
// remainder does it.
inline double norm_angle(double x) {
  if (x > kPi) {
    x -= 2 * kPi;
    return x > kPi ? norm_angle_outside(x) : x;
  }
  if (x < -kPi) {
    x += 2 * kPi;
    return x < -kPi ? norm_angle_outside(x) : x;
  }
  return x;
}

namespace planar {

// Fixed tolerances of the modules.
inline constexpr double kParallel = 1e-5;   // |sin| of an angle taken as parallel directions
inline constexpr double kFolded = 5e-5;     // diagonal / (LF + LG) below which two vectors cancel
inline constexpr double kShortSide = 1e-4;  // side / diagonal below which a side counts as missing

// A unit direction, cos and sin of an angle.
struct Direction {
  double c, s;
};

// The direction of −s, |s| = d, as closing_angle gives its angle: straight
// down for a zero sum.
inline Direction closing_direction(Planar s, double d) {
  if (d == 0) return {0, -1};
  return {-s.x / d, -s.y / d};
}

// e turned by the angle whose cos and sin are (c, s).
inline Direction turned(Direction e, double c, double s) {
  return {e.c * c - e.s * s, e.s * c + e.c * s};
}

// β and γ of the triangle (LF, LG, D), or the reason it cannot be formed,
// recorded in `close` as the modules report it.
struct Triangle {
  double beta = 0;   // angle between F and the diagonal
  double gamma = 0;  // angle between G and the diagonal
  double cb = 1, sb = 0, cg = 1, sg = 0;  // cos β, sin β, cos γ, sin γ
};

// The triangle of F (length lf), G (lg) and the diagonal d for module 4;
// f and g are the numbers `close` records when it cannot be formed.
Triangle fold(double lf, double lg, double d, int f, int g, Close_Contur& close);

}  // namespace planar

// Modules 1–4 (close_vector, two_lengths, length_angle and two_angles of
// closing_modules.h) once the sum of the other listed vectors is known:
// `others` is Σ L·(cos A, sin A) over the list without the module's own
// vectors, as those functions find it. A cycle sums over lists it has
// resolved beforehand; t, f and g are the numbers `close` records. Each
// returns the directions of its two own vectors after the solve (U twice;
// U1, U2; S, T; F, G), the pairs the trig memo then holds for them.
[[gnu::always_inline]] inline TwoDirections close_vector_given(Planar s, Vector& u) {
  // u = −s. The angle is exact even when s is nearly vertical, so the
  // contour closes to rounding in every position.
  const double l = std::sqrt(s.x * s.x + s.y * s.y);
  u.par[kParL] = l;
  u.par[kParA] = closing_angle(s.x, s.y);
  const planar::Direction e = planar::closing_direction(s, l);
  carry_cos_sin(u, e.c, e.s);
  return {{e.c, e.c}, {e.s, e.s}};
}

[[gnu::always_inline]] inline TwoDirections two_lengths_given(Planar others, Vector& v1,
                                                             Vector& v2) {
  // In the frame of u2, with d = A2 − A1:
  //   L1·(cos d, −sin d) + L2·(1, 0) + (X, Y) = 0
  //   ⇒ L1 = Y / sin d,  L2 = −X − L1·cos d.
  const Planar s = in_frame(others, v2);
  const double d = v2.par[kParA] - v1.par[kParA];
  const double sd = std::sin(d), cd = std::cos(d);
  if (std::abs(sd) > planar::kParallel) {
    v1.par[kParL] = s.y / sd;
    v2.par[kParL] = -s.x - v1.par[kParL] * cd;
  } else {
    // Parallel or opposite directions: u1 alone takes the sum along them.
    v1.par[kParL] = -s.x / cd;
    v2.par[kParL] = 0;
  }
  TwoDirections dir;
  cos_sin(v1, dir.c[0], dir.s[0]);
  cos_sin(v2, dir.c[1], dir.s[1]);
  return dir;
}

[[gnu::always_inline]] inline TwoDirections length_angle_given(Planar others, Vector& vs,
                                                              Vector& vt, int ti, int variant,
                                                              Close_Contur& close) {
  const double as = vs.par[kParA];
  double cs, ss;
  cos_sin(vs, cs, ss);
  // The sum in the frame of S, as in_frame turns it.
  const Planar s{others.x * cs + others.y * ss, -others.x * ss + others.y * cs};
  // In the frame of S, with φ = A_T − A_S:
  //   L_S + L_T·cos φ + X = 0,  L_T·sin φ + Y = 0,  h = |L_T·cos φ| = √(L_T² − Y²).
  const double lt = std::abs(vt.par[kParL]);
  double h = 0;
  if (lt >= std::abs(s.y)) {
    h = std::sqrt(lt * lt - s.y * s.y);
    close.open = 0;
  } else {
    close.open = 1;
    close.vec = static_cast<std::int16_t>(ti);
    close.delta = std::abs(s.y) - lt;
  }
  const bool first = (variant == 1);  // assembly 1: T points back against S
  vs.par[kParL] = first ? -s.x + h : -s.x - h;
  // φ = π + atan2(Y, h) (assembly 1) or −atan2(Y, h) (assembly 2). atan2 keeps
  // the angle exact as h → 0, where both give A_S ∓ π/2 by the sign of Y.
  // The direction (cos φ, sin φ) goes with the angle: (∓h, −Y) / √(h² + Y²),
  // whose root is L_T when the contour closes and |Y| when it is open (h = 0).
  double phi;
  planar::Direction e{0, -1};
  if (h == 0 && s.y == 0) {
    phi = -kHalfPi;
  } else {
    const double t = std::atan2(s.y, h);
    phi = first ? kPi + t : -t;
    const double inv = 1 / (close.open ? std::abs(s.y) : lt);
    e = {first ? -h * inv : h * inv, -s.y * inv};
  }
  // A negative stored length points the other way: turn it by π so that the
  // vector itself still closes the contour.
  if (vt.par[kParL] < 0) {
    phi += kPi;
    e = {-e.c, -e.s};
  }
  vt.par[kParA] = norm_angle(as + phi);
  e = planar::turned(e, cs, ss);
  carry_cos_sin(vt, e.c, e.s);
  return {{cs, e.c}, {ss, e.s}};
}

[[gnu::always_inline]] inline TwoDirections two_angles_given(Planar s, Vector& vf, Vector& vg,
                                                            int f, int g, int variant,
                                                            Close_Contur& close) {
  // The diagonal D is the vector F and G together must equal: −(sum of the others).
  const double d = std::sqrt(s.x * s.x + s.y * s.y);
  const double ad = closing_angle(s.x, s.y);
  const double lf = std::abs(vf.par[kParL]);
  const double lg = std::abs(vg.par[kParL]);
  vf.par[kParL] = lf;
  vg.par[kParL] = lg;
  close.open = 0;
  const planar::Triangle t = planar::fold(lf, lg, d, f, g, close);
  const bool first = (variant == 1);
  vf.par[kParA] = norm_angle(first ? ad + t.beta : ad - t.beta);
  vg.par[kParA] = norm_angle(first ? ad - t.gamma : ad + t.gamma);
  // Their directions are the diagonal's turned by ±β and ∓γ.
  const planar::Direction e = planar::closing_direction(s, d);
  const planar::Direction ef = planar::turned(e, t.cb, first ? t.sb : -t.sb);
  const planar::Direction eg = planar::turned(e, t.cg, first ? -t.sg : t.sg);
  carry_cos_sin(vf, ef.c, ef.s);
  carry_cos_sin(vg, eg.c, eg.s);
  return {{ef.c, eg.c}, {ef.s, eg.s}};
}

}  // namespace arkn
