/*
 * Lays contour vectors head to tail to find their end points, widening the extents on the way.
 * walk_contours gives contour_chain the end points gathered so far and stores the new ones by
 * vector number, so a later contour can start from a vector of an earlier one. extents_at repeats
 * this walk for each drawn position, accumulating into plan.ext.
 */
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
  // Stands in when no extents are wanted, since end_point takes a reference; its skip flag leaves
  // it untouched.
  Extents scratch{};
  Extents& e = ext ? *ext : scratch;
  if (!spatial) {
    Point2 q = end_point(ext == nullptr, p.x, p.y, l, a, e);
    return {q.x, q.y, p.z};
  }
  // With l = 2, a = 0 and b = π/2, h is 2 and the step runs 2 along z.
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

ContourChain contour_chain(const MODEL& m, const CONTUR& c, const PlanPoints& pts, Extents* ext) {
  ContourChain chain;
  bool spatial = is_spatial(m.space_mode);
  chain.start = contour_start(c, pts);
  Point3 p = chain.start;
  for (int j = 0; j < vec_count(c); ++j) {
    int g = c.vec[static_cast<std::size_t>(j)];
    const Vector* v = vector_at(m.vectors, g);
    // An absent vector takes no link and leaves p alone, so the next one joins the last point
    // reached.
    if (!v) continue;
    ChainLink& link = chain.links[static_cast<std::size_t>(chain.n++)];
    link.vec = g;
    link.end = p = advance(p, v->par[kParL], v->par[kParA], v->par[kParB], spatial, ext);
    if (c.close.open == 1 && c.close.vec == g) {  // the gap of an open contour
      link.gap = true;
      // Moving p as well makes the next vector start beyond the gap, while link.end keeps the
      // vector's own end.
      link.gap_end = p = advance(p, c.close.delta, v->par[kParA], v->par[kParB], spatial, ext);
    }
  }
  return chain;
}

PlanPoints plan_points(const MODEL& m, Extents* ext) { return walk_contours(m, ext, nullptr); }

PlanPoints walk_contours(const MODEL& m, Extents* ext, const ChainFn& each) {
  PlanPoints pts;
  for (int k = 0; k < contur_count(m); ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (!c) continue;
    // Gaps are filed by place in m.conturs, which need not equal the solving order k.
    auto ci = static_cast<std::size_t>(c - m.conturs.data());
    ContourChain chain = contour_chain(m, *c, pts, ext);
    for (int j = 0; j < chain.n; ++j) {
      const ChainLink& link = chain.links[static_cast<std::size_t>(j)];
      auto gi = static_cast<std::size_t>(link.vec);
      pts.x[gi] = link.end.x, pts.y[gi] = link.end.y, pts.z[gi] = link.end.z;
      if (link.gap) pts.gap[ci] = link.gap_end, pts.has_gap[ci] = true;
    }
    if (each) each(*c, chain);
  }
  return pts;
}

void extents_at(MODEL& m, int k) {
  PLAN_POL& plan = m.plan_pol;
  // The reset comes before the selection test, so it happens even when position 0 is not drawn.
  if (k == 0) plan.ext.fill(0);
  bool drawn =
      plan.pos_mode == 0 || (valid_pos(k) && plan.pos_sel[static_cast<std::size_t>(k)] != 0);
  if (drawn) plan_points(m, &plan.ext);
}

}  // namespace arkn
