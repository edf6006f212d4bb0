#include "kinematics/closing_modules.h"

#include <cmath>

namespace arkn {
namespace {

// Fixed tolerances of the modules.
constexpr double kParallel = 1e-5;     // |sin| of the angle between two directions taken as parallel
constexpr double kFolded = 5e-5;       // diagonal / (LF + LG) below which two vectors cancel
constexpr double kShortSide = 1e-4;    // side / diagonal below which a side counts as missing

// A unit direction, cos and sin of an angle.
struct Direction {
  double c, s;
};

// The direction of −s, |s| = d, as closing_angle gives its angle: straight
// down for a zero sum.
Direction closing_direction(Planar s, double d) {
  if (d == 0) return {0, -1};
  return {-s.x / d, -s.y / d};
}

// e turned by the angle whose cos and sin are (c, s).
Direction turned(Direction e, double c, double s) {
  return {e.c * c - e.s * s, e.s * c + e.c * s};
}

}  // namespace

double norm_angle_outside(double x) { return std::remainder(x, 2 * kPi); }

void close_vector(VecList list, int u, Vectors vectors) {
  Vector* vu = vec_in(vectors, u);
  if (!vu) return;
  close_vector_given(planar_sum(list, u, u, vectors), *vu);
}

TwoDirections close_vector_given(Planar s, Vector& u) {
  // u = −s. The angle is exact even when s is nearly vertical, so the
  // contour closes to rounding in every position.
  const double l = std::sqrt(s.x * s.x + s.y * s.y);
  u.par[kParL] = l;
  u.par[kParA] = closing_angle(s.x, s.y);
  const Direction e = closing_direction(s, l);
  carry_cos_sin(u, e.c, e.s);
  return {{e.c, e.c}, {e.s, e.s}};
}

void two_lengths(VecList list, int u1, int u2, Vectors vectors) {
  Vector* v1 = vec_in(vectors, u1);
  Vector* v2 = vec_in(vectors, u2);
  if (!v1 || !v2) return;
  two_lengths_given(planar_sum(list, u1, u2, vectors), *v1, *v2);
}

TwoDirections two_lengths_given(Planar others, Vector& v1, Vector& v2) {
  // In the frame of u2, with d = A2 − A1:
  //   L1·(cos d, −sin d) + L2·(1, 0) + (X, Y) = 0
  //   ⇒ L1 = Y / sin d,  L2 = −X − L1·cos d.
  const Planar s = in_frame(others, v2);
  const double d = v2.par[kParA] - v1.par[kParA];
  const double sd = std::sin(d), cd = std::cos(d);
  if (std::abs(sd) > kParallel) {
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

void length_angle(VecList list, int code1, int p, int, int q, int variant, Vectors vectors,
                  Close_Contur& close) {
  const int si = (code1 == kParL) ? p : q;  // S: known direction, length sought
  const int ti = (code1 == kParL) ? q : p;  // T: known length, angle sought
  Vector* vs = vec_in(vectors, si);
  Vector* vt = vec_in(vectors, ti);
  if (!vs || !vt) return;
  length_angle_given(planar_sum(list, si, ti, vectors), *vs, *vt, ti, variant, close);
}

TwoDirections length_angle_given(Planar others, Vector& vs, Vector& vt, int ti, int variant,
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
  Direction e{0, -1};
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
  e = turned(e, cs, ss);
  carry_cos_sin(vt, e.c, e.s);
  return {{cs, e.c}, {ss, e.s}};
}

namespace {

// β and γ of the triangle (LF, LG, D), or the reason it cannot be formed,
// recorded in `close` as the modules report it.
struct Triangle {
  double beta = 0;   // angle between F and the diagonal
  double gamma = 0;  // angle between G and the diagonal
  double cb = 1, sb = 0, cg = 1, sg = 0;  // cos β, sin β, cos γ, sin γ
};

Triangle fold(double lf, double lg, double d, int f, int g, Close_Contur& close) {
  Triangle t;
  auto open = [&](int v, double delta) {
    close.open = 1;
    close.vec = static_cast<std::int16_t>(v);
    close.delta = delta;
  };
  if (d <= kFolded * (lf + lg)) {
    // F and G must cancel: folded at right angles to the (vanishing) diagonal.
    t.beta = t.gamma = kHalfPi;
    t.cb = t.cg = 0;
    t.sb = t.sg = 1;
    if (lf > lg) open(g, lf - lg);
    else open(f, lg - lf);
    return t;
  }
  bool fired = false;
  // Each test overwrites the record of the previous ones.
  if (lf + lg < d) open(f, d - lf - lg), fired = true;
  if (lg + d < lf) open(f, d - lf - lg), fired = true;
  if (lf + d < lg) open(g, d - lf - lg), fired = true;
  if (lf < kShortSide * d) open(f, d - lg), fired = true;
  if (lg < kShortSide * d) open(g, d - lf), fired = true;
  if (fired) return t;  // both along the diagonal
  // Half-angle formulas, p the half perimeter:
  //   tan(β/2) = √((p − LF)(p − D) / (p (p − LG))),  tan(γ/2) likewise with LF ↔ LG.
  // atan2 of the two roots needs no division and stays exact at a stretched side.
  const double p = (lf + lg + d) * 0.5;
  const double fd = (p - lf) * (p - d), fg = p * (p - lg);
  const double gd = (p - lg) * (p - d), gf = p * (p - lf);
  const double bn = std::sqrt(fd), bq = std::sqrt(fg);
  const double gn = std::sqrt(gd), gq = std::sqrt(gf);
  t.beta = 2 * std::atan2(bn, bq);
  t.gamma = 2 * std::atan2(gn, gq);
  // With tan(β/2) = n/q: cos β = (q² − n²)/(q² + n²), sin β = 2nq/(q² + n²).
  t.cb = (fg - fd) / (fg + fd);
  t.sb = 2 * bn * bq / (fg + fd);
  t.cg = (gf - gd) / (gf + gd);
  t.sg = 2 * gn * gq / (gf + gd);
  return t;
}

}  // namespace

void two_angles(VecList list, int f, int g, int variant, Vectors vectors, Close_Contur& close) {
  Vector* vf = vec_in(vectors, f);
  Vector* vg = vec_in(vectors, g);
  if (!vf || !vg) return;
  two_angles_given(planar_sum(list, f, g, vectors), *vf, *vg, f, g, variant, close);
}

TwoDirections two_angles_given(Planar s, Vector& vf, Vector& vg, int f, int g, int variant,
                               Close_Contur& close) {
  // The diagonal D is the vector F and G together must equal: −(sum of the others).
  const double d = std::sqrt(s.x * s.x + s.y * s.y);
  const double ad = closing_angle(s.x, s.y);
  const double lf = std::abs(vf.par[kParL]);
  const double lg = std::abs(vg.par[kParL]);
  vf.par[kParL] = lf;
  vg.par[kParL] = lg;
  close.open = 0;
  const Triangle t = fold(lf, lg, d, f, g, close);
  const bool first = (variant == 1);
  vf.par[kParA] = norm_angle(first ? ad + t.beta : ad - t.beta);
  vg.par[kParA] = norm_angle(first ? ad - t.gamma : ad + t.gamma);
  // Their directions are the diagonal's turned by ±β and ∓γ.
  const Direction e = closing_direction(s, d);
  const Direction ef = turned(e, t.cb, first ? t.sb : -t.sb);
  const Direction eg = turned(e, t.cg, first ? -t.sg : t.sg);
  carry_cos_sin(vf, ef.c, ef.s);
  carry_cos_sin(vg, eg.c, eg.s);
  return {{ef.c, eg.c}, {ef.s, eg.s}};
}

}  // namespace arkn
