#pragma once
// Three components in space (x, y, z) and the two products the kinematics and
// the dynamics take of them.
#include <array>

namespace arkn {

using Vec3 = std::array<double, 3>;

// Scalar product a · b.
inline double dot(const Vec3& a, const Vec3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// Cross product a × b.
inline Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

}  // namespace arkn
