#pragma once
// The partial derivatives of a contour's closure Σ L·u(A, B) = 0 by one
// parameter of one vector. They are the columns of the one matrix that both
// the exact derivatives (the rates of the contour functions) and the general
// closing (its Newton steps on the positions) solve with.
#include <array>
#include <cmath>

#include "kinematics/vec3.h"
#include "model/vector.h"

namespace arkn {

// The spatial direction u = (cos A cos B, sin A, cos A sin B) and its partial
// derivatives at (A, B); ∂²u/∂A² = −u.
struct Frame {
  Vec3 u, ua, ub, uab, ubb;
};

// The frame from cos A, sin A, cos B, sin B.
inline Frame frame_of(double ca, double sa, double cb, double sb) {
  return {{ca * cb, sa, ca * sb},
          {-sa * cb, ca, -sa * sb},
          {-ca * sb, 0, ca * cb},
          {sa * sb, 0, -sa * cb},
          {-ca * cb, 0, -ca * sb}};
}

// The frame at (A, B).
inline Frame frame(double a, double b) {
  return frame_of(std::cos(a), std::sin(a), std::cos(b), std::sin(b));
}

// The frame of a vector at its angles.
inline Frame frame(const Vector& x) { return frame(x.par[kParA], x.par[kParB]); }

// ∂(L·u)/∂L = u, ∂/∂A = L·u_A, ∂/∂B = L·u_B; zero for any other code.
inline Vec3 spatial_partial(int par, double l, const Frame& f) {
  if (par == kParL) return f.u;
  if (par == kParA) return {l * f.ua[0], l * f.ua[1], l * f.ua[2]};
  if (par == kParB) return {l * f.ub[0], l * f.ub[1], l * f.ub[2]};
  return {0, 0, 0};
}

// Planar, e = (cos A, sin A) = (c, s): ∂(L·e)/∂L = e, ∂/∂A = L·(−s, c); the
// planar closure has no B, so its column is zero.
inline Vec3 planar_partial(int par, double l, double c, double s) {
  if (par == kParL) return {c, s, 0};
  if (par == kParA) return {-l * s, l * c, 0};
  return {0, 0, 0};
}

// det[a b c] of three columns.
inline double det3(const Vec3& a, const Vec3& b, const Vec3& c) {
  return a[0] * (b[1] * c[2] - b[2] * c[1]) - b[0] * (a[1] * c[2] - a[2] * c[1]) +
         c[0] * (a[1] * b[2] - a[2] * b[1]);
}

}  // namespace arkn
