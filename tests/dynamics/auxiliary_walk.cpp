// The reference walk by auxiliary contours (see auxiliary_walk.h).
#include "auxiliary_walk.h"

#include "kinematics/closing_modules.h"
#include "kinematics/exact_derivatives.h"
#include "kinematics/spatial_closing.h"
#include "kinematics/vector_table.h"

namespace arkn::test {
namespace {

// The auxiliary contour. Closed, it reads
//   r + X·(−1, 0, 0) + Y·(0, −1, 0) + Z·(0, 0, −1) + P = 0,
// so the three sought lengths are the coordinates of the point S = P + r, and
// their rates, from the differentiated closure, its velocity and acceleration.
enum Aux : std::int16_t {
  kRadius = 0,  // the point's radius from the start of its vector
  kAxisX = 1,   // sought length along A = π
  kAxisY = 2,   // sought length along A = −π/2
  kAxisZ = 3,   // sought length along A = 0, B = −π/2 (spatial)
  kStartX = 4,  // the start point P as three lengths along +x,
  kStartY = 5,  //   +y (A = π/2)
  kStartZ = 6,  //   and +z (A = 0, B = π/2; spatial)
};

constexpr std::array<std::int16_t, 5> kPlanarList{kRadius, kAxisX, kAxisY, kStartX, kStartY};
constexpr std::array<std::int16_t, 7> kSpatialList{kRadius, kAxisX, kAxisY, kAxisZ,
                                                   kStartX, kStartY, kStartZ};

// A scratch vector of fixed direction (A, B), at rest.
Vector axis(double a, double b) {
  Vector v;
  v.par = {0, a, b};
  return v;
}

}  // namespace

AuxiliaryWalk::AuxiliaryWalk(int space_mode) : spatial_(is_spatial(space_mode)) {
  aux_[kAxisX] = axis(kPi, 0);
  aux_[kAxisY] = axis(-kHalfPi, 0);
  aux_[kAxisZ] = axis(0, -kHalfPi);
  aux_[kStartX] = axis(0, 0);
  aux_[kStartY] = axis(kHalfPi, 0);
  aux_[kStartZ] = axis(0, kHalfPi);
  start();
}

PointMotion AuxiliaryWalk::point_on(const Vector& h, const Radius& r) {
  // The radius turns with its vector: the rates of its angles are the vector's,
  // its length does not change.
  Vector& rad = aux_[kRadius];
  rad.par = {r.d, h.par[kParA] + r.da, h.par[kParB] + r.db};
  rad.vel = {0, h.vel[kParA], spatial_ ? h.vel[kParB] : 0};
  rad.acc = {0, h.acc[kParA], spatial_ ? h.acc[kParB] : 0};
  return close_radius();
}

void AuxiliaryWalk::advance(const Vector& h) {
  // The end of h is the point at the radius h itself, with all of h's rates.
  Vector& rad = aux_[kRadius];
  rad.par = {h.par[kParL], h.par[kParA], spatial_ ? h.par[kParB] : 0};
  rad.vel = {h.vel[kParL], h.vel[kParA], spatial_ ? h.vel[kParB] : 0};
  rad.acc = {h.acc[kParL], h.acc[kParA], spatial_ ? h.acc[kParB] : 0};
  p_ = close_radius();
}

PointMotion AuxiliaryWalk::close_radius() {
  const std::int16_t start[3] = {kStartX, kStartY, kStartZ};
  const std::int16_t sought[3] = {kAxisX, kAxisY, kAxisZ};
  const int n = spatial_ ? 3 : 2;
  if (!spatial_) aux_[kRadius].par[kParB] = 0;
  for (int i = 0; i < 3; ++i) {
    Vector& s = aux_[start[i]];
    s.par[kParL] = p_.pos[i];
    s.vel[kParL] = p_.vel[i];
    s.acc[kParL] = p_.acc[i];
    // The exact formulas take the sought rates from the closure alone.
    aux_[sought[i]].vel = {};
    aux_[sought[i]].acc = {};
  }
  Functions fn;
  for (int i = 0; i < n; ++i) {
    fn.vec[i] = sought[i];
    fn.par[i] = kParL;
  }
  if (spatial_) {
    three_lengths(kSpatialList, kAxisX, kAxisY, kAxisZ, aux_);
    exact_derivatives(1, kSpatialList, fn, aux_);
  } else {
    two_lengths(kPlanarList, kAxisX, kAxisY, aux_);
    exact_derivatives(0, kPlanarList, fn, aux_);
  }
  PointMotion s;
  for (int i = 0; i < n; ++i) {
    const Vector& a = aux_[sought[i]];
    s.pos[i] = a.par[kParL];
    s.vel[i] = a.vel[kParL];
    s.acc[i] = a.acc[kParL];
  }
  return s;
}

}  // namespace arkn::test
