#include "model/contur_report.h"

#include <array>
#include <cmath>
#include <string>

#include "model/access.h"
#include "model/cp866.h"
#include "model/units.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

// The three rules of a vector table.
enum class Rule { kTop, kMiddle, kBottom };

// "\n<left>", `cells` column rules of 11 characters, "<right>". The pieces are
// converted to code page 866 once, on first use: a rule is written for every
// contour at every position, and converting the literals cell by cell took
// about an eighth of a whole report.
void rule(ReportStream& out, Rule kind, int cells) {
  struct Ends {
    std::string left, right;
  };
  static const Ends ends[] = {{cp866("\n┌───┬"), cp866("┐")},
                              {cp866("\n├тор┼"), cp866("┤")},
                              {cp866("\n└───┴"), cp866("┘")}};
  static const std::string cell = cp866("───────────");
  const Ends& e = ends[static_cast<int>(kind)];
  out.write(e.left);
  for (int k = 0; k < cells; ++k) out.write(cell);
  out.write(e.right);
}

// The column heading of the chosen groups with their units.
void print_param_heading(ParamGroups g, bool spatial, const ED_IZM& u, ReportStream& out) {
  out.printf("\n│Век│");
  if (g.positions) {
    if (spatial)
      out.printf("    L,%s     A,%s     B,%s   ", unit_name(u, kLength), unit_name(u, kAngle),
                 unit_name(u, kAngle));
    else
      out.printf("    L,%s     A,%s   ", unit_name(u, kLength), unit_name(u, kAngle));
  }
  if (g.velocities) {
    if (spatial)
      out.printf("  V,%s    Q(A),%s Q(B),%s ", unit_name(u, kLinVel), unit_name(u, kAngVel),
                 unit_name(u, kAngVel));
    else
      out.printf("  V,%s    Q,%s  ", unit_name(u, kLinVel), unit_name(u, kAngVel));
  }
  if (g.accelerations) {
    if (spatial)
      out.printf("W,%s E(A),%s E(B),%s ", unit_name(u, kLinAcc), unit_name(u, kAngAcc),
                 unit_name(u, kAngAcc));
    else
      out.printf("W,%s E,%s", unit_name(u, kLinAcc), unit_name(u, kAngAcc));
  }
  out.printf("│");
}

// One group of a row, the length and the angles, in one line: a row is
// written for every vector at every position, so each call counts.
void print_param_group(const std::array<double, 3>& value, bool positions, int n, ReportStream& out) {
  if (n == 3) {
    if (positions)
      out.printf(" %-10.4g %-10.5g %-10.5g", value[0], value[1], value[2]);
    else
      out.printf(" %-10.5g %-10.5g %-10.5g", value[0], value[1], value[2]);
  } else if (positions) {
    out.printf(" %-10.4g %-10.5g", value[0], value[1]);
  } else {
    out.printf(" %-10.5g %-10.5g", value[0], value[1]);
  }
}

// The length and the n − 1 angles of a parameter array in display units.
template <class Values>
std::array<double, 3> scaled(const Values& v, int n, double f_len, double f_ang) {
  std::array<double, 3> out{v[kParL] * f_len, 0, 0};
  for (int p = kParA; p < n; ++p) out[static_cast<std::size_t>(p)] = v[p] * f_ang;
  return out;
}

// A row with all three groups, the whole report's, in one line.
void print_full_row(int number, const std::array<double, 3>& p, const std::array<double, 3>& q,
                    const std::array<double, 3>& r, int n, ReportStream& out) {
  if (n == 3)
    out.printf("\n│%3d│ %-10.4g %-10.5g %-10.5g %-10.5g %-10.5g %-10.5g %-10.5g %-10.5g %-10.5g│",
               number, p[0], p[1], p[2], q[0], q[1], q[2], r[0], r[1], r[2]);
  else
    out.printf("\n│%3d│ %-10.4g %-10.5g %-10.5g %-10.5g %-10.5g %-10.5g│", number, p[0], p[1], q[0],
               q[1], r[0], r[1]);
}

// One row of the parameter table.
void print_param_row(int number, const Vector& v, ParamGroups g, int n, const ED_IZM& u,
                     ReportStream& out) {
  const auto positions = scaled(v.par, n, unit_factor(u, kLength), unit_factor(u, kAngle));
  const auto velocities = scaled(v.vel, n, unit_factor(u, kLinVel), unit_factor(u, kAngVel));
  const auto accelerations = scaled(v.acc, n, unit_factor(u, kLinAcc), unit_factor(u, kAngAcc));
  if (g.positions && g.velocities && g.accelerations)
    return print_full_row(number, positions, velocities, accelerations, n, out);
  out.printf("\n│%3d│", number);
  if (g.positions) print_param_group(positions, true, n, out);
  if (g.velocities) print_param_group(velocities, false, n, out);
  if (g.accelerations) print_param_group(accelerations, false, n, out);
  out.printf("│");
}

// Moves p along the direction of v by `length`: planar (L cos A, L sin A),
// spatial (L cos A cos B, L sin A, L cos A sin B).
void advance(std::array<double, 3>& p, const Vector& v, double length, bool spatial) {
  double a = v.par[kParA];
  if (!spatial) {
    p[0] += length * std::cos(a);
    p[1] += length * std::sin(a);
    return;
  }
  double b = v.par[kParB];
  p[0] += length * std::cos(a) * std::cos(b);
  p[1] += length * std::sin(a);
  p[2] += length * std::cos(a) * std::sin(b);
}

}  // namespace

void print_params(const CONTUR& c, ParamGroups g, int space_mode, const ED_IZM& u,
                  const std::array<Vector, kVecRecords>& vectors, ReportStream& out) {
  const bool spatial = is_spatial(space_mode);
  const int n = spatial ? 3 : 2;
  const int cw = n * (int{g.positions} + int{g.velocities} + int{g.accelerations});
  const double f_len = unit_factor(u, kLength);
  const char* len = unit_name(u, kLength);
  out.printf("\n (от %3d-го вектора на Xv= %10.4g %s", c.start_vec, c.xo * f_len, len);
  out.printf("\n                       Yv= %10.4g %s", c.yo * f_len, len);
  if (spatial)
    out.printf("\n                       Zv= %10.4g %s)", c.zo * f_len, len);
  else
    out.printf(")");
  rule(out, Rule::kTop, cw);
  print_param_heading(g, spatial, u, out);
  rule(out, Rule::kMiddle, cw);
  for (int i = 0; i < vec_count(c); ++i) {
    const Vector* v = vector_at(vectors, c.vec[i]);
    if (v) print_param_row(c.vec[i], *v, g, n, u, out);
  }
  rule(out, Rule::kBottom, cw);
}

void print_coords(const CONTUR& c, int space_mode, const std::array<double, 3>& start_end,
                  const ED_IZM& u, const std::array<Vector, kVecRecords>& vectors,
                  ReportStream& out) {
  const bool spatial = is_spatial(space_mode);
  const int n = spatial ? 3 : 2;
  const double f = unit_factor(u, kLength);
  const char* len = unit_name(u, kLength);
  std::array<double, 3> p = {c.xo + start_end[0], c.yo + start_end[1], c.zo + start_end[2]};
  out.printf("\n ( Начало контура X= %10.5g %s", p[0] * f, len);
  out.printf("\n                  Y= %10.5g %s", p[1] * f, len);
  if (spatial)
    out.printf("\n                  Z= %10.5g %s)", p[2] * f, len);
  else
    out.printf(")");
  rule(out, Rule::kTop, n);
  out.printf("\n│Век│     X,%s      Y,%s   ", len, len);
  if (spatial) out.printf("    Z,%s   ", len);
  out.printf("│");
  rule(out, Rule::kMiddle, n);
  for (int i = 0; i < vec_count(c); ++i) {
    int number = c.vec[i];
    const Vector* v = vector_at(vectors, number);
    if (!v) continue;  // not a user vector: absent
    advance(p, *v, v->par[kParL], spatial);
    // The vector at which an open contour stays open is shown lengthened by the gap.
    if (c.close.open == 1 && number == c.close.vec) advance(p, *v, c.close.delta, spatial);
    if (spatial)
      out.printf("\n│%3d│ %-10.5g %-10.5g %-10.5g│", number, p[0] * f, p[1] * f, p[2] * f);
    else
      out.printf("\n│%3d│ %-10.5g %-10.5g│", number, p[0] * f, p[1] * f);
  }
  rule(out, Rule::kBottom, n);
}

}  // namespace arkn
