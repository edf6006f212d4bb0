#pragma once
// The view of a plan: scale, centre, view matrix and the screen position of
// the model origin, fitted to the extents and the viewport.
#include <array>

#include "plans/plan_points.h"
#include "plans/plan_pol.h"

namespace arkn {

using ViewMatrix = std::array<double, 9>;  // row by row

// The view matrix of view angles a and b; identity for (0, π/2).
ViewMatrix view_matrix(double a, double b);

// org_x, org_y (and org_z of a spatial view) so that the centre is shown in
// the middle of the viewport at the current scale.
void view_origin(PLAN_POL& plan, bool spatial);

// The model point whose view coordinates are (u, v, w): (u, v, 0) for a planar
// view; the origin when the matrix is singular.
Point3 unproject(const ViewMatrix& rot, bool spatial, double u, double v, double w);

// The zoom to a fragment rectangle of the viewport.
struct FragmentZoom {
  bool changed = false;  // false for an empty fragment: nothing changes
  double scale = 0;      // the new scale, pixels per metre
  double u = 0, v = 0;   // the fragment centre in view coordinates, metres
};

// The zoom to plan.frag at the current scale and origin: the scale grows by the
// whole factor that fits the fragment into the viewport (less 10 pixels); a
// fragment too big for even factor 1 keeps the scale.
FragmentZoom fragment_zoom(const PLAN_POL& plan);

// Fits scale, centre, matrix and origin to the extents, then zooms to the
// fragment when zoom_mode is 1.
void fit_view(PLAN_POL& plan, bool spatial);

// Screen point (pixels) of the model point (x, y, z) in the current view.
Point2 project(const PLAN_POL& plan, bool spatial, double x, double y, double z);

}  // namespace arkn
