// The planar closing modules: the documented edge cases, and closure of random
// contours by every module and assembly.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "kinematics/closing_modules.h"

namespace arkn {
namespace {

constexpr double kPi = std::numbers::pi;

struct Table {
  std::array<Vector, 51> v{};
  Close_Contur close;
  void set(int i, double l, double a) { v[i].par = {l, a, 0}; }
  double l(int i) const { return v[i].par[kParL]; }
  double a(int i) const { return v[i].par[kParA]; }
};

// Σ L·e over the list, metres.
double residual(const Table& t, VecList list) {
  double x = 0, y = 0;
  for (int i : list) x += t.l(i) * std::cos(t.a(i)), y += t.l(i) * std::sin(t.a(i));
  return std::hypot(x, y);
}

// The direction a module leaves with the angle it found is that angle's, to
// the last bits: what the derivatives and the sums then read for vector i.
// The stored angle went through a sum of up to 3π and a step of 2π, each
// rounded to an ulp of 2π (8.9e-16); the direction did not.
void expect_carried(Table& t, int i) {
  double c, s;
  cos_sin(t.v[i], c, s);
  EXPECT_NEAR(c, std::cos(t.a(i)), 4e-15) << "vector " << i << " angle " << t.a(i);
  EXPECT_NEAR(s, std::sin(t.a(i)), 4e-15) << "vector " << i << " angle " << t.a(i);
  EXPECT_NEAR(c * c + s * s, 1, 1e-15) << "vector " << i;
}

TEST(NormAngle, MapsIntoMinusPiToPi) {
  EXPECT_NEAR(norm_angle(3 * kPi / 2), -kPi / 2, 1e-15);
  EXPECT_NEAR(norm_angle(-kPi / 2 - 2 * kPi), -kPi / 2, 1e-15);
  EXPECT_NEAR(norm_angle(kPi / 2 + 1e-12), kPi / 2 + 1e-12, 1e-16);  // no loss near ±π/2
  EXPECT_DOUBLE_EQ(norm_angle(0.3), 0.3);
}

TEST(CloseVector, ClosesTheOthers) {
  Table t;
  const std::int16_t list[] = {1, 2, 3};
  t.set(1, 3, 0);
  t.set(2, 4, kPi / 2);
  close_vector(list, 3, t.v);
  EXPECT_NEAR(t.l(3), 5, 1e-15);
  EXPECT_NEAR(t.a(3), std::atan(4.0 / 3.0) - kPi, 1e-15);
  // Nothing to close: length 0 pointing down.
  t.set(2, 3, kPi);
  close_vector(list, 3, t.v);
  EXPECT_NEAR(t.l(3), 0, 1e-15);
  EXPECT_DOUBLE_EQ(t.a(3), -kPi / 2);
  expect_carried(t, 3);
  // A sum that is vertical but for 1e-7 is still closed exactly.
  t.set(1, 1, kPi / 2);
  t.set(2, 1e-7, 0);
  close_vector(list, 3, t.v);
  EXPECT_LE(residual(t, list), 1e-15);
}

TEST(TwoLengths, SolvesAndHandlesParallelDirections) {
  Table t;
  const std::int16_t list[] = {1, 2, 3};
  t.set(1, 1, 0.7);
  t.set(2, 0, kPi / 2);
  t.set(3, 0, kPi);
  two_lengths(list, 2, 3, t.v);
  EXPECT_NEAR(t.l(2), -std::sin(0.7), 1e-15);
  EXPECT_NEAR(t.l(3), std::cos(0.7), 1e-15);
  // Parallel (and opposite) directions: the first takes the sum, the second 0,
  // and nothing is divided by a vanishing sine.
  for (double a3 : {kPi / 2, -kPi / 2}) {
    t.set(3, 7, a3);
    two_lengths(list, 2, 3, t.v);
    EXPECT_TRUE(std::isfinite(t.l(2)));
    EXPECT_DOUBLE_EQ(t.l(3), 0);
  }
  t.set(3, 7, kPi / 2);
  two_lengths(list, 2, 3, t.v);
  EXPECT_NEAR(t.l(2), -std::sin(0.7), 1e-15);  // −X in the frame of u2
}

TEST(LengthAngle, ReportsAndClearsAnOpenContour) {
  Table t;
  const std::int16_t list[] = {1, 2, 3};
  t.set(1, 1, kPi / 2);  // Y = 1 across the slider line
  t.set(2, 0.5, 0);      // T too short to reach
  t.set(3, 0, 0);        // S along x
  length_angle(list, kParL, 3, kParA, 2, 1, t.v, t.close);
  EXPECT_EQ(t.close.open, 1);
  EXPECT_EQ(t.close.vec, 2);
  EXPECT_NEAR(t.close.delta, 0.5, 1e-15);
  EXPECT_NEAR(t.a(2), -kPi / 2, 1e-15);  // perpendicular to S, against Y
  expect_carried(t, 2);
  t.set(2, 2, 0);
  length_angle(list, kParL, 3, kParA, 2, 1, t.v, t.close);
  EXPECT_EQ(t.close.open, 0);
  EXPECT_LE(residual(t, list), 1e-15);
  // Assembly 1 points T back against S; assembly 2 along it.
  EXPECT_LT(std::cos(t.a(2) - t.a(3)), 0);
  length_angle(list, kParL, 3, kParA, 2, 2, t.v, t.close);
  EXPECT_GT(std::cos(t.a(2) - t.a(3)), 0);
  EXPECT_LE(residual(t, list), 1e-15);
}

TEST(TwoAngles, FoldsOrReportsTheTriangle) {
  Table t;
  const std::int16_t list[] = {1, 2, 3};
  t.set(1, 3, 0);
  t.set(2, 1, 0.4);
  t.set(3, -1, 0.9);  // negative length comes back positive
  two_angles(list, 2, 3, 1, t.v, t.close);
  EXPECT_EQ(t.close.open, 1);
  EXPECT_EQ(t.close.vec, 2);
  EXPECT_NEAR(t.close.delta, 1, 1e-15);
  EXPECT_DOUBLE_EQ(t.l(3), 1);
  EXPECT_NEAR(t.a(2), kPi, 1e-15);  // both along the diagonal −(3, 0)
  EXPECT_NEAR(std::abs(t.a(3)), kPi, 1e-15);
  // Degenerate: F and G must cancel; always reported open.
  t.set(1, 0, 0);
  t.set(2, 2, 0);
  t.set(3, 1, 0);
  two_angles(list, 2, 3, 1, t.v, t.close);
  EXPECT_EQ(t.close.open, 1);
  EXPECT_EQ(t.close.vec, 3);
  EXPECT_NEAR(t.close.delta, 1, 1e-15);
  expect_carried(t, 2);
  expect_carried(t, 3);
  // Nothing to close at all: both down along the (absent) diagonal's normal.
  t.set(2, 0, 0);
  t.set(3, 0, 0);
  two_angles(list, 2, 3, 2, t.v, t.close);
  expect_carried(t, 2);
  expect_carried(t, 3);
}

// Random contours of three to six vectors solved by each module in both
// assemblies: where the module reports the contour closed, it is closed, and
// open or closed, the angles it found carry their own directions.
TEST(ClosingModules, CloseRandomContours) {
  std::mt19937_64 rng(7);
  std::uniform_real_distribution<double> len(0.05, 0.5), ang(-kPi, kPi);
  int closed[4] = {0, 0, 0, 0};
  for (int trial = 0; trial < 2000; ++trial) {
    Table t;
    const int n = 3 + trial % 4;
    std::array<std::int16_t, 6> list{};
    for (int i = 0; i < n; ++i) list[i] = static_cast<std::int16_t>(i + 1), t.set(i + 1, len(rng), ang(rng));
    if (trial % 3 == 0) t.v[2].par[kParL] = -t.l(2);  // a length stored negative
    const VecList l(list.data(), static_cast<std::size_t>(n));
    const int module = 1 + trial % 4;
    const int variant = 1 + (trial / 4) % 2;
    t.close = {};
    switch (module) {
      case 1: close_vector(l, 2, t.v); break;
      case 2: two_lengths(l, 1, 2, t.v); break;
      case 3: length_angle(l, kParL, 1, kParA, 2, variant, t.v, t.close); break;
      case 4: two_angles(l, 1, 2, variant, t.v, t.close); break;
    }
    SCOPED_TRACE(testing::Message() << "module " << module << " trial " << trial);
    if (module != 2) expect_carried(t, 2);
    if (module == 4) expect_carried(t, 1);
    if (t.close.open) continue;
    ++closed[module - 1];
    // Rounding grows with the lengths, which nearly parallel unknowns make large.
    double scale = 0;
    for (int i : l) scale += std::abs(t.l(i));
    EXPECT_LE(residual(t, l), 1e-15 * scale) << "module " << module << " trial " << trial;
  }
  for (int k : closed) EXPECT_GT(k, 100);
}

}  // namespace
}  // namespace arkn
