#include "model/law.h"

#include <cmath>
#include <numbers>

#include "model/units.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

constexpr double kMinTime = 1e-5;  // seconds; a shorter work time has no law

// Makes argument a drive parameter `par` of vector `vec`.
void drive(Arg& a, int vec, int par) {
  a.vec = static_cast<std::int16_t>(vec);
  a.par = static_cast<std::int16_t>(par);
}

}  // namespace

LawResult apply_law(MODEL& m, const Law_14& law) {
  if (std::fabs(law.law_to) <= kMinTime) return LawResult::kNoTime;
  // The zero position comes on top of the law's positions when it is not counted.
  int n = law.law_n + (m.zero_pos == 1 ? 1 : 0);
  if (n < 2 || n > kMaxPos) return LawResult::kBadCount;
  m.n_pos = static_cast<std::int16_t>(n);
  m.n_arg = kMaxArg;
  drive(m.args[0], law.law_vec, kParL);
  drive(m.args[1], law.law_vec, kParV);
  drive(m.args[2], law.law_vec, kParW);
  const double pi = std::numbers::pi;
  const double h = law.law_to / (n - 1);
  const double w = pi / law.law_to;  // phase rate, radians per second
  const double half = 0.5 * law.law_so;
  for (int i = 0; i < n; ++i) {
    // S = l0 + So/2 (1 - cos phi), phi = pi (t - a) / to, and its two derivatives.
    double t = i * h;
    double phi = pi * (t - law.law_a) / law.law_to;
    m.time_arg.value[i] = t;
    m.args[0].value[i] = law.law_l0 + half * (1 - std::cos(phi));
    m.args[1].value[i] = half * w * std::sin(phi);
    m.args[2].value[i] = half * (w * w) * std::cos(phi);
    m.time_arg.given[i] = m.args[0].given[i] = m.args[1].given[i] = m.args[2].given[i] = 1;
  }
  return LawResult::kApplied;
}

void print_law(const Law_14& law, const ED_IZM& units, ReportStream& out) {
  const char* len = unit_name(units, kLength);
  double f_len = unit_factor(units, kLength);
  out.printf("\n Ход поршня в момент времени(t) равен ");
  out.printf("\n                          (t-a)       ");
  out.printf("\n     S=0,5∙So∙(1-cos(3,14∙------)     ");
  out.printf("\n                            to        ");
  out.printf("\n Число расчетных положений:   %-2d  ", law.law_n);
  out.printf("\n Номер ведущего звена(поршня) %-2d  ", law.law_vec);
  out.printf("\n Ход поршня (So), %-s       %-10.4g ", len, law.law_so * f_len);
  out.printf("\n Начальная длина, %-s       %-10.4g ", len, law.law_l0 * f_len);
  out.printf("\n Время работы (to),сек:    %-10.4g ", law.law_to);
  out.printf("\n Смещение     (а) ,сек:    %-10.4g ", law.law_a);
}

}  // namespace arkn
