/*
 * Prints a table of how one vector's length or angle departs from its initial value, one row per
 * call, together with its velocity and acceleration. Each row gives the three values in display
 * units, then the same values divided by plot scales to give millimetres. The call for position 0
 * also writes the heading and stores the base value and two derived scales in the caller's state,
 * so it must come first and later calls must pass that same state.
 */
#include "kinematics/increments.h"

#include "model/access.h"
#include "model/units.h"

namespace arkn {
namespace {

constexpr const char* kRule =
    " +----------------------------------------------------------------------+\n";

// The quantities of the parameter, its velocity and its acceleration.
struct Kind {
  int par;  // index into par, vel, acc
  Quantity p, v, w;
};

constexpr Kind kLengthKind{kParL, kLength, kLinVel, kLinAcc};
constexpr Kind kAngleKind{kParA, kAngle, kAngVel, kAngAcc};

// a / b, or 0 when b is 0 (a unit outside its choices has factor 0).
double ratio(double a, double b) { return b != 0 ? a / b : 0; }

// The first failing check's message, or nullptr when the table can be made.
const char* failed_check(double m, double t, int n) {
  // Negative values fail here as well as zero, and the first failure decides the message. Passing
  // all three keeps the later divisions by the scale and the time step away from zero.
  if (m < 1e-6) return "Масштаб равен нулю";
  if (t < 1e-7) return "Время работы равно нулю";
  if (n <= 0) return "Число положений равно нулю";
  return nullptr;
}

// Scale line, rule and column headings, written at position 0.
void write_heading(ReportStream& out, bool length, double m, const IncrementsState& st,
                   const char* np, const char* nv, const char* nw) {
  if (length)
    out.printf("   M_l=%g %s/мм, M_v=%g (%s)/мм, M_w=%g (%s)/мм\n", m, np, st.m_v, nv, st.m_w, nw);
  else
    out.printf("   M_a=%g %s/мм, M_q=%g (%s)/мм, M_e=%g (%s)/мм\n", m, np, st.m_v, nv, st.m_w, nw);
  out.printf("%s", kRule);
  if (length)
    out.printf(" I N I L-Lo,%s    V,%s     W,%s   I    S*,мм    V*,мм   A*,мм   I\n", np, nv, nw);
  else
    out.printf(" I N I A-Ao,%s  Q,%s  E,%s  I    F*,мм    Q*,мм   E*,мм   I\n", np, nv, nw);
  out.printf(" I---I------------------------------------I-----------------------------I\n");
}

}  // namespace

void increments_row(const Z_v& zv, int k, int n, double t, const ED_IZM& units,
                    const std::array<Vector, kVecRecords>& vectors, IncrementsState& st,
                    ReportStream& out) {
  // An unknown vector or a kind other than 0 or 1 prints nothing, not even the title.
  const Vector* vec = vector_at(vectors, zv.zv_vec);
  if (!vec || zv.zv_kind < 0 || zv.zv_kind > 1) return;
  bool length = zv.zv_kind == 0;
  const Kind& kind = length ? kLengthKind : kAngleKind;
  if (k == 0) {
    out.printf(
        length ? "\n  Изменение длины вектора N: %-2d " : "\n  Изменение угла  вектора N: %-2d ",
        zv.zv_vec);
    out.printf("  относительно начального положения ");
    out.printf("\n   1-я,2-я производные \n");
  }
  double m = zv.zv_scale;
  // The message appears once, at position 0; later positions return silently, leaving the state
  // untouched.
  if (const char* msg = failed_check(m, t, n)) {
    if (k == 0) out.printf("%s", cp866(msg).c_str());
    return;
  }
  double fp = unit_factor(units, kind.p);
  double fv = unit_factor(units, kind.v);
  double fw = unit_factor(units, kind.w);
  auto i = static_cast<std::size_t>(kind.par);
  if (k == 0) {
    double dt = t / n;
    st.base = vec->par[i];
    // With unit factors of 1, scale 0.5, time 2 and 10 positions, the step is 0.2 and this scale
    // 2.5, so a velocity of 5 prints as 2 mm.
    st.m_v = ratio(fv * (m / dt), fp);
    st.m_w = ratio(fw * (m / (dt * dt)), fv);
    write_heading(out, length, m, st, unit_name(units, kind.p), unit_name(units, kind.v),
                  unit_name(units, kind.w));
  }
  double dp = fp * (vec->par[i] - st.base), v = fv * vec->vel[i], w = fw * vec->acc[i];
  out.printf(" I %-2dI %-10.4g %-11.5g %-11.5g I %-9.2f %-8.2f %-8.2f I\n", k, dp, v, w, dp / m,
             ratio(v, st.m_v), ratio(w, st.m_w));
  // Positions run from 0 to n - 1, so the last one closes the table.
  if (k == n - 1) out.printf("%s", kRule);
}

}  // namespace arkn
