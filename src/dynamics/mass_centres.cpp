/*
 * Finds the motion of the point masses at one solved position, sums them into the total mass and
 * the common centre, and prints both tables. A contour walk hands over the vectors; each centre's
 * motion feeds the running sums and, when a table is wanted, one row. The results stay in the
 * model's dinam, where the common-centre printer reads them, so the computation must run before
 * that printer at the same position. The total is built at position 0 and reused afterwards, so a
 * cycle has to start there.
 */
#include "dynamics/mass_centres.h"

#include <string>

#include "dynamics/contour_walk.h"
#include "model/cp866.h"
#include "model/units.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

// A rule of the point-mass table: its left part, w segments of 13, its end.
void table_rule(ReportStream& out, const char* left_utf8, int w, const char* end_utf8) {
  out.write(cp866(left_utf8));
  for (int i = 0; i < w; ++i) out.printf("─────────────");
  out.write(cp866(end_utf8));
}

// The head of the point-mass table, printed at position 0.
void print_head(bool spatial, int w, const ED_IZM& u, ReportStream& out) {
  // The Z, Bv and Bw headings depend on the same spatial flag as the fields in print_row; a column
  // added or moved here must change there too.
  const char* len = unit_name(u, kLength);
  const char* ang = unit_name(u, kAngle);
  out.printf("\n  Kоординаты, скорости и ускорения центров масс векторов ");
  table_rule(out, "\n┌─────────────────", w, "┐");
  out.printf("\n│Npol вект. ц.м.     X,%3s       Y,%3s     ", len, len);
  if (spatial) out.printf("    Z,%3s     ", len);
  out.printf("   V,%3s       Av,%3s ", unit_name(u, kLinVel), ang);
  if (spatial) out.printf("   Bv,%3s    ", ang);
  out.printf("  W,%3s      Aw,%3s    ", unit_name(u, kLinAcc), ang);
  if (spatial) out.printf(" Bw,%3s  ", ang);
  out.printf("│");
  table_rule(out, "\n├─────────────────", w, "┤");
}

// Magnitude and direction of a velocity or an acceleration.
Polar direction_of(const std::array<double, 3>& v, bool spatial) {
  // The planar form takes only X and Y, and print_row reads the second angle b in spatial mode
  // alone.
  return spatial ? spatial_polar(v[0], v[1], v[2]) : polar(v[0], v[1]);
}

// The row of centre k of vector v at the point s.
void print_row(bool lead, int pos, int v, int k, const PointMotion& s, bool spatial,
               const ED_IZM& u, ReportStream& out) {
  const double fl = unit_factor(u, kLength), fa = unit_factor(u, kAngle);
  if (lead) out.printf("\n│ %-3d ", pos);
  else out.printf("\n│     ");
  // The vector number stands only beside its first centre; centres count from 0 in the arrays and
  // from 1 in the table.
  if (k == 0) out.printf(" %-3d    %-3d %-12.6g %-12.6g", v, k + 1, s.pos[0] * fl, s.pos[1] * fl);
  else out.printf("       %-3d %-12.6g %-12.6g", k + 1, s.pos[0] * fl, s.pos[1] * fl);
  if (spatial) out.printf(" %12.7g", s.pos[2] * fl);
  const Polar vel = direction_of(s.vel, spatial);
  out.printf(" %-12.6g %-12.6g", vel.length * unit_factor(u, kLinVel), vel.a * fa);
  if (spatial) out.printf(" %12.6g", vel.b * fa);
  const Polar acc = direction_of(s.acc, spatial);
  out.printf(" %-12.6g %-12.6g", acc.length * unit_factor(u, kLinAcc), acc.a * fa);
  if (spatial) out.printf(" %12.6g", acc.b * fa);
  out.printf(" │");
}

}  // namespace

void mass_centres(MODEL& model, int print_pass, int pos, ReportStream* out) {
  const bool spatial = is_spatial(model.space_mode);
  const int w = spatial ? 8 : 6;  // 2·space_mode + 6 segments
  // All printing hangs on this pointer, so out may be null even in pass 0.
  ReportStream* table = print_pass == 0 ? out : nullptr;
  Dinam& d = model.dinam;
  if (table && pos == 0) print_head(spatial, w, model.units, *table);
  // Without this reset a second run would add its masses to the old total.
  if (pos == 0) d.mass_sum = 0;

  std::array<double, 3> moment{};  // Σ m·(X, Y, Z)
  bool lead = true;                // the position number goes on its first row
  ContourWalk walk(model.space_mode);
  walk_new_vectors(model, walk, [&](int k, int v, const Vector& h, ContourWalk& wk) {
    const Mass& mass = h.mass;
    for (int c = 0; c < centre_count(mass); ++c) {
      const PointMotion s = wk.point_on(h, {mass.dl[c], mass.da[c], mass.db[c]});
      // Adding at every position would multiply the total: 3 kg over 12 positions would become 36.
      if (pos == 0) d.mass_sum += mass.m[c];
      for (int i = 0; i < 3; ++i) moment[i] += mass.m[c] * s.pos[i];
      if (table) print_row(lead && k == 0, pos, v, c, s, spatial, model.units, *table);
      lead = false;
    }
  });
  if (table) table_rule(*table, "\n└─────────────────", w, "┘");

  // A total of 0.001 or less, negative included, keeps the previous centre instead of dividing by
  // almost nothing. Example: 2 kg at X = 0 and 1 kg at X = 0.3 give 0.3 / 3 = 0.1. In the plane
  // the Z component is not written.
  if (d.mass_sum > 0.001) {
    for (int i = 0; i < (spatial ? 3 : 2); ++i) d.mass_center[i] = moment[i] / d.mass_sum;
  }
}

void print_mass_centre(const Dinam& d, int space_mode, int pos, int n_pos, const ED_IZM& u,
                       ReportStream& out) {
  const bool spatial = is_spatial(space_mode);
  const char* len = unit_name(u, kLength);
  const double fl = unit_factor(u, kLength);
  if (pos == 0) {
    out.printf("\n Суммарная масса механизма  %12.7g %3s", d.mass_sum * unit_factor(u, kMass),
               unit_name(u, kMass));
    out.printf("\n┌──────┬─ Kоорд. общего центра масс ─");
    if (spatial) out.printf("──────────────");
    out.printf("┐");
    out.printf("\n│ Nпол │      X,%3s        Y,%3s     ", len, len);
    if (spatial) out.printf("    Z,%3s     ", len);
    out.printf("│");
    out.printf("\n├──────┼─────────────────────────────");
    if (spatial) out.printf("──────────────");
    out.printf("┤");
  }
  out.printf("\n│  %-3d │  %-12.7g  %-12.7g ", pos, d.mass_center[0] * fl, d.mass_center[1] * fl);
  if (spatial) out.printf("  %12.7g ", d.mass_center[2] * fl);
  out.printf("│");
  // Positions count from 0, so with n_pos = 12 the bottom follows row 11; with n_pos = 1 a single
  // call prints head, row and bottom.
  if (pos + 1 == n_pos) {
    out.printf("\n└──────┴─────────────────────────────");
    if (spatial) out.printf("──────────────");
    out.printf("┘");
  }
}

}  // namespace arkn
