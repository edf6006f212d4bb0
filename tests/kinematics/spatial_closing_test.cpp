// The spatial closing routines.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>

#include "kinematics/spatial_closing.h"

namespace arkn {
namespace {

constexpr double kPi = std::numbers::pi;

struct Table {
  std::array<Vector, 51> v{};
  void set(int i, double l, double a, double b) { v[i].par = {l, a, b}; }
};

// |Σ L·(cos A cos B, sin A, cos A sin B)| over the list.
double residual(const Table& t, VecList list) {
  double s[3] = {0, 0, 0};
  for (int i : list) {
    const auto& p = t.v[i].par;
    s[0] += p[0] * std::cos(p[1]) * std::cos(p[2]);
    s[1] += p[0] * std::sin(p[1]);
    s[2] += p[0] * std::cos(p[1]) * std::sin(p[2]);
  }
  return std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
}

// The pairs spatial_close_vector leaves with the angles it found are those
// angles' own, to the last bits: what the derivatives then read.
void expect_carried(const Vector& v) {
  double ca, sa, cb, sb;
  cos_sin(v, ca, sa);
  cos_sin_b(v, cb, sb);
  EXPECT_NEAR(ca, std::cos(v.par[kParA]), 1e-15) << "A " << v.par[kParA];
  EXPECT_NEAR(sa, std::sin(v.par[kParA]), 1e-15) << "A " << v.par[kParA];
  EXPECT_NEAR(cb, std::cos(v.par[kParB]), 1e-15) << "B " << v.par[kParB];
  EXPECT_NEAR(sb, std::sin(v.par[kParB]), 1e-15) << "B " << v.par[kParB];
}

TEST(SpatialCloseVector, PointsBackAlongMinusX) {
  Table t;
  const std::int16_t list[] = {1, 2};
  t.set(1, 2, 0, 0);
  spatial_close_vector(list, 2, t.v);
  EXPECT_NEAR(t.v[2].par[kParL], 2, 1e-15);
  EXPECT_NEAR(t.v[2].par[kParA], 0, 1e-15);
  EXPECT_NEAR(t.v[2].par[kParB], kPi, 1e-15);
  expect_carried(t.v[2]);
  // No base-plane part (B down by the rule) with a vertical one of 1e-16,
  // and nothing at all to close (A down too).
  const std::int16_t three[] = {1, 3, 2};
  t.set(1, 1, 0, 0);
  t.set(3, 1, kPi, 0);
  spatial_close_vector(three, 2, t.v);
  EXPECT_DOUBLE_EQ(t.v[2].par[kParB], -kPi / 2);
  expect_carried(t.v[2]);
  t.set(1, 0, 0, 0);
  spatial_close_vector(list, 2, t.v);
  expect_carried(t.v[2]);
}

TEST(ThreeLengths, SolvesAlongTheAxesAndRefusesCoplanarDirections) {
  Table t;
  const std::int16_t list[] = {1, 2, 3, 4};
  t.set(1, 0, 0, 0);
  t.set(2, 0, kPi / 2, 0);
  t.set(3, 0, 0, kPi / 2);
  t.set(4, std::sqrt(14.0), std::asin(2 / std::sqrt(14.0)), std::atan2(3.0, 1.0));  // (1, 2, 3)
  three_lengths(list, 1, 2, 3, t.v);
  EXPECT_NEAR(t.v[1].par[kParL], -1, 1e-14);
  EXPECT_NEAR(t.v[2].par[kParL], -2, 1e-14);
  EXPECT_NEAR(t.v[3].par[kParL], -3, 1e-14);
  t.set(2, 5, 0, 0);  // same direction as vector 1
  three_lengths(list, 1, 2, 3, t.v);
  for (int i = 1; i <= 3; ++i) EXPECT_DOUBLE_EQ(t.v[i].par[kParL], 0);
}

TEST(SpatialClosing, ClosesRandomChains) {
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> len(0.05, 0.5), ang(-kPi, kPi);
  for (int trial = 0; trial < 500; ++trial) {
    Table t;
    const std::int16_t list[] = {1, 2, 3, 4, 5};
    for (int i = 1; i <= 5; ++i) t.set(i, len(rng), ang(rng) / 2, ang(rng));
    spatial_close_vector(list, 5, t.v);
    expect_carried(t.v[5]);
    EXPECT_LE(residual(t, list), 1e-14);
    EXPECT_GE(t.v[5].par[kParL], 0);
    EXPECT_LE(std::abs(t.v[5].par[kParA]), kPi / 2);
    three_lengths(list, 1, 3, 5, t.v);
    EXPECT_LE(residual(t, list), 1e-12);
  }
}

}  // namespace
}  // namespace arkn
