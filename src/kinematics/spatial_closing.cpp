#include "kinematics/spatial_closing.h"

#include <array>
#include <cmath>

#include "kinematics/vec3.h"

namespace arkn {
namespace {

constexpr double kCoplanar = 1e-8;  // |det| of three unit directions taken as coplanar

// Unit direction of a spatial vector: (cos A cos B, sin A, cos A sin B), its
// pairs through the trig memo that the derivatives read too.
Vec3 direction(const Vector& v) {
  double ca, sa, cb, sb;
  cos_sin(v, ca, sa);
  cos_sin_b(v, cb, sb);
  return {ca * cb, sa, ca * sb};
}

// Σ L·e over the listed vectors other than the skipped ones.
Vec3 spatial_sum(VecList list, std::array<int, 3> skip, Vectors vectors) {
  Vec3 s{};
  for (std::int16_t v : list) {
    if (v == skip[0] || v == skip[1] || v == skip[2]) continue;
    const Vector* r = vec_in(vectors, v);
    if (!r) continue;
    const Vec3 e = direction(*r);
    for (int i = 0; i < 3; ++i) s[i] += r->par[kParL] * e[i];
  }
  return s;
}

double det3(const Vec3& a, const Vec3& b, const Vec3& c) {
  return a[0] * (b[1] * c[2] - b[2] * c[1]) - b[0] * (a[1] * c[2] - a[2] * c[1]) +
         c[0] * (a[1] * b[2] - a[2] * b[1]);
}

}  // namespace

void spatial_close_vector(VecList list, int u, Vectors vectors) {
  Vector* vu = vec_in(vectors, u);
  if (!vu) return;
  spatial_close_given(spatial_sum(list, {u, u, u}, vectors), *vu);
}

void three_lengths(VecList list, int u0, int u1, int u2, Vectors vectors) {
  Vector* v[3] = {vec_in(vectors, u0), vec_in(vectors, u1), vec_in(vectors, u2)};
  if (!v[0] || !v[1] || !v[2]) return;
  const Vec3 s = spatial_sum(list, {u0, u1, u2}, vectors);
  const Vec3 e[3] = {direction(*v[0]), direction(*v[1]), direction(*v[2])};
  const Vec3 r = {-s[0], -s[1], -s[2]};
  // Cramer's rule on L0·e0 + L1·e1 + L2·e2 = −s.
  const double d = det3(e[0], e[1], e[2]);
  if (std::abs(d) <= kCoplanar) {
    for (Vector* x : v) x->par[kParL] = 0;
    return;
  }
  const double l0 = det3(r, e[1], e[2]) / d;
  const double l1 = det3(e[0], r, e[2]) / d;
  const double l2 = det3(e[0], e[1], r) / d;
  v[0]->par[kParL] = l0;
  v[1]->par[kParL] = l1;
  v[2]->par[kParL] = l2;
}

}  // namespace arkn
