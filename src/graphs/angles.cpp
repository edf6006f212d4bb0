#include "graphs/angles.h"

#include <algorithm>
#include <cmath>

#include "graphs/series.h"
#include "model/access.h"
#include "model/units.h"

namespace arkn {

double joint_angle(double l1, double a1, double b1, double l2, double a2, double b2) {
  // Components (L cos A cos B, L sin A, L cos A sin B) of the sum a + b.
  double x = l1 * std::cos(a1) * std::cos(b1) + l2 * std::cos(a2) * std::cos(b2);
  double y = l1 * std::sin(a1) + l2 * std::sin(a2);
  double z = l1 * std::cos(a1) * std::sin(b1) + l2 * std::cos(a2) * std::sin(b2);
  double c = std::sqrt(x * x + y * y + z * z);
  double s = (l1 + l2 + c) / 2;
  if (std::fabs(s - c) < 1e-5) return 0;
  // Half-angle rule: tan(C/2) = sqrt((s-a)(s-b) / (s(s-c))), C opposite side c.
  double den = s * (s - c);
  if (den == 0) return 0;
  double q = (s - l1) * (s - l2) / den;
  return 2 * std::atan(std::sqrt(std::max(q, 0.0)));  // rounding may leave q just below 0
}

double vectors_angle(int v1, int v2, int space_mode, const VectorTable& vectors) {
  const Vector* a = vector_at(vectors, v1);
  const Vector* b = vector_at(vectors, v2);
  if (!a || !b) return 0;
  double ba = is_spatial(space_mode) ? a->par[kParB] : 0;
  double bb = is_spatial(space_mode) ? b->par[kParB] : 0;
  return joint_angle(a->par[kParL], a->par[kParA], ba, b->par[kParL], b->par[kParA], bb);
}

namespace {

// Series 0 widens its ranges to include those series i holds.
void widen_first(Graf& g0, const Graf& g) {
  g0.x_max = std::max(g0.x_max, g.x_max);
  g0.x_min = std::min(g0.x_min, g.x_min);
  g0.y_max = std::max(g0.y_max, g.y_max);
  g0.y_min = std::min(g0.y_min, g.y_min);
}

}  // namespace

bool angle_collect(Angle& a, int pos, int space_mode, const ED_IZM& units,
                   const VectorTable& vectors, SeriesState& st) {
  if (pos == 0) st.drawn = 0;
  if (!position_drawn(a, pos)) return false;
  ++st.drawn;
  double f = unit_factor(units, kAngle);
  for (int i = 0; i < graf_count(a); ++i) {
    Graf& g = a.graf[static_cast<std::size_t>(i)];
    g.y_cur = vectors_angle(g.x_vec, g.y_vec, space_mode, vectors) * f;
    // Series 0 takes the ranges series i had before this position.
    if (i > 0 && a.scale_mode == 0) widen_first(a.graf[0], g);
    g.x_cur = pos;
    extend_range(g, pos == 0);
  }
  return true;
}

}  // namespace arkn
