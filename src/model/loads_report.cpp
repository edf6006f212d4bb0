/*
 * Prints inertia and centre-of-mass data, a force or a moment as report text in display units.
 * Stored values stay untouched: each is multiplied by the unit_factor of its quantity while
 * unit_name supplies the label, so both calls must name the same quantity. print_mass draws a
 * boxed table through centres_rule; print_force and print_moment write their own heading lines and
 * then hand the per-position values to print_report. Spatial models add the second angle to masses
 * and forces.
 */
#include "model/loads_report.h"

#include "model/access.h"
#include "model/arg_report.h"
#include "model/cp866.h"
#include "model/units.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

// A rule of the centres table: three cells, a fourth in spatial models.
void centres_rule(ReportStream& out, const char* left, const char* cross, const char* right,
                  bool spatial) {
  // Fourteen dashes match a data cell in print_mass: a blank, a 12-character number, a blank. The
  // four dashes of the first column match " %2d " likewise, so a width changed there must change
  // here too.
  const char* cell = "──────────────";
  out.write("\n");
  out.write(cp866(left));
  out.write(cp866("────"));
  for (int k = 0; k < (spatial ? 4 : 3); ++k) {
    out.write(cp866(cross));
    out.write(cp866(cell));
  }
  out.write(cp866(right));
}

// The three lines of the moments and products of inertia.
void print_inertia(const Mass& m, const ED_IZM& u, ReportStream& out) {
  const double f = unit_factor(u, kInertia);
  out.printf("\n Моменты инеpции, %10s:", unit_name(u, kInertia));
  out.printf("\n     Jx= %-12.8g  Jxy= %-12.8g ", m.j_axes[0] * f, m.j_prod[0] * f);
  out.printf("\n     Jy= %-12.8g  Jyz= %-12.8g ", m.j_axes[1] * f, m.j_prod[1] * f);
  out.printf("\n     Jz= %-12.8g  Jzx= %-12.8g ", m.j_axes[2] * f, m.j_prod[2] * f);
}

}  // namespace

void print_mass(const Mass& m, int space_mode, const ED_IZM& u, ReportStream& out) {
  const bool spatial = is_spatial(space_mode);
  print_inertia(m, u, out);
  centres_rule(out, "┌", "┬", "┐", spatial);
  out.printf("\n│ц.м.│     M,%3s    │    dL,%3s    │    dA,%4s   │", unit_name(u, kMass),
             unit_name(u, kLength), unit_name(u, kAngle));
  if (spatial) out.printf("   dB,%s  │", unit_name(u, kAngle));
  centres_rule(out, "├", "┼", "┤", spatial);
  const double f_mass = unit_factor(u, kMass);
  const double f_len = unit_factor(u, kLength);
  const double f_ang = unit_factor(u, kAngle);
  for (int i = 0; i < centre_count(m); ++i) {
    out.printf("\n│ %2d │ %12.8g │ %12.8g │ %12.8g │", i, m.m[i] * f_mass, m.dl[i] * f_len,
               m.da[i] * f_ang);
    // Uses the same flag as the heading and the rules, so a spatial row fills its fourth cell and
    // a plane row ends after three.
    if (spatial) out.printf(" %12.8g │", m.db[i] * f_ang);
  }
  centres_rule(out, "└", "┴", "┘", spatial);
}

void print_force(const Force& f, int space_mode, int n_pos, const ED_IZM& u, ReportStream& out) {
  const bool spatial = is_spatial(space_mode);
  const double f_ang = unit_factor(u, kAngle);
  const char* ang = unit_name(u, kAngle);
  out.printf("\n Направление силы по вектору: %-3d ", f.dir_vec);
  out.printf(" с углом  A= %-12.7g ", f.dir_a * f_ang);
  if (spatial) out.printf(" B= %-12.7g ", f.dir_b * f_ang);
  out.printf("\n Вектор приложения силы: %-3d ", f.app_vec);
  out.printf("\n Радиус-вектор от начала вектора:");
  out.printf(" Lr= %-12.7g %s Ar= %-12.7g %s ", f.Lr * unit_factor(u, kLength),
             unit_name(u, kLength), f.Ar * f_ang, ang);
  if (spatial) out.printf(" Br= %-12.7g %s ", f.Br * f_ang, ang);
  print_report(f, n_pos, unit_name(u, kForce), unit_factor(u, kForce), out);
}

void print_moment(const Moment& m, int n_pos, const ED_IZM& u, ReportStream& out) {
  std::array<char, 2> plane = plane_letters(m);
  out.printf("\n Вектор приложения момента: %-3d ", m.app_vec);
  // The two letters carry no terminator, so each goes out through its own %1c; with the default
  // codes plane 1 is ZY.
  out.printf("\n Плоскость действия момента: %1c%1c ", plane[0], plane[1]);
  print_report(m, n_pos, unit_name(u, kMoment), unit_factor(u, kMoment), out);
}

}  // namespace arkn
