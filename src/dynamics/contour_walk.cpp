#include "dynamics/contour_walk.h"

#include <cmath>

#include "kinematics/vector_table.h"
#include "kinematics/vec3.h"

namespace arkn {
namespace {

// A length along a direction with the rates of the three: L, A, B and their
// first and second derivatives.
struct Rates {
  double l = 0, vl = 0, al = 0;  // metres, m/s, m/s²
  double va = 0, aa = 0;         // rad/s, rad/s² of A
  double vb = 0, ab = 0;         // rad/s, rad/s² of B (spatial)
};

// p + L·e(A) in the plane, e = (cos A, sin A), n = (−sin A, cos A):
//   v = p' + L'·e + L·A'·n
//   a = p'' + (L'' − L·A'²)·e + (2L'·A' + L·A'')·n
PointMotion planar_moved(const PointMotion& p, double ca, double sa, const Rates& r) {
  const double ve = r.vl, vn = r.l * r.va;
  const double ae = r.al - r.l * r.va * r.va, an = 2 * r.vl * r.va + r.l * r.aa;
  PointMotion s;
  s.pos = {p.pos[0] + r.l * ca, p.pos[1] + r.l * sa, 0};
  s.vel = {p.vel[0] + ve * ca - vn * sa, p.vel[1] + ve * sa + vn * ca, 0};
  s.acc = {p.acc[0] + ae * ca - an * sa, p.acc[1] + ae * sa + an * ca, 0};
  return s;
}

// p + L·e(A, B) in space, e = (cos A cos B, sin A, cos A sin B), differentiated
// with the partial directions e_A, e_B, e_AB, e_BB (e_AA = −e):
//   v = p' + L'·e + L·(A'·e_A + B'·e_B)
//   a = p'' + (L'' − L·A'²)·e + (2L'A' + L·A'')·e_A + (2L'B' + L·B'')·e_B
//       + L·(2A'B'·e_AB + B'²·e_BB)
PointMotion spatial_moved(const PointMotion& p, double ca, double sa, double cb, double sb,
                          const Rates& r) {
  const Vec3 e{ca * cb, sa, ca * sb};
  const Vec3 ea{-sa * cb, ca, -sa * sb};
  const Vec3 eb{-ca * sb, 0, ca * cb};
  const Vec3 eab{sa * sb, 0, -sa * cb};
  const Vec3 ebb{-ca * cb, 0, -ca * sb};
  const double vb = r.l * r.vb, va = r.l * r.va;
  const double ae = r.al - r.l * r.va * r.va, aa = 2 * r.vl * r.va + r.l * r.aa;
  const double ab = 2 * r.vl * r.vb + r.l * r.ab;
  const double aab = 2 * r.l * r.va * r.vb, abb = r.l * r.vb * r.vb;
  PointMotion s;
  for (int i = 0; i < 3; ++i) {
    s.pos[i] = p.pos[i] + r.l * e[i];
    s.vel[i] = p.vel[i] + r.vl * e[i] + va * ea[i] + vb * eb[i];
    s.acc[i] = p.acc[i] + ae * e[i] + aa * ea[i] + ab * eb[i] + aab * eab[i] + abb * ebb[i];
  }
  return s;
}

// A direction from the closing rule: the angle of (x, y) in −π..π, or ±π/2
// when (x, y) is vertical within 1e-6 (−π/2 also for the zero vector).
double closing_direction(double x, double y) {
  if (std::abs(x) > 1e-6 * std::abs(y)) return std::atan2(y, x);
  return y > 0 ? kHalfPi : -kHalfPi;
}

}  // namespace

Polar polar(double x, double y) {
  if (std::abs(x) > 1e-6 * std::abs(y)) return {std::sqrt(x * x + y * y), std::atan2(y, x), 0};
  return {std::abs(y), closing_direction(x, y), 0};
}

Polar spatial_polar(double x, double y, double z) {
  // The base-plane part (x, z) first, then the vertical plane through it.
  const Polar base = polar(x, z);
  const Polar up = polar(base.length, y);
  return {up.length, up.a, base.a};
}

ContourWalk::ContourWalk(int space_mode) : spatial_(is_spatial(space_mode)) { start(); }

void ContourWalk::start(const PointMotion& at) { p_ = at; }

ContourWalk::Frame ContourWalk::frame_of(const Vector& h) {
  // The kinematics has just turned every angle A of the position into its
  // cos and sin, and its memo still holds them. B has no such memo: the walk
  // meets a vector for its points and then for its end, so it keeps the last.
  Frame f;
  cos_sin(h, f.ca, f.sa);
  if (!spatial_) return f;
  const double b = h.par[kParB];
  if (b != b_) {
    b_ = b;
    cb_ = std::cos(b);
    sb_ = std::sin(b);
  }
  f.cb = cb_;
  f.sb = sb_;
  return f;
}

PointMotion ContourWalk::point_on(const Vector& h, const Radius& r) {
  // The radius turns with its vector: the rates of its angles are the vector's,
  // its length does not change.
  const Frame f = frame_of(h);
  Rates rt;
  rt.l = r.d;
  rt.va = h.vel[kParA];
  rt.aa = h.acc[kParA];
  const double a = h.par[kParA] + r.da;
  const double ca = r.da == 0 ? f.ca : std::cos(a), sa = r.da == 0 ? f.sa : std::sin(a);
  if (!spatial_) return planar_moved(p_, ca, sa, rt);
  rt.vb = h.vel[kParB];
  rt.ab = h.acc[kParB];
  const double b = h.par[kParB] + r.db;
  const double cb = r.db == 0 ? f.cb : std::cos(b), sb = r.db == 0 ? f.sb : std::sin(b);
  return spatial_moved(p_, ca, sa, cb, sb, rt);
}

void ContourWalk::advance(const Vector& h) {
  // The end of h is the point at the radius h itself, with all of h's rates.
  const Frame f = frame_of(h);
  Rates rt;
  rt.l = h.par[kParL];
  rt.vl = h.vel[kParL];
  rt.al = h.acc[kParL];
  rt.va = h.vel[kParA];
  rt.aa = h.acc[kParA];
  if (!spatial_) {
    p_ = planar_moved(p_, f.ca, f.sa, rt);
    return;
  }
  rt.vb = h.vel[kParB];
  rt.ab = h.acc[kParB];
  p_ = spatial_moved(p_, f.ca, f.sa, f.cb, f.sb, rt);
}

}  // namespace arkn
