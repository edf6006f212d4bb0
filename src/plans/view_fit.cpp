#include "plans/view_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace arkn {

// Rows 0 and 1 project onto the screen and form a rotation; row 2 gives the
// depth (org_z) and is not orthogonal to them for every pair of angles, so
// unproject can meet a singular matrix (for example at a = 0, b = π/4).
ViewMatrix view_matrix(double a, double b) {
  double sa = std::sin(a), ca = std::cos(a), sb = std::sin(b), cb = std::cos(b);
  return {sb, 0, -cb, -cb * sa, ca, -sb * sa, -cb * ca, -sa, sb * ca};
}

void view_origin(PLAN_POL& p, bool spatial) {
  double u, v;
  if (spatial) {
    const ViewMatrix& r = p.rot;
    double cx = p.centre_x, cy = p.centre_y, cz = p.centre_z;
    u = p.scale * (r[0] * cx + r[2] * cz);
    v = p.scale * (r[3] * cx + r[4] * cy + r[5] * cz);
    p.org_z = r[6] * cx + r[7] * cy + r[8] * cz;
  } else {
    u = p.centre_x * p.scale;
    v = p.centre_y * p.scale;
  }
  p.org_x = p.screen_cx - u;
  p.org_y = p.screen_cy + v;  // screen y grows downwards
}

Point3 unproject(const ViewMatrix& r, bool spatial, double u, double v, double w) {
  if (!spatial) return {u, v, 0};
  // Cramer's rule for r·(x, y, z) = (u, v, w).
  auto det3 = [](double a, double b, double c, double d, double e, double f, double g, double h,
                 double i) {
    return a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
  };
  double d = det3(r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7], r[8]);
  if (!(std::fabs(d) > 1e-8)) return {};
  return {det3(u, r[1], r[2], v, r[4], r[5], w, r[7], r[8]) / d,
          det3(r[0], u, r[2], r[3], v, r[5], r[6], w, r[8]) / d,
          det3(r[0], r[1], u, r[3], r[4], v, r[6], r[7], w) / d};
}

FragmentZoom fragment_zoom(const PLAN_POL& p) {
  FragmentZoom z;
  int x1 = p.frag[0], y1 = p.frag[1], x2 = p.frag[2], y2 = p.frag[3];
  if (x1 == x2 || y1 == y2 || !(p.scale != 0)) return z;
  // Whole factors, as the viewport is enlarged in steps of its own size.
  int fx = (p.view_x2 - p.view_x1 - 10) / std::abs(x2 - x1);
  int fy = (p.view_y2 - p.view_y1 - 10) / std::abs(y2 - y1);
  int f = std::max(std::min(fx, fy), 1);  // a factor 0 would leave no scale at all
  z.changed = true;
  z.u = ((x1 + x2) / 2 - p.org_x) / p.scale;
  z.v = (p.org_y - (y1 + y2) / 2) / p.scale;
  z.scale = p.scale * f;
  return z;
}

namespace {

// Span below 1e-4 (a mechanism along one axis) counts as one metre.
double span(double s) { return s < 1e-4 ? 1.0 : s; }

}  // namespace

void fit_view(PLAN_POL& p, bool spatial) {
  const Extents& e = p.ext;
  double dx = e[1] - e[0], dy = e[3] - e[2], dz = e[5] - e[4];
  p.auto_x = p.centre_x = e[0] + dx / 2;
  p.auto_y = p.centre_y = e[2] + dy / 2;
  double sx = dx, sy = dy;
  if (spatial) {
    p.auto_z = p.centre_z = e[4] + dz / 2;
    sx = sy = std::sqrt(dx * dx + dy * dy + dz * dz);
  }
  int w = p.view_x2 - p.view_x1 - 30,
      h = p.view_y2 - p.view_y1 - 30;  // inside the 15-pixel margins
  p.scale = p.fit_scale = std::min(w / span(sx), h / span(sy));
  p.screen_cx = p.view_x1 + 15 + w / 2;
  p.screen_cy = p.view_y2 - 15 - h / 2;
  p.rot = view_matrix(p.view_a, p.view_b);
  view_origin(p, spatial);
  if (p.zoom_mode != 1) return;
  FragmentZoom z = fragment_zoom(p);
  if (!z.changed) return;
  p.scale = z.scale;
  Point3 c = unproject(p.rot, spatial, z.u, z.v, p.org_z);
  p.centre_x = c.x;
  p.centre_y = c.y;
  if (spatial) p.centre_z = c.z;
  p.rot = view_matrix(p.view_a, p.view_b);
  view_origin(p, spatial);
}

Point2 project(const PLAN_POL& p, bool spatial, double x, double y, double z) {
  const ViewMatrix& r = p.rot;
  if (!spatial) return {p.org_x + p.scale * x, p.org_y - p.scale * y};
  return {p.org_x + p.scale * (r[0] * x + r[2] * z),
          p.org_y - p.scale * (r[3] * x + r[4] * y + r[5] * z)};
}

}  // namespace arkn
