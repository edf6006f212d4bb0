#pragma once
// End points of the contour vectors at the current position, and the extents
// of the mechanism over the positions.
#include <array>
#include <functional>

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
  std::array<double, kVecRecords> x{};  // end point of each vector by number, metres
  std::array<double, kVecRecords> y{};
  std::array<double, kVecRecords> z{};
  std::array<Point3, kMaxContur> gap{};    // per contour record: the end of its gap
  std::array<bool, kMaxContur> has_gap{};  // per contour record: it was open
};

// One vector of a contour chain: its number, its end point and, for the
// vector at which an open contour stays open, the end of the gap after it.
struct ChainLink {
  int vec = 0;
  Point3 end;
  bool gap = false;
  Point3 gap_end;
};

// A contour laid head to tail from its start point; absent vectors are left out.
struct ContourChain {
  Point3 start;
  std::array<ChainLink, kMaxContVec> links{};
  int n = 0;  // links in use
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

// The chain of contour c, starting from the end points already in `pts`;
// `ext`, when given, widens to every end point and gap end.
ContourChain contour_chain(const MODEL& model, const CONTUR& c, const PlanPoints& pts,
                           Extents* ext);

// Lays out every contour in solving order, each from the end points of the
// contours before it, and hands each chain to `each` (when given).
using ChainFn = std::function<void(const CONTUR&, const ContourChain&)>;
PlanPoints walk_contours(const MODEL& model, Extents* ext, const ChainFn& each);

// One position of the extents pass: at k = 0 the extents restart at the
// origin; a drawn position (all, or the selected ones) widens them.
void extents_at(MODEL& model, int k);

}  // namespace arkn
