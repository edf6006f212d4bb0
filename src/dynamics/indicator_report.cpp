// Texts of the dynamic indicators: the report section and the rows of the window.
#include <cmath>
#include <cstdarg>

#include "dynamics/indicators.h"
#include "model/units.h"
#include "model/access.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

// Value at position 0 of the first active force applied to vector v, if any.
bool first_force_on(const Dinam& d, int v, double& value) {
  for (int i = 0; i < force_count(d); ++i) {
    if (d.forces[i].app_vec == v) {
      value = d.forces[i].value[0];
      return true;
    }
  }
  return false;
}

// Report text of one indicator graph.
void print_link(const Graf_Dinam_2& g, const ED_IZM& u, ReportStream& out) {
  const bool rot = g.red_rot != 0;
  const double w0 = g.dm_red[0];
  out.printf("\n     << Динамические показатели >>    ");
  out.printf("\n Компрессор:");
  if (rot)
    out.printf("\n   Момент полезн.сопротивления: %-12.6g %s ", g.f_use * unit_factor(u, kMoment),
               unit_name(u, kMoment));
  else
    out.printf("\n   Сила полезн.сопротивления:   %-12.6g %s ", g.f_use * unit_factor(u, kForce),
               unit_name(u, kForce));
  out.printf("\n   Мощность компрессора:        %-12.6g Вт", std::abs(g.f_use * g.w_mean));
  out.printf("\n Двигатель:");
  const Quantity speed = rot ? kAngVel : kLinVel;
  out.printf("\n   Скорость установившегося движения: %-12.6g %s ", w0 * unit_factor(u, speed),
             unit_name(u, speed));
  // The motor drives the machine at the steady speed: its power is the
  // driving load times that speed, as the indicators window shows it.
  out.printf("\n   Мощность двигателя:                %-12.6g Вт", std::abs(g.f_use * w0));
  out.printf("\n Маховик ");
  if (rot)
    out.printf("\n   Момент инерции маховика:     %-12.6g %s ",
               std::abs(g.j_fly) * unit_factor(u, kInertia), unit_name(u, kInertia));
  else
    out.printf("\n   Масса болванки:              %-12.6g %s ",
               std::abs(g.j_fly) * unit_factor(u, kMass), unit_name(u, kMass));
}

// One formatted row of the window text.
__attribute__((format(printf, 1, 2))) std::string row(const char* fmt, ...) {
  StringReport s;
  std::va_list args;
  va_start(args, fmt);
  s.vprintf(fmt, args);
  va_end(args);
  return s.text;
}

}  // namespace

void print_indicators(const Dinam& dinam, const ED_IZM& units, ReportStream& out) {
  const Dinam_2& d2 = dinam.dinam_2;
  for (int i = 0; i < graf_count(d2); ++i) print_link(d2.graf_d[i], units, out);
  // The power of the first active moment on the reduction link of graph 0.
  const int red = d2.graf[0].y_vec;
  for (int i = 0; i < moment_count(dinam); ++i) {
    if (dinam.moments[i].app_vec != red) continue;
    out.printf("\n Мощность двигателя: %-12.6g Вт",
               std::abs(dinam.moments[i].value[0] * d2.graf_d[0].dm_red[0]));
    break;
  }
}

std::array<std::string, 7> indicator_rows(const Dinam& dinam, const ED_IZM& u) {
  const Graf_Dinam_2& g = dinam.dinam_2.graf_d[0];
  std::array<std::string, 7> r;
  if (g.red_rot != 0) {
    r[0] = row(" Компрессор:");
    r[1] = row("   Момент полезн.сопротивления: %-12.6g %s ", g.f_use * unit_factor(u, kMoment),
               unit_name(u, kMoment));
    r[2] = row("   Мощность компрессора:        %-12.6g Вт", std::abs(g.f_use * g.w_mean));
    r[3] = row(" Двигатель:");
    r[4] = row("   Скорость установ. движения:  %-12.6g %s ", g.f_bal[0] * unit_factor(u, kAngVel),
               unit_name(u, kAngVel));
    r[5] = row("   Мощность двигателя:          %-12.6g Вт  ", std::abs(g.f_use * g.f_bal[0]));
    r[6] = row(" Момент инерции маховика:     %-12.6g %s ",
               std::abs(g.j_fly) * unit_factor(u, kInertia), unit_name(u, kInertia));
    return r;
  }
  r[0] = row(" Компрессор: ");
  r[1] = row("  Сила полезн.сопротивления:  %-12.6g %s ", g.f_use * unit_factor(u, kForce),
             unit_name(u, kForce));
  r[2] = row("  Мощность компрессора:       %-12.6g Вт", std::abs(g.f_use * g.w_mean));
  r[3] = row(" Двигатель:");
  r[4] = row("  Скорость установ. движения: %-12.6g %s", g.dm_red[0] * unit_factor(u, kLinVel),
             unit_name(u, kLinVel));
  double f = 0;
  if (first_force_on(dinam, dinam.dinam_2.graf[0].y_vec, f))
    r[5] = row("  Мощность двигателя:         %-12.6g Вт  ", std::abs(f * g.dm_red[0]));
  r[6] = row(" Масса болванки:              %-12.6g %s ", std::abs(g.j_fly) * unit_factor(u, kMass),
             unit_name(u, kMass));
  return r;
}

}  // namespace arkn
