// The force analysis's sparse solve against a full LU with partial pivoting
// on systems of one fixed pattern whose coefficients change from position to
// position, some of them zero at the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "dynamics/force_analysis.h"

namespace arkn {
namespace {

constexpr int kN = 9;

// The full elimination the sparse one must equal, bit for bit.
bool dense_solve(std::vector<double> a, std::vector<double>& b, int n) {
  double largest = 0;
  for (double x : a) largest = std::max(largest, std::abs(x));
  if (!(largest > 0)) return false;
  for (int k = 0; k < n; ++k) {
    int p = k;
    for (int i = k + 1; i < n; ++i)
      if (std::abs(a[i * n + k]) > std::abs(a[p * n + k])) p = i;
    if (!(std::abs(a[p * n + k]) > 1e-10 * largest)) return false;
    for (int j = 0; j < n; ++j) std::swap(a[k * n + j], a[p * n + j]);
    std::swap(b[k], b[p]);
    for (int i = k + 1; i < n; ++i) {
      const double f = a[i * n + k] / a[k * n + k];
      for (int j = k; j < n; ++j) a[i * n + j] -= f * a[k * n + j];
      b[i] -= f * b[k];
    }
  }
  for (int k = n - 1; k >= 0; --k) {
    double s = b[k];
    for (int j = k + 1; j < n; ++j) s -= a[k * n + j] * b[j];
    b[k] = s / a[k * n + k];
  }
  return true;
}

// A system of kN equations set up as an assembly leaves it.
ForceAnalysis empty_system() {
  ForceAnalysis fa;
  fa.n = kN;
  fa.a.assign(kN * kN, 0.0);
  fa.b.assign(kN, 0.0);
  fa.row_end.assign(kN, -1);
  fa.written_end.assign(kN, -1);
  fa.col_reach.assign(kN, -1);
  return fa;
}

TEST(ForceSolve, SparseEliminationEqualsTheFullOne) {
  // A band with a few far coefficients: the last rows reach back to the first
  // columns, so the pivots have to come from far below and the fill-in runs
  // past the band.
  std::vector<std::pair<int, int>> pattern;
  for (int i = 0; i < kN; ++i)
    for (int j = std::max(0, i - 1); j <= std::min(kN - 1, i + 1); ++j) pattern.push_back({i, j});
  pattern.push_back({kN - 1, 0});
  pattern.push_back({kN - 2, 1});
  pattern.push_back({2, kN - 1});
  std::mt19937 rng(17);
  std::uniform_real_distribution<double> value(-2, 2);
  ForceAnalysis fa = empty_system();
  int swapped = 0;
  for (int pos = 0; pos < 300; ++pos) {
    std::fill(fa.a.begin(), fa.a.end(), 0.0);
    for (auto [i, j] : pattern) {
      // At the first position the far coefficients are zero, as a lever
      // through the origin is; some positions make a pivot vanish.
      const bool far = std::abs(i - j) > 1;
      double x = (pos == 0 && far) ? 0.0 : value(rng);
      if (pos % 7 == 3 && i == j) x = 0;
      if (far) x *= 40;
      add_coefficient(fa, i, j, x);
    }
    if (pos == 0) close_pattern(fa);
    for (double& x : fa.b) x = value(rng);
    std::vector<double> want = fa.b;
    const std::vector<double> a = fa.a;
    const bool dense = dense_solve(a, want, kN);
    ASSERT_EQ(solve_system(fa), dense) << pos;
    if (!dense) continue;
    for (int k = 0; k < kN; ++k) ASSERT_EQ(fa.b[k], want[k]) << pos << " " << k;
    if (std::abs(a[0]) < std::abs(a[(kN - 1) * kN])) ++swapped;
  }
  EXPECT_GT(swapped, 50);  // the far rows were taken as pivots
}

TEST(ForceSolve, ADeadCentreIsSingularAsInTheFullElimination) {
  // Two equations that become the same: the second pivot falls below 1e-10
  // of the largest coefficient.
  ForceAnalysis fa = empty_system();
  for (double eps : {1e-3, 1e-12, 0.0}) {
    std::fill(fa.a.begin(), fa.a.end(), 0.0);
    for (int i = 0; i < kN; ++i) add_coefficient(fa, i, i, 1);
    add_coefficient(fa, 4, 5, 1);
    add_coefficient(fa, 5, 4, 1);
    add_coefficient(fa, 5, 5, -eps);  // row 5 → row 4 as eps → 0
    close_pattern(fa);
    std::fill(fa.b.begin(), fa.b.end(), 1.0);
    std::vector<double> want = fa.b;
    const bool dense = dense_solve(fa.a, want, kN);
    EXPECT_EQ(solve_system(fa), dense) << eps;
    EXPECT_EQ(dense, eps > 1e-10) << eps;
  }
}

}  // namespace
}  // namespace arkn
