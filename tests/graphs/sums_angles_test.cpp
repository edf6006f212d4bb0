// Sums of parameters and angles at the joints.
#include <gtest/gtest.h>

#include <cmath>

#include "fixture.h"
#include "graphs/angles.h"
#include "graphs/sums.h"

namespace arkn {
namespace {

using test::kPi;
using test::series;
using test::set_par;

// Each vector is given as length, A and B. Directions 120° apart give 60°, the inner angle of the
// triangle, while parallel and opposite directions both give 0. The last case repeats the
// equilateral one with sides 1 and 2 to show that the lengths do not change the angle.
TEST(JointAngle, HandWorkedJoints) {
  struct Case {
    const char* what;
    double l1, a1, b1, l2, a2, b2, angle;
  } cases[] = {
      {"3-4-5 right angle", 3, 0, 0, 4, kPi / 2, 0, kPi / 2},
      {"equilateral", 2, 0, 0, 2, 2 * kPi / 3, 0, kPi / 3},
      {"straight joint", 1, 0.3, 0, 2, 0.3, 0, 0},
      {"folded back", 2, 0, 0, 1, kPi, 0, 0},
      {"spatial: x then z", 1, 0, 0, 1, 0, kPi / 2, kPi / 2},
      {"spatial: 45 degrees up out of x-z", 1, 0, 0, 1, kPi / 4, kPi / 2, kPi / 2},
      {"unequal sides", 1, 0, 0, 2, 2 * kPi / 3, 0, kPi / 3},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(joint_angle(c.l1, c.a1, c.b1, c.l2, c.a2, c.b2), c.angle, 1e-9) << c.what;
}

// The directions differ by exactly half a turn, where rounding can carry a computed cosine just
// past ±1 and an arc cosine would return NaN. The tolerance is wider than above because near that
// point an error of 1e-16 in a cosine already becomes about 1.5e-8 in the angle.
TEST(JointAngle, RoundingAtAFoldedJointGivesNoNaN) {
  double a = joint_angle(0.1, 0.7, 0, 0.3, 0.7 + kPi, 0);
  EXPECT_FALSE(std::isnan(a));
  EXPECT_NEAR(a, 0, 1e-6);
}

TEST(Combine, OperationsAndTheirGuards) {
  EXPECT_EQ(combine(6, 2, kSumAdd), 8);
  EXPECT_EQ(combine(6, 2, kSumSub), 4);
  EXPECT_EQ(combine(6, 2, kSumMul), 12);
  EXPECT_EQ(combine(6, 2, kSumDiv), 3);
  EXPECT_EQ(combine(6, 0, kSumDiv), 0);  // division by 0 shows the divisor
  // The limit 1e-6 itself still counts as zero: the result is the divisor, not 6000000.
  EXPECT_EQ(combine(6, 1e-6, kSumDiv), 1e-6);
  EXPECT_EQ(combine(6, 2, kSumNone), 2);
  EXPECT_EQ(combine(6, 2, 77), 2);  // an operation from a damaged file
}

// The two quantities merge into y and x is the position number. With L1 = 8 the quotients run 4,
// 0, 2, while the second series follows L2 as 2, 0, 4.
TEST(SumCollect, PlotsTheCombinationOverThePositionAndKeepsOwnRanges) {
  Sum_Par s;
  s.n_graf = 2;
  s.graf[0] = series(0, 1, 0, 0, 2, 0);
  s.graf[0].op = kSumDiv;
  s.graf[1] = series(0, 1, 0, 0, 2, 0);  // added later: op stays 4
  VectorTable t{};
  ED_IZM u;
  SeriesState st;
  double l2[] = {2, 0, 4};
  for (int k = 0; k < 3; ++k) {
    set_par(t, 1, 8, 0);
    set_par(t, 2, l2[k], 0);
    ASSERT_TRUE(sum_collect(s, k, 10, u, t, st));
    EXPECT_EQ(s.graf[0].x_cur, k);
  }
  EXPECT_EQ(s.graf[0].y_cur, 2);  // 8 / 4
  EXPECT_EQ(s.graf[0].y_min, 0);  // 8 / 0 shows 0
  EXPECT_EQ(s.graf[0].y_max, 4);  // 8 / 2
  EXPECT_EQ(s.graf[1].y_min, 0);  // L2 unchanged
  EXPECT_EQ(s.graf[1].y_max, 4);
  EXPECT_EQ(s.graf[1].x_max, 2);
}

// Position 0 restarts the ranges here, not the first drawn position as in collect for
// dependencies. With position 0 deselected, the sum 1 + 2 = 3 only widens the recorded -50..-40 to
// -50..3.
TEST(SumCollect, WithoutPositionZeroTheRangesStartFromTheRecord) {
  Sum_Par s;
  s.graf[0] = series(0, 1, 0, 0, 2, 0);
  s.graf[0].op = kSumAdd;
  s.graf[0].y_min = -50;
  s.graf[0].y_max = -40;
  s.draw_sel = 1;
  s.pos_sel[0] = 0;
  VectorTable t{};
  set_par(t, 1, 1, 0);
  set_par(t, 2, 2, 0);
  ED_IZM u;
  SeriesState st;
  EXPECT_FALSE(sum_collect(s, 0, 10, u, t, st));
  EXPECT_TRUE(sum_collect(s, 1, 10, u, t, st));
  EXPECT_EQ(s.graf[0].y_min, -50);
  EXPECT_EQ(s.graf[0].y_max, 3);
}

TEST(AngleCollect, DegreesOverThePositionWithCommonRanges) {
  // Series 0: 90° throughout; series 1: 60°, 60°, then 30°. Series 0 is
  // widened by the range series 1 had before each position, so the last 30°
  // does not reach it; series 1's record starts at 90..90 (an earlier pass).
  Angle a;
  a.n_graf = 2;
  a.graf[0].x_vec = 1, a.graf[0].y_vec = 2;
  a.graf[1].x_vec = 1, a.graf[1].y_vec = 3;
  // At position 0 series 0 takes in this recorded range. 90..90 adds nothing to its own 90, so its
  // later minimum of 60 can come only from the angles of series 1.
  a.graf[1].y_min = a.graf[1].y_max = 90;
  VectorTable t{};
  set_par(t, 1, 3, 0);
  set_par(t, 2, 4, kPi / 2, 1.0);  // B is ignored in a planar model
  ED_IZM u;
  SeriesState st;
  // Measured against vector 1 at angle 0, directions of 120°, 120° and 150° give joint angles of
  // 60°, 60° and 30°.
  double a3[] = {2 * kPi / 3, 2 * kPi / 3, 5 * kPi / 6};
  for (int k = 0; k < 3; ++k) {
    set_par(t, 3, 2, a3[k]);
    ASSERT_TRUE(angle_collect(a, k, 0, u, t, st));
  }
  EXPECT_NEAR(a.graf[0].y_cur, 90, 1e-9);
  EXPECT_NEAR(a.graf[1].y_cur, 30, 1e-9);
  EXPECT_NEAR(a.graf[0].y_min, 60, 1e-9);
  EXPECT_NEAR(a.graf[0].y_max, 90, 1e-9);
  EXPECT_NEAR(a.graf[1].y_min, 30, 1e-9);
  EXPECT_NEAR(a.graf[1].y_max, 60, 1e-9);
  EXPECT_EQ(a.graf[0].x_max, 2);
}

// Two positions are needed, since a common scale would pull the minimum of series 0 down to π/3
// only at the second one. Here it stays at π/2.
TEST(AngleCollect, SeparateRangesInSeparateMode) {
  Angle a;
  a.n_graf = 2;
  a.scale_mode = 1;
  a.graf[0].x_vec = 1, a.graf[0].y_vec = 2;
  a.graf[1].x_vec = 1, a.graf[1].y_vec = 3;
  VectorTable t{};
  set_par(t, 1, 3, 0);
  set_par(t, 2, 4, kPi / 2);
  set_par(t, 3, 2, 2 * kPi / 3);
  ED_IZM u;
  u.u_ang = 2;  // radians
  SeriesState st;
  for (int k = 0; k < 2; ++k) angle_collect(a, k, 0, u, t, st);
  EXPECT_NEAR(a.graf[0].y_min, kPi / 2, 1e-9);
  EXPECT_NEAR(a.graf[1].y_max, kPi / 3, 1e-9);
}

// Vector 0 and vector 99 both count as absent, so the angle is 0 and neither number is an error.
TEST(AngleCollect, AbsentVectorsGiveZero) {
  Angle a;
  a.graf[0].x_vec = 0, a.graf[0].y_vec = 99;
  VectorTable t{};
  ED_IZM u;
  SeriesState st;
  angle_collect(a, 0, 0, u, t, st);
  EXPECT_EQ(a.graf[0].y_cur, 0);
}

}  // namespace
}  // namespace arkn
