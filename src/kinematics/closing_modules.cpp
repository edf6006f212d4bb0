#include "kinematics/closing_modules.h"

#include <cmath>

namespace arkn {

double norm_angle_outside(double x) { return std::remainder(x, 2 * kPi); }

void close_vector(VecList list, int u, Vectors vectors) {
  Vector* vu = vec_in(vectors, u);
  if (!vu) return;
  close_vector_given(planar_sum(list, u, u, vectors), *vu);
}

void two_lengths(VecList list, int u1, int u2, Vectors vectors) {
  Vector* v1 = vec_in(vectors, u1);
  Vector* v2 = vec_in(vectors, u2);
  if (!v1 || !v2) return;
  two_lengths_given(planar_sum(list, u1, u2, vectors), *v1, *v2);
}

void length_angle(VecList list, int code1, int p, int, int q, int variant, Vectors vectors,
                  Close_Contur& close) {
  const int si = (code1 == kParL) ? p : q;  // S: known direction, length sought
  const int ti = (code1 == kParL) ? q : p;  // T: known length, angle sought
  Vector* vs = vec_in(vectors, si);
  Vector* vt = vec_in(vectors, ti);
  if (!vs || !vt) return;
  length_angle_given(planar_sum(list, si, ti, vectors), *vs, *vt, ti, variant, close);
}

namespace planar {

Triangle fold(double lf, double lg, double d, int f, int g, Close_Contur& close) {
  Triangle t;
  auto open = [&](int v, double delta) {
    close.open = 1;
    close.vec = static_cast<std::int16_t>(v);
    close.delta = delta;
  };
  if (d <= kFolded * (lf + lg)) {
    // F and G must cancel: folded at right angles to the (vanishing) diagonal.
    t.beta = t.gamma = kHalfPi;
    t.cb = t.cg = 0;
    t.sb = t.sg = 1;
    if (lf > lg) open(g, lf - lg);
    else open(f, lg - lf);
    return t;
  }
  bool fired = false;
  // Each test overwrites the record of the previous ones.
  if (lf + lg < d) open(f, d - lf - lg), fired = true;
  if (lg + d < lf) open(f, d - lf - lg), fired = true;
  if (lf + d < lg) open(g, d - lf - lg), fired = true;
  if (lf < kShortSide * d) open(f, d - lg), fired = true;
  if (lg < kShortSide * d) open(g, d - lf), fired = true;
  if (fired) return t;  // both along the diagonal
  // Half-angle formulas, p the half perimeter:
  //   tan(β/2) = √((p − LF)(p − D) / (p (p − LG))),  tan(γ/2) likewise with LF ↔ LG.
  // atan2 of the two roots needs no division and stays exact at a stretched side.
  const double p = (lf + lg + d) * 0.5;
  const double fd = (p - lf) * (p - d), fg = p * (p - lg);
  const double gd = (p - lg) * (p - d), gf = p * (p - lf);
  const double bn = std::sqrt(fd), bq = std::sqrt(fg);
  const double gn = std::sqrt(gd), gq = std::sqrt(gf);
  t.beta = 2 * std::atan2(bn, bq);
  t.gamma = 2 * std::atan2(gn, gq);
  // With tan(β/2) = n/q: cos β = (q² − n²)/(q² + n²), sin β = 2nq/(q² + n²).
  t.cb = (fg - fd) / (fg + fd);
  t.sb = 2 * bn * bq / (fg + fd);
  t.cg = (gf - gd) / (gf + gd);
  t.sg = 2 * gn * gq / (gf + gd);
  return t;
}

}  // namespace planar

void two_angles(VecList list, int f, int g, int variant, Vectors vectors, Close_Contur& close) {
  Vector* vf = vec_in(vectors, f);
  Vector* vg = vec_in(vectors, g);
  if (!vf || !vg) return;
  two_angles_given(planar_sum(list, f, g, vectors), *vf, *vg, f, g, variant, close);
}

}  // namespace arkn
