#include "plans/plan_points.h"

#include <algorithm>
#include <cmath>

#include "model/access.h"

namespace arkn {

void widen(Extents& ext, int axis, double v) {
  auto lo = static_cast<std::size_t>(2 * axis);
  ext[lo] = std::min(ext[lo], v);
  ext[lo + 1] = std::max(ext[lo + 1], v);
}

Point2 end_point(bool skip, double x0, double y0, double l, double a, Extents& ext) {
  Point2 p{x0 + l * std::cos(a), y0 + l * std::sin(a)};
  if (!skip) {
    widen(ext, 0, p.x);
    widen(ext, 1, p.y);
  }
  return p;
}

Point3 contour_start(const CONTUR& c, const PlanPoints& pts) {
  auto s = static_cast<std::size_t>(valid_vec(c.start_vec) ? c.start_vec : 0);
  return {c.xo + pts.x[s], c.yo + pts.y[s], c.zo + pts.z[s]};
}

namespace {

// The point reached from p by length l in the direction (A, B) of a vector:
// in the plane of A for a planar model, else up by L sin A and out in the base
// plane by L cos A along B.
Point3 advance(const Point3& p, double l, double a, double b, bool spatial, Extents* ext) {
  Extents scratch{};
  Extents& e = ext ? *ext : scratch;
  if (!spatial) {
    Point2 q = end_point(ext == nullptr, p.x, p.y, l, a, e);
    return {q.x, q.y, p.z};
  }
  double h = l * std::cos(a);
  Point3 q{p.x + h * std::cos(b), p.y + l * std::sin(a), p.z + h * std::sin(b)};
  if (ext) {
    widen(e, 1, q.y);
    widen(e, 0, q.x);
    widen(e, 2, q.z);
  }
  return q;
}

}  // namespace

PlanPoints plan_points(const MODEL& m, Extents* ext) {
  PlanPoints pts;
  bool spatial = m.space_mode == 1;
  for (int k = 0; k < contur_count(m); ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (!c) continue;
    auto ci = static_cast<std::size_t>(c - m.conturs.data());
    Point3 p = contour_start(*c, pts);
    for (int j = 0; j < vec_count(*c); ++j) {
      int g = c->vec[static_cast<std::size_t>(j)];
      const Vector* v = vector_at(m.vectors, g);
      if (!v) continue;
      Point3 q = advance(p, v->par[kParL], v->par[kParA], v->par[kParB], spatial, ext);
      auto gi = static_cast<std::size_t>(g);
      pts.x[gi] = q.x, pts.y[gi] = q.y;
      if (spatial) pts.z[gi] = q.z;
      p = q;
      if (c->close.open == 1 && c->close.vec == g) {  // the gap of an open contour
        p = advance(p, c->close.delta, v->par[kParA], v->par[kParB], spatial, ext);
        pts.gap[ci] = p;
        pts.has_gap[ci] = true;
      }
    }
  }
  return pts;
}

void extents_at(MODEL& m, int k) {
  PLAN_POL& plan = m.plan_pol;
  if (k == 0) plan.ext.fill(0);
  bool drawn = plan.pos_mode == 0 || (valid_pos(k) && plan.pos_sel[static_cast<std::size_t>(k)] != 0);
  if (drawn) plan_points(m, &plan.ext);
}

}  // namespace arkn
