// The sections that describe the model itself: header, arguments, masses,
// forces and moments.
#include <string>

#include "model/access.h"
#include "model/arg_report.h"
#include "model/cp866.h"
#include "model/loads_report.h"
#include "model/units.h"
#include "report/report_letters.h"
#include "report/report_parts.h"
#include "report/report_stream.h"

namespace arkn {

void print_header(const MODEL& m, ReportStream& out) {
  // The copies give %s terminated strings that live until both lines are printed.
  const std::string file(m.file_name.raw()), author(m.author.raw()), theme(m.theme.raw());
  out.printf("\n  Файл : %-s ", file.c_str());
  out.printf("\n  Автор: %-s Тема: %-s ", author.c_str(), theme.c_str());
  out.printf("\n  Число компонентов  векторной модели:");
  // The counts here are the stored fields, while the sections below loop over the results of
  // arg_count, used_count and the like.
  out.printf("\n   контуров            - %-3d  аргументов     - %-3d", m.n_contur, m.n_arg);
  out.printf("\n   векторов            - %-3d  активных сил:  - %-3d", m.n_used_vec,
             m.dinam.n_force);
  out.printf("\n   расчетных положений - %-3d      моментов:  - %-3d", m.n_pos, m.dinam.n_moment);
}

void print_arguments(const MODEL& m, ReportStream& out) {
  const int n = pos_count(m);
  const int count = arg_count(m);
  out.printf("\n АРГУМЕНТЫ МОДЕЛИ");
  for (int k = 0; k < count; ++k) {
    const Arg& a = m.args[k];
    // A single argument gets no ordinal; with two, k = 0 is headed 1 and k = 1 is headed 2.
    if (count != 1) out.printf("\n      %3d-й аргумент ", k + 1);
    out.printf("\n Тип и вектор : %1c %-3d ", par_letter(a.par), a.vec);
    // A length argument is listed in the length unit, every other in the angle unit.
    const Quantity q = a.par == kParL ? kLength : kAngle;
    // Unit name and factor come from the same quantity, so the printed numbers match their label.
    print_report(a, n, unit_name(m.units, q), unit_factor(m.units, q), out);
  }
  out.printf("\n ВРЕМЯ ЦИКЛА РАБОТЫ МОДЕЛИ ");
  // Converted on the first call and kept. The factor 1.0 below leaves times unscaled, whatever
  // m.units says.
  static const std::string seconds = cp866(kTimeUnitUtf8);
  print_report(m.time_arg, n, seconds.c_str(), 1.0, out);
}

void print_masses(const MODEL& m, ReportStream& out) {
  out.printf("\n  МАССОВЫЕ ХАРАКТЕРИСТИКИ ВЕКТОРОВ");
  for (int k = 0; k < used_count(m); ++k) {
    const int v = used_vector(m, k);
    // k runs through the list of used vectors, v is the vector's own number: an entry of 5 prints
    // 5 and reads vectors[5]. An entry of 0 is skipped.
    if (!v) continue;
    out.printf("\n  %2d-ый  вектор ", v);
    print_mass(m.vectors[v].mass, m.space_mode, m.units, out);
  }
}

void print_forces(const MODEL& m, ReportStream& out) {
  const int count = force_count(m.dinam);
  // The heading appears even when there are no forces.
  out.printf("\n  Активные силы");
  for (int k = 0; k < count; ++k) {
    if (count != 1) out.printf("\n %3d-я сила ", k + 1);
    print_force(m.dinam.forces[k], m.space_mode, pos_count(m), m.units, out);
  }
}

void print_moments(const MODEL& m, ReportStream& out) {
  const int count = moment_count(m.dinam);
  out.printf("\n  Активные моменты");
  for (int k = 0; k < count; ++k) {
    if (count != 1) out.printf("\n %3d-й момент ", k + 1);
    // Unlike a force, a moment is printed without regard to space_mode.
    print_moment(m.dinam.moments[k], pos_count(m), m.units, out);
  }
}

}  // namespace arkn
