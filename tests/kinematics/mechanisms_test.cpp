// The classic mechanisms over a whole cycle: positions against their textbook
// closed forms, closure of every contour, and the exact derivatives against
// central differences of positions solved on a fine grid of the argument.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <memory>
#include <numbers>
#include <vector>

#include "kinematics/calc_driver.h"
#include "kinematics/cycle.h"
#include "mechanisms.h"
#include "model/access.h"

namespace arkn::test {
namespace {

constexpr double kPi = std::numbers::pi;

// The crank angle of a fixture at position k (its argument is linear in time).
double crank_angle(const MODEL& m, int k) { return m.args[0].value[k]; }

// Angle difference a − b in −π..π.
double angle_diff(double a, double b) { return std::remainder(a - b, 2 * kPi); }

TEST(Mechanisms, CrankSliderFollowsTheClosedForm) {
  auto m = crank_slider();
  const double r = 0.1, l = 0.4;
  run_cycle(*m, [&](MODEL& s, int k) {
    const double th = crank_angle(s, k);
    // x_B = r cos θ + √(l² − r² sin² θ), rod angle φ = −asin(r sin θ / l).
    const double xb = r * std::cos(th) + std::sqrt(l * l - r * r * std::sin(th) * std::sin(th));
    const double phi = -std::asin(r * std::sin(th) / l);
    EXPECT_NEAR(s.vectors[3].par[kParL], xb, 1e-14) << "position " << k;
    EXPECT_NEAR(angle_diff(s.vectors[2].par[kParA], phi), 0, 1e-14) << "position " << k;
    EXPECT_EQ(s.conturs[0].close.open, 0);
  });
}

TEST(Mechanisms, FourBarFollowsTheClosedForm) {
  auto m = four_bar();
  const double a = 0.1, b = 0.35, c = 0.3, d = 0.4;
  run_cycle(*m, [&](MODEL& s, int k) {
    const double th = crank_angle(s, k);
    // C from the triangle B, C, D: with f = |BD|, the coupler leaves BD at
    // α = acos((b² + f² − c²) / (2 b f)), on the left of B→D in assembly 1.
    const double bx = a * std::cos(th), by = a * std::sin(th);
    const double fx = d - bx, fy = -by, f = std::hypot(fx, fy);
    const double alpha = std::acos((b * b + f * f - c * c) / (2 * b * f));
    const double coupler = std::atan2(fy, fx) + alpha;
    const double cx = bx + b * std::cos(coupler), cy = by + b * std::sin(coupler);
    const double rocker = std::atan2(-cy, d - cx);  // C→D
    EXPECT_NEAR(angle_diff(s.vectors[2].par[kParA], coupler), 0, 1e-13) << "position " << k;
    EXPECT_NEAR(angle_diff(s.vectors[3].par[kParA], rocker), 0, 1e-13) << "position " << k;
    EXPECT_EQ(s.conturs[0].close.open, 0);
  });
}

// Σ L·e over a contour's vectors, metres (planar or spatial).
double closure_error(const MODEL& m, const CONTUR& c) {
  double x = 0, y = 0, z = 0;
  for (int i = 0; i < vec_count(c); ++i) {
    const Vector& v = m.vectors[c.vec[i]];
    const double l = v.par[kParL], a = v.par[kParA], b = m.space_mode ? v.par[kParB] : 0;
    x += l * std::cos(a) * std::cos(b);
    y += l * std::sin(a);
    z += l * std::cos(a) * std::sin(b);
  }
  return std::sqrt(x * x + y * y + z * z);
}

class EveryMechanism : public ::testing::TestWithParam<Mechanism> {};

TEST_P(EveryMechanism, ClosesEveryContourAtEveryPosition) {
  auto m = GetParam().build();
  run_cycle(*m, [&](MODEL& s, int k) {
    for (int i = 0; i < contur_count(s); ++i) {
      const CONTUR& c = *contur_in_order(s, i);
      EXPECT_LE(closure_error(s, c), 1e-12) << "position " << k << " contour " << i;
      EXPECT_EQ(c.close.open, 0) << "position " << k << " contour " << i;
    }
    // Rigid angles stay rigid: every "+" and "−" link holds.
    for (int i = 0; i < used_count(s); ++i) {
      const Vector& v = s.vectors[s.used_vec[i]];
      for (int b = 0; b < 3; ++b) {
        if (v.link_par[b] == kNoPar || v.link_op[b] > kLinkSub) continue;
        const double src = s.vectors[v.link_vec[b]].par[v.link_par[b]];
        const double want = src + (v.link_op[b] == kLinkAdd ? 1 : -1) * std::abs(v.link_k[b]);
        EXPECT_NEAR(angle_diff(v.par[b], want), 0, 1e-13) << "position " << k;
      }
    }
  });
}

// Parameter p of vector v over the fine grid around one position.
struct Sample {
  int v, p;
  double x[5];          // at t + j·h, j = −2..2
  double vel, acc;      // the cycle's exact derivatives at t
};

// Five-point central differences: f' ≈ (f₋₂ − 8f₋₁ + 8f₁ − f₂) / 12h,
// f'' ≈ (−f₋₂ + 16f₋₁ − 30f₀ + 16f₁ − f₂) / 12h²; angles differenced as turns
// within −π..π so that a wrap of the stored angle does not count.
void central(const Sample& s, double h, bool angle, double& d1, double& d2) {
  double f[5];
  for (int j = 0; j < 5; ++j) f[j] = angle ? angle_diff(s.x[j], s.x[2]) : s.x[j] - s.x[2];
  d1 = (f[0] - 8 * f[1] + 8 * f[3] - f[4]) / (12 * h);
  d2 = (-f[0] + 16 * f[1] - 30 * f[2] + 16 * f[3] - f[4]) / (12 * h * h);
}

TEST_P(EveryMechanism, ExactDerivativesMatchFineGridDifferences) {
  auto m = GetParam().build();
  const Arg& arg = m->args[0];
  const double rate = (arg.value[71] - arg.value[0]) / (m->time_arg.value[71] - m->time_arg.value[0]);
  const double h = 1e-3;  // seconds
  const int params = m->space_mode ? 3 : 2;
  auto probe = std::make_unique<MODEL>();
  std::vector<std::vector<Sample>> cycle;
  run_cycle(*m, [&](MODEL& s, int k) {
    std::vector<Sample> row;
    for (int i = 0; i < used_count(s); ++i)
      for (int p = 0; p < params; ++p) {
        const Vector& v = s.vectors[s.used_vec[i]];
        row.push_back({s.used_vec[i], p, {}, v.vel[p], v.acc[p]});
      }
    for (int j = -2; j <= 2; ++j) {
      *probe = s;
      probe->vectors[arg.vec].par[arg.par] = arg.value[k] + j * h * rate;
      solve_geometry(*probe);
      for (Sample& x : row) x.x[j + 2] = probe->vectors[x.v].par[x.p];
    }
    cycle.push_back(std::move(row));
  });
  // Largest magnitude of each velocity and acceleration over the cycle.
  const std::size_t n = cycle[0].size();
  std::vector<double> vmax(n, 0), amax(n, 0);
  for (const auto& row : cycle)
    for (std::size_t i = 0; i < n; ++i) {
      vmax[i] = std::max(vmax[i], std::abs(row[i].vel));
      amax[i] = std::max(amax[i], std::abs(row[i].acc));
    }
  double worst_v = 0, worst_a = 0;
  for (std::size_t k = 0; k < cycle.size(); ++k)
    for (std::size_t i = 0; i < n; ++i) {
      const Sample& s = cycle[k][i];
      double d1, d2;
      central(s, h, s.p != kParL, d1, d2);
      // A quantity that stays zero is held to the noise of the differences.
      EXPECT_NEAR(s.vel, d1, std::max(1e-6 * vmax[i], 1e-9))
          << "position " << k << " vector " << s.v << " parameter " << s.p;
      EXPECT_NEAR(s.acc, d2, std::max(1e-6 * amax[i], 1e-9))
          << "position " << k << " vector " << s.v << " parameter " << s.p;
      if (vmax[i] > 1e-6) worst_v = std::max(worst_v, std::abs(s.vel - d1) / vmax[i]);
      if (amax[i] > 1e-6) worst_a = std::max(worst_a, std::abs(s.acc - d2) / amax[i]);
    }
  RecordProperty("worst_velocity", std::to_string(worst_v));
  RecordProperty("worst_acceleration", std::to_string(worst_a));
}

INSTANTIATE_TEST_SUITE_P(Examples, EveryMechanism, ::testing::ValuesIn(all_mechanisms()),
                         [](const auto& p) { return p.param.name; });
INSTANTIATE_TEST_SUITE_P(Bodies, EveryMechanism, ::testing::ValuesIn(body_mechanisms()),
                         [](const auto& p) { return p.param.name; });
INSTANTIATE_TEST_SUITE_P(General, EveryMechanism, ::testing::ValuesIn(general_mechanisms()),
                         [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace arkn::test
