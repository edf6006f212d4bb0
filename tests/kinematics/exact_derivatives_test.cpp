// Exact derivatives against central differences of closures solved by Newton
// iteration in the test (independent of the closing modules), for planar and
// spatial contours and every kind of contour function; and the documented
// edge cases.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "kinematics/exact_derivatives.h"
#include "kinematics/closing_modules.h"
#include "kinematics/spatial_closing.h"

namespace arkn {
namespace {

constexpr double kPi = std::numbers::pi;
using Table = std::array<Vector, 51>;

// Σ L·u(A, B) over the list; planar models keep B = 0.
std::array<double, 3> closure(const Table& t, VecList list) {
  std::array<double, 3> s{};
  for (int i : list) {
    const auto& p = t[i].par;
    s[0] += p[0] * std::cos(p[1]) * std::cos(p[2]);
    s[1] += p[0] * std::sin(p[1]);
    s[2] += p[0] * std::cos(p[1]) * std::sin(p[2]);
  }
  return s;
}

// Newton iteration on the functions' values with a difference Jacobian; the
// root does not depend on how good the Jacobian is.
bool solve_closure(Table& t, VecList list, const Functions& fn, int n) {
  for (int it = 0; it < 60; ++it) {
    const auto r = closure(t, list);
    if (std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]) < 1e-15) return true;
    double j[3][3];
    for (int c = 0; c < n; ++c) {
      double& x = t[fn.vec[c]].par[fn.par[c]];
      const double keep = x;
      x += 1e-7;
      const auto rp = closure(t, list);
      x = keep;
      for (int k = 0; k < 3; ++k) j[k][c] = (rp[k] - r[k]) / 1e-7;
    }
    // Least squares on the n columns: (JᵀJ) d = −Jᵀr, by Gauss elimination.
    double a[3][4] = {};
    for (int p = 0; p < n; ++p) {
      for (int q = 0; q < n; ++q)
        for (int k = 0; k < 3; ++k) a[p][q] += j[k][p] * j[k][q];
      for (int k = 0; k < 3; ++k) a[p][3] -= j[k][p] * r[k];
    }
    for (int p = 0; p < n; ++p)
      for (int q = p + 1; q < n; ++q) {
        const double f = a[q][p] / a[p][p];
        for (int c = p; c < 4; ++c) a[q][c] -= f * a[p][c];
      }
    double d[3];
    for (int p = n - 1; p >= 0; --p) {
      d[p] = a[p][3];
      for (int q = p + 1; q < n; ++q) d[p] -= a[p][q] * d[q];
      d[p] /= a[p][p];
    }
    for (int c = 0; c < n; ++c) t[fn.vec[c]].par[fn.par[c]] += d[c];
  }
  return false;
}

// Contours of five vectors whose known parameters move as p + v·t + a·t²/2.
// The functions are solved at t = ±h, ±2h and differenced; the exact pass is
// run at t = 0 with the known rates in the records.
void check_random_contours(int space_mode, int n_fn, unsigned seed) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> len(0.1, 0.5), ang(-1.2, 1.2), rate(-3, 3);
  const std::int16_t list_data[] = {1, 2, 3, 4, 5};
  const VecList list(list_data);
  int checked = 0;
  for (int trial = 0; trial < 300; ++trial) {
    Table t{};
    for (int i = 1; i <= 5; ++i) {
      t[i].par = {len(rng), ang(rng), space_mode ? ang(rng) : 0};
      for (int p = 0; p < 3; ++p) t[i].vel[p] = rate(rng), t[i].acc[p] = rate(rng);
      if (!space_mode) t[i].vel[kParB] = t[i].acc[kParB] = 0;
    }
    // Closed at t = 0 by vector 5.
    if (space_mode) spatial_close_vector(list, 5, t);
    else close_vector(list, 5, t);
    // Distinct functions among the parameters in use.
    Functions fn;
    const int pars = space_mode ? 3 : 2;
    for (int c = 0; c < n_fn; ++c) {
      bool fresh;
      do {
        fn.vec[c] = 1 + static_cast<int>(rng() % 5);
        fn.par[c] = static_cast<int>(rng() % pars);
        fresh = true;
        for (int k = 0; k < c; ++k) fresh &= !(fn.vec[k] == fn.vec[c] && fn.par[k] == fn.par[c]);
      } while (!fresh);
    }
    const Table t0 = t;
    const double h = 1e-4;
    double x[5][3];
    bool ok = true;
    for (int j = -2; j <= 2 && ok; ++j) {
      Table s = t0;
      const double tt = j * h;
      for (int i = 1; i <= 5; ++i)
        for (int p = 0; p < 3; ++p)
          s[i].par[p] = t0[i].par[p] + t0[i].vel[p] * tt + 0.5 * t0[i].acc[p] * tt * tt;
      for (int c = 0; c < n_fn; ++c) s[fn.vec[c]].par[fn.par[c]] = t0[fn.vec[c]].par[fn.par[c]];
      ok = solve_closure(s, list, fn, n_fn);
      for (int c = 0; c < n_fn; ++c) x[j + 2][c] = s[fn.vec[c]].par[fn.par[c]];
    }
    if (!ok) continue;  // a configuration near a singularity: Newton may wander
    if (exact_derivatives(space_mode, list, fn, t) != kWritten) continue;
    double d1s[3], d2s[3];
    bool tame = true;
    for (int c = 0; c < n_fn; ++c) {
      d1s[c] = (x[0][c] - 8 * x[1][c] + 8 * x[3][c] - x[4][c]) / (12 * h);
      d2s[c] = (-x[0][c] + 16 * x[1][c] - 30 * x[2][c] + 16 * x[3][c] - x[4][c]) / (12 * h * h);
      tame &= std::abs(d1s[c]) < 20 && std::abs(d2s[c]) < 500;
    }
    // Near a singular configuration the higher derivatives explode and the
    // differences stop being a reference; those draws are not judged.
    if (!tame) continue;
    ++checked;
    for (int c = 0; c < n_fn; ++c) {
      const double d1 = d1s[c], d2 = d2s[c];
      const double& v = t[fn.vec[c]].vel[fn.par[c]];
      const double& a = t[fn.vec[c]].acc[fn.par[c]];
      EXPECT_NEAR(v, d1, 1e-6 * (1 + std::abs(d1))) << "trial " << trial << " function " << c;
      EXPECT_NEAR(a, d2, 1e-5 * (1 + std::abs(d2))) << "trial " << trial << " function " << c;
    }
  }
  EXPECT_GT(checked, 100);
}

TEST(ExactDerivatives, PlanarAgreesWithDifferencesForAnyFunctions) { check_random_contours(0, 2, 3); }

TEST(ExactDerivatives, SpatialAgreesWithDifferencesForAnyFunctions) { check_random_contours(1, 3, 5); }

// The planned passes over a short list, the sums over a list too long for
// them (the same contour padded with vectors of length 0) and the
// unit-response columns of linked_derivatives are three ways to one result.
void check_three_ways(int space_mode, const Functions& fn, unsigned seed) {
  std::mt19937_64 rng(seed);
  std::uniform_real_distribution<double> len(0.1, 0.5), ang(-1.2, 1.2), rate(-3, 3);
  std::array<std::int16_t, 20> long_list{};
  for (int i = 0; i < 20; ++i) long_list[i] = static_cast<std::int16_t>(i + 1);
  const VecList shorter(long_list.data(), 5);
  const int n = space_mode ? 3 : 2;
  int checked = 0;
  for (int trial = 0; trial < 100; ++trial) {
    Table t{};
    for (int i = 1; i <= 5; ++i) {
      t[i].par = {len(rng), ang(rng), space_mode ? ang(rng) : 0};
      for (int p = 0; p < n; ++p) t[i].vel[p] = rate(rng), t[i].acc[p] = rate(rng);
    }
    if (space_mode) spatial_close_vector(shorter, 5, t);
    else close_vector(shorter, 5, t);
    Table a = t, b = t, c = t;
    if (exact_derivatives(space_mode, shorter, fn, a) != kWritten) continue;
    ASSERT_EQ(exact_derivatives(space_mode, long_list, fn, b), kWritten) << "trial " << trial;
    ASSERT_EQ(linked_derivatives(space_mode, shorter, fn, c, {[](void*) {}, nullptr}), kWritten);
    ++checked;
    for (int k = 0; k < n; ++k) {
      const int v = fn.vec[k], p = fn.par[k];
      const double scale = 1 + std::abs(a[v].acc[p]);
      for (const Table* other : {&b, &c}) {
        EXPECT_NEAR((*other)[v].vel[p], a[v].vel[p], 1e-11 * scale) << "trial " << trial;
        EXPECT_NEAR((*other)[v].acc[p], a[v].acc[p], 1e-11 * scale) << "trial " << trial;
      }
    }
  }
  EXPECT_GT(checked, 80);
}

TEST(ExactDerivatives, ShortLongAndLinkedPassesAgree) {
  check_three_ways(0, Functions{{2, 5, 0}, {kParA, kParL, kNoPar}}, 21);
  check_three_ways(1, Functions{{5, 5, 5}, {kParL, kParA, kParB}}, 22);
  check_three_ways(1, Functions{{3, 4, 5}, {kParB, kParL, kParA}}, 23);
}

TEST(ExactDerivatives, FreeVectorDrivesTheTwoLengths) {
  Table t{};
  t[1].par = {1, kPi / 2, 0};
  t[1].vel[kParA] = 1;
  t[2].par = {0.5, 0, 0};
  t[3].par = {-1, kPi / 2, 0};
  const std::int16_t list[] = {1, 2, 3};
  Functions fn{{2, 3, 0}, {kParL, kParL, kNoPar}};
  ASSERT_EQ(exact_derivatives(0, list, fn, t), kWritten);
  EXPECT_NEAR(t[2].vel[kParL], 1, 1e-15);
  EXPECT_NEAR(t[3].vel[kParL], 0, 1e-15);
}

TEST(ExactDerivatives, SingularOrIncompleteSystemsKeepThePreviousValues) {
  Table t{};
  t[1].par = {1, 0.3, 0};
  t[1].vel[kParA] = 2;
  t[2].par = {1, 0, 0};
  t[3].par = {1, 0, 0};  // parallel to vector 2: their lengths cannot be told apart
  for (int v : {2, 3}) t[v].vel[kParL] = 7, t[v].acc[kParL] = 8;
  const std::int16_t list[] = {1, 2, 3};
  EXPECT_EQ(exact_derivatives(0, list, Functions{{2, 3, 0}, {kParL, kParL, kNoPar}}, t), kSkipped);
  EXPECT_EQ(exact_derivatives(0, list, Functions{{2, 3, 0}, {kParL, kNoPar, kNoPar}}, t), kSkipped);
  EXPECT_EQ(exact_derivatives(0, list, Functions{{2, 99, 0}, {kParL, kParA, 7}}, t), kSkipped);
  for (int v : {2, 3}) {
    EXPECT_EQ(t[v].vel[kParL], 7);
    EXPECT_EQ(t[v].acc[kParL], 8);
  }
}

TEST(ExactDerivatives, OneVectorClosingUsesItsOwnColumnsOnly) {
  Table t{};
  t[1].par = {0.1, 0.7, 0};
  t[1].vel[kParA] = 6;
  const std::int16_t list[] = {1, 2};
  t[2].par = {0.1, 0.7 - kPi, 0};
  t[2].vel = {55, 66, 0};  // stale rates of the functions themselves: not used
  ASSERT_EQ(exact_derivatives(0, list, Functions{{2, 2, 0}, {kParL, kParA, kNoPar}}, t), kWritten);
  EXPECT_NEAR(t[2].vel[kParL], 0, 1e-14);
  EXPECT_NEAR(t[2].vel[kParA], 6, 1e-14);
  EXPECT_NEAR(t[2].acc[kParL], 0, 1e-12);
}

}  // namespace
}  // namespace arkn
