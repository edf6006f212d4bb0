#pragma once
// The walk as it was first built, kept as the reference of the rigid-body
// walk: every point found by closing an auxiliary contour on scratch vectors
// with the module of two (three) sought lengths along fixed axes, and
// differentiated by the exact formulas of the kinematics.
#include <array>

#include "dynamics/contour_walk.h"
#include "model/vector.h"

namespace arkn::test {

class AuxiliaryWalk {
 public:
  explicit AuxiliaryWalk(int space_mode);

  // Puts the start point at `at` (by default the origin, at rest).
  void start(const PointMotion& at = {}) { p_ = at; }

  // The motion of a point fixed to vector h at the radius r from its start.
  PointMotion point_on(const Vector& h, const Radius& r);

  // Moves the start point to the end of h.
  void advance(const Vector& h);

  // The start point of the current vector.
  const PointMotion& start_point() const { return p_; }

 private:
  PointMotion close_radius();

  std::array<Vector, 7> aux_{};
  PointMotion p_;
  bool spatial_;
};

}  // namespace arkn::test
