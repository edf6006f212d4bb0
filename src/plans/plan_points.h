#pragma once
// End points of the contour vectors at the current position, and the extents
// of the mechanism over the positions.
#include <array>

#include "model/limits.h"
#include "model/model.h"

namespace arkn {

// Extents in model units, in the order of PLAN_POL::ext:
// x_min, x_max, y_min, y_max, z_min, z_max.
using Extents = std::array<double, 6>;

struct Point2 {
  double x = 0;
  double y = 0;
};

struct Point3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

// The end points of one drawing pass.
struct PlanPoints {
  std::array<double, kVecRecords> x{};        // end point of each vector by number, metres
  std::array<double, kVecRecords> y{};
  std::array<double, kVecRecords> z{};
  std::array<Point3, kMaxContur> gap{};       // per contour record: the end of its gap
  std::array<bool, kMaxContur> has_gap{};     // per contour record: it was open
};

// Widens extents axis `axis` (0 x, 1 y, 2 z) to include v.
void widen(Extents& ext, int axis, double v);

// (x0 + L cos A, y0 + L sin A); unless `skip`, the x and y extents widen to it.
Point2 end_point(bool skip, double x0, double y0, double l, double a, Extents& ext);

// The end points of all contour vectors at the current position, contour by
// contour in solving order; `ext`, when given, widens to every end point and
// gap end.
PlanPoints plan_points(const MODEL& model, Extents* ext);

// The point at which contour `c` starts: its offset from the end point of its
// start vector (the origin for 0 or a number outside the table).
Point3 contour_start(const CONTUR& c, const PlanPoints& pts);

// One position of the extents pass: at k = 0 the extents restart at the
// origin; a drawn position (all, or the selected ones) widens them.
void extents_at(MODEL& model, int k);

}  // namespace arkn
