#pragma once
// The walk along the contours that follows the start point of every vector and
// the motion of points fixed to the vectors (centres of mass, points where the
// forces act).
//
// Every vector is a rigid body: a point on it at the radius r = d·e(A + da,
// B + db) from its start moves with the vector's angular rates, and the end of
// the vector with its length rate too, so each point follows from its start
// point and the rates directly. The model's own vectors are only read.
#include <array>
#include <cstdint>

#include "model/access.h"
#include "model/model.h"
#include "model/vector.h"

namespace arkn {

// Position (metres), velocity and acceleration of a point, x y z.
struct PointMotion {
  std::array<double, 3> pos{};
  std::array<double, 3> vel{};
  std::array<double, 3> acc{};
};

// The rigid radius of a point from the start of its vector: its length and its
// angles relative to the vector's own.
struct Radius {
  double d = 0;   // metres
  double da = 0;  // radians, added to A
  double db = 0;  // radians, added to B (spatial)
};

class ContourWalk {
 public:
  explicit ContourWalk(int space_mode);

  // Puts the start point at `at` (by default the origin, at rest).
  void start(const PointMotion& at = {});

  // The motion of a point fixed to vector h at the radius r from its start.
  PointMotion point_on(const Vector& h, const Radius& r);

  // Moves the start point to the end of h.
  void advance(const Vector& h);

  // The start point of the current vector.
  const PointMotion& start_point() const { return p_; }

 private:
  // The cos and sin of the angles of a vector.
  struct Frame {
    double ca = 1, sa = 0;  // cos A, sin A
    double cb = 1, sb = 0;  // cos B, sin B (spatial)
  };
  Frame frame_of(const Vector& h);

  double b_ = 0, cb_ = 1, sb_ = 0;  // the last B met (spatial), its cos and sin
  PointMotion p_;
  bool spatial_;
};

// Walks the contours in solving order. For every vector h (number v, place j
// in the contour solved k-th) it calls at(k, j, v, h, walk, is_new) with the
// walk's start point at the start of h, then moves on to its end and calls
// ended(k, j, v, walk); is_new is true for the first meeting of v.
// A contour begins at its start point, (xo, yo, zo) from the end of start_vec
// as an earlier contour left it (from the origin for 0, a vector not met yet,
// or a number outside 1..50); the offset is fixed, so the start point moves as
// that end does. Vector numbers outside 1..50 are absent: they neither
// contribute nor move the start point. Any walk with the members of
// ContourWalk will do.
template <class Walk, class At, class Ended>
void walk_vectors(const MODEL& m, Walk& walk, At&& at_vector, Ended&& ended) {
  std::array<bool, kVecRecords> seen{};
  // Only the ends that contours start from are kept, one slot per contour.
  std::array<std::int8_t, kVecRecords> slot;
  slot.fill(-1);
  std::array<PointMotion, kMaxContur> ends{};
  for (int k = 0, n = 0; k < contur_count(m); ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (c && valid_vec(c->start_vec) && slot[c->start_vec] < 0)
      slot[c->start_vec] = static_cast<std::int8_t>(n++);
  }
  for (int k = 0; k < contur_count(m); ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (!c) continue;
    PointMotion at = valid_vec(c->start_vec) ? ends[slot[c->start_vec]] : PointMotion{};
    at.pos[0] += c->xo;
    at.pos[1] += c->yo;
    if (is_spatial(m.space_mode)) at.pos[2] += c->zo;
    walk.start(at);
    for (int j = 0; j < vec_count(*c); ++j) {
      const int v = c->vec[j];
      const Vector* h = vector_at(m.vectors, v);
      if (!h) continue;
      at_vector(k, j, v, *h, walk, !seen[v]);
      seen[v] = true;
      walk.advance(*h);
      if (slot[v] >= 0) ends[slot[v]] = walk.start_point();
      ended(k, j, v, walk);
    }
  }
}

// Walks the contours in solving order and calls visit(k, v, h, walk) for every
// vector h (number v) met for the first time, k being the place of its contour
// in the solving order; the walk's start point is then at the start of h.
template <class Visit>
void walk_new_vectors(const MODEL& m, ContourWalk& walk, Visit&& visit) {
  walk_vectors(
      m, walk,
      [&](int k, int, int v, const Vector& h, ContourWalk& wk, bool is_new) {
        if (is_new) visit(k, v, h, wk);
      },
      [](int, int, int, ContourWalk&) {});
}

// Magnitude and direction of a vector (x, y) as the closing of a contour gives
// them: atan2 in −π..π, but ±π/2 with the length |y| when |x| ≤ 1e-6·|y|.
struct Polar {
  double length = 0;
  double a = 0;  // angle in the XY plane (spatial: the elevation)
  double b = 0;  // spatial: the direction in the base plane XZ
};
Polar polar(double x, double y);

// The same for a spatial vector: length, elevation A and base-plane angle B.
Polar spatial_polar(double x, double y, double z);

}  // namespace arkn
