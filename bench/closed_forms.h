#pragma once
// Hand-written closed forms of the crank-slider and the four-bar examples: the
// same positions, exact velocities and accelerations as the calculation cycle
// gives them, with nothing around the formulas. The benchmarks run them beside
// the cycle as the limit a framework could reach; a test holds them to the
// cycle's numbers, so the two compare like with like.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

#include "kinematics/cycle.h"
#include "model/access.h"
#include "model/model.h"

namespace arkn::limit {

// The crank's uniform turn, read from its argument and the positions' times:
// angle φ0 + k·dφ at position k, rate ω, angular acceleration 0.
struct Turn {
  int n = 0;          // positions
  double phi0 = 0;    // rad at position 0
  double dphi = 0;    // rad from one position to the next
  double omega = 0;   // rad/s
};

// The two functions of the contour at one position: value, velocity and
// acceleration of each, in the contour's order of its unknowns.
struct Position {
  double x[2], v[2], a[2];
};
using Positions = std::array<Position, kMaxPos>;

// Crank 1 (length r, angle driven), rod 2 (length l, angle sought), slider 3
// (angle α fixed, length sought): module 3 in its first assembly.
struct CrankSlider {
  Turn turn;
  double r = 0, l = 0;
  double ca = 1, sa = 0;  // cos α, sin α of the slider's guide
};

// Crank 1 (r1, driven), coupler 2 and rocker 3 (lengths l2, l3, angles
// sought), frame 4 (l4 at angle α4): module 4 in its first assembly.
struct FourBar {
  Turn turn;
  double r1 = 0, l2 = 0, l3 = 0;
  double fx = 0, fy = 0;  // the frame vector l4·(cos α4, sin α4)
};

// The turn of the model's one argument, which must drive the angle of vector 1
// evenly from its first to its last position; false for any other model.
inline bool read_turn(const MODEL& m, Turn& t) {
  const int n = pos_count(m);
  if (arg_count(m) != 1 || m.args[0].vec != 1 || m.args[0].par != kParA || n < 2) return false;
  for (int k = 1; k < n - 1; ++k)
    if (m.args[0].given[k] == 1 || m.time_arg.given[k] == 1) return false;
  t.n = n;
  t.phi0 = m.args[0].value[0];
  t.dphi = (m.args[0].value[n - 1] - t.phi0) / (n - 1);
  t.omega = t.dphi / ((m.time_arg.value[n - 1] - m.time_arg.value[0]) / (n - 1));
  return true;
}

// Whether the model's one contour lists vectors `vec` with module `module`,
// variant 1 and unknowns (u0, p0), (u1, p1).
inline bool one_contour(const MODEL& m, std::initializer_list<int> vec, int module, int u0, int p0,
                        int u1, int p1) {
  if (contur_count(m) != 1) return false;
  const CONTUR& c = m.conturs[0];
  if (c.n_vec != static_cast<int>(vec.size()) || c.module != module || c.variant[0] != 1) return false;
  if (!std::equal(vec.begin(), vec.end(), c.vec.begin())) return false;
  return c.unk_vec[0] == u0 && c.unk_par[0] == p0 && c.unk_vec[1] == u1 && c.unk_par[1] == p1;
}

// The crank-slider's parameters from the model; false when it is not one.
inline bool read(const MODEL& m, CrankSlider& k) {
  if (!one_contour(m, {1, 2, 3}, 3, 3, kParL, 2, kParA) || !read_turn(m, k.turn)) return false;
  k.r = m.vectors[1].par[kParL];
  k.l = m.vectors[2].par[kParL];
  k.ca = std::cos(m.vectors[3].par[kParA]);
  k.sa = std::sin(m.vectors[3].par[kParA]);
  return k.l > 0;
}

// The four-bar's parameters from the model; false when it is not one.
inline bool read(const MODEL& m, FourBar& k) {
  if (!one_contour(m, {1, 2, 3, 4}, 4, 2, kParA, 3, kParA) || !read_turn(m, k.turn)) return false;
  k.r1 = m.vectors[1].par[kParL];
  k.l2 = m.vectors[2].par[kParL];
  k.l3 = m.vectors[3].par[kParL];
  const Vector& f = m.vectors[4];
  k.fx = f.par[kParL] * std::cos(f.par[kParA]);
  k.fy = f.par[kParL] * std::sin(f.par[kParA]);
  return k.l2 > 0 && k.l3 > 0;
}

// Every position of the crank-slider: slider length s and rod angle θ.
inline void solve(const CrankSlider& k, Positions& out) {
  const double w = k.turn.omega, w2 = w * w;
  for (int i = 0; i < k.turn.n; ++i) {
    const double phi = k.turn.phi0 + i * k.turn.dphi;
    const double c = std::cos(phi), s = std::sin(phi);
    // The crank in the guide's frame: X along the guide, Y across it.
    const double x = k.r * (c * k.ca + s * k.sa);
    const double y = k.r * (s * k.ca - c * k.sa);
    // Rod across the guide −Y, along it −h: s = h − X.
    const double h = std::sqrt(k.l * k.l - y * y);
    const double rx = -h * k.ca + y * k.sa, ry = -h * k.sa - y * k.ca;  // l·e(θ)
    // The closure differentiated, projected on the guide's normal and on the
    // guide: θ' = X·ω / h, s' = Y·(ω − θ'); then θ'' = Y·(θ'² − ω²) / h,
    // s'' = ω²·X − Y·θ'' − h·θ'².
    const double dt = x * w / h;
    const double ddt = y * (dt * dt - w2) / h;
    out[i] = {{h - x, std::atan2(ry, rx)},
              {y * (w - dt), dt},
              {w2 * x - y * ddt - h * dt * dt, ddt}};
  }
}

// Every position of the four-bar: coupler angle θ2 and rocker angle θ3.
inline void solve(const FourBar& k, Positions& out) {
  const double w = k.turn.omega, w2 = w * w;
  const double l2 = k.l2, l3 = k.l3;
  for (int i = 0; i < k.turn.n; ++i) {
    const double phi = k.turn.phi0 + i * k.turn.dphi;
    const double c = std::cos(phi), s = std::sin(phi);
    // The diagonal D = −(crank + frame) that coupler and rocker close.
    const double dx = -(k.r1 * c + k.fx), dy = -(k.r1 * s + k.fy);
    const double d2 = dx * dx + dy * dy, d = std::sqrt(d2);
    // The triangle by the cosine rule: the coupler turns β off D one way, the
    // rocker γ the other way.
    const double cb = (l2 * l2 + d2 - l3 * l3) / (2 * l2 * d), sb = std::sqrt(1 - cb * cb);
    const double cg = (l3 * l3 + d2 - l2 * l2) / (2 * l3 * d), sg = std::sqrt(1 - cg * cg);
    const double c2 = (dx * cb - dy * sb) / d, s2 = (dy * cb + dx * sb) / d;
    const double c3 = (dx * cg + dy * sg) / d, s3 = (dy * cg - dx * sg) / d;
    // r1·ω·n1 + l2·θ2'·n2 + l3·θ3'·n3 = 0 dotted with e3 and with e2.
    const double s32 = s3 * c2 - c3 * s2;  // sin(θ3 − θ2)
    const double dt2 = -k.r1 * w * (s3 * c - c3 * s) / (l2 * s32);
    const double dt3 = k.r1 * w * (s2 * c - c2 * s) / (l3 * s32);
    // l2·θ2''·n2 + l3·θ3''·n3 = −R, R = −r1·ω²·e1 − l2·θ2'²·e2 − l3·θ3'²·e3.
    const double q2 = l2 * dt2 * dt2, q3 = l3 * dt3 * dt3, q1 = k.r1 * w2;
    const double rx = -q1 * c - q2 * c2 - q3 * c3, ry = -q1 * s - q2 * s2 - q3 * s3;
    const double dd2 = -(rx * c3 + ry * s3) / (l2 * s32);
    const double dd3 = (rx * c2 + ry * s2) / (l3 * s32);
    out[i] = {{std::atan2(s2, c2), std::atan2(s3, c3)}, {dt2, dt3}, {dd2, dd3}};
  }
}

// The largest difference, relative to max(1, |value|), between the closed form
// `out` and what the calculation cycle gives for the contour's unknowns.
inline double max_difference(MODEL& m, const Positions& out) {
  const CONTUR& c = m.conturs[0];
  double worst = 0;
  auto diff = [&](double a, double b) {
    worst = std::max(worst, std::abs(a - b) / std::max(1.0, std::abs(b)));
  };
  run_cycle(m, [&](MODEL& mm, int pos) {
    for (int j = 0; j < 2; ++j) {
      const Vector& v = mm.vectors[c.unk_vec[j]];
      const int p = c.unk_par[j];
      diff(out[pos].x[j], v.par[p]);
      diff(out[pos].v[j], v.vel[p]);
      diff(out[pos].a[j], v.acc[p]);
    }
  });
  return worst;
}

}  // namespace arkn::limit
