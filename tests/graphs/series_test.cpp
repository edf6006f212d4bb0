// Points of the series, their ranges over a pass, the merging into series 0
// and the dependent scale.
#include "graphs/series.h"

#include <gtest/gtest.h>

#include "fixture.h"

namespace arkn {
namespace {

using test::kPi;
using test::series;
using test::set_par;

TEST(TakePoint, ConvertsEachAxisToItsDisplayUnit) {
  VectorTable t{};
  set_par(t, 2, 0.25, kPi / 2);
  t[3].vel = {1.5, 2.0, 0};
  t[3].acc = {0, 0, 0.5};
  ED_IZM u;
  u.u_len = 0;   // mm
  u.u_lvel = 1;  // cm/s
  u.u_avel = 0;  // degrees/s
  struct Case {
    Graf g;
    double x, y;
  } cases[] = {
      {series(0, 2, 0, 0, 2, 1), 250, 90},               // L in mm, A in degrees
      {series(-1, 9, 9, 3, 2, 1), 7, 90},                // position number; type 3 is a position
      {series(1, 3, 0, 1, 3, 1), 150, 2.0 * 180 / kPi},  // V in cm/s, Q in degrees/s
      {series(2, 3, 2, 0, 51, 0), 0.5, 0},  // second derivative of B in rad/s²; vector 51 absent
      {series(0, 0, 0, 0, 2, 3), 0, 0},     // work vector 0 and index 3 are absent
      {series(4, 2, 0, -2, 2, 0), 0, 0},    // unknown types
  };
  for (const Case& c : cases) {
    Graf g = c.g;
    take_point(g, 7, u, t);
    EXPECT_NEAR(g.x_cur, c.x, 1e-9) << g.x_type << " " << g.x_vec;
    EXPECT_NEAR(g.y_cur, c.y, 1e-9) << g.y_type << " " << g.y_vec;
  }
}

// Runs collect over positions 0..n-1, vector 1 having length 10 + k at position k.
void run_pass(ZAV& z, int n, SeriesState& st, double total_time = 10) {
  VectorTable t{};
  ED_IZM u;
  for (int k = 0; k < n; ++k) {
    set_par(t, 1, 10 + k, 0);
    set_par(t, 2, 5 - 2 * k, 0);
    collect(z, k, total_time, u, t, st);
  }
}

TEST(Collect, PositionNumberSpansThePassWhenAllAreDrawn) {
  ZAV z;
  z.graf[0] = series(-1, 1, 0, 0, 1, 0);
  SeriesState st;
  run_pass(z, 12, st);
  EXPECT_EQ(z.graf[0].x_min, 0);
  EXPECT_EQ(z.graf[0].x_max, 11);
  EXPECT_EQ(z.graf[0].y_min, 10);
  EXPECT_EQ(z.graf[0].y_max, 21);
  EXPECT_EQ(st.drawn, 12);
}

TEST(Collect, SelectedPositionsOnlyMakeTheRanges) {
  ZAV z;
  z.graf[0] = series(-1, 1, 0, 0, 1, 0);
  z.graf[0].x_min = -100;  // left from an earlier pass: the first drawn position restarts it
  z.draw_sel = 1;
  z.pos_sel.fill(0);
  z.pos_sel[3] = z.pos_sel[5] = z.pos_sel[6] = 1;
  SeriesState st;
  VectorTable t{};
  ED_IZM u;
  bool drawn[8];
  for (int k = 0; k < 8; ++k) {
    set_par(t, 1, 10 + k, 0);
    drawn[k] = collect(z, k, 10, u, t, st);
  }
  EXPECT_FALSE(drawn[0] || drawn[4] || drawn[7]);
  EXPECT_TRUE(drawn[3] && drawn[5] && drawn[6]);
  EXPECT_EQ(st.drawn, 3);
  EXPECT_EQ(z.graf[0].x_min, 3);
  EXPECT_EQ(z.graf[0].x_max, 6);
  EXPECT_EQ(z.graf[0].y_min, 13);
  EXPECT_EQ(z.graf[0].y_max, 16);
}

TEST(Collect, NoSelectedPositionLeavesTheRangesAlone) {
  ZAV z;
  z.graf[0].y_max = 42;
  z.draw_sel = 1;
  z.pos_sel.fill(0);
  SeriesState st;
  run_pass(z, 5, st);
  EXPECT_EQ(st.drawn, 0);
  EXPECT_EQ(z.graf[0].y_max, 42);
}

TEST(Collect, CommonScaleMergesRangesIntoSeriesZero) {
  // Series 0: L1 = 10..13 over N; series 1: L2 = 5, 3, 1, -1 over N.
  ZAV z;
  z.n_graf = 2;
  z.graf[0] = series(-1, 1, 0, 0, 1, 0);
  z.graf[1] = series(-1, 1, 0, 0, 2, 0);
  SeriesState st;
  run_pass(z, 4, st);
  for (const Graf& g : {z.graf[0], z.graf[1]}) {
    EXPECT_EQ(g.y_min, -1);
    EXPECT_EQ(g.y_max, 13);
    EXPECT_EQ(g.x_max, 3);
  }
}

TEST(Collect, LaterSeriesTakeTheUnionReachedWhenTheyAreMerged) {
  // Series 2 is merged after series 1 but series 1 never sees series 2's range.
  ZAV z;
  z.n_graf = 3;
  z.graf[0] = series(-1, 1, 0, 0, 1, 0);  // 10..11
  z.graf[1] = series(-1, 1, 0, 0, 1, 0);  // 10..11
  z.graf[2] = series(-1, 1, 0, 0, 2, 0);  // 5, 3
  SeriesState st;
  run_pass(z, 2, st);
  EXPECT_EQ(z.graf[0].y_min, 3);
  EXPECT_EQ(z.graf[2].y_min, 3);
  EXPECT_EQ(z.graf[1].y_min, 5);  // took series 0's range before series 2 met 3
  EXPECT_EQ(z.graf[1].y_max, 11);
}

TEST(Collect, SeparateScaleKeepsEachRange) {
  ZAV z;
  z.n_graf = 2;
  z.scale_mode = 1;
  z.graf[0] = series(-1, 1, 0, 0, 1, 0);
  z.graf[1] = series(-1, 1, 0, 0, 2, 0);
  SeriesState st;
  run_pass(z, 4, st);
  EXPECT_EQ(z.graf[0].y_min, 10);
  EXPECT_EQ(z.graf[1].y_max, 5);
}

TEST(Collect, DependentScaleDividesDerivativesOfTheFirstQuantity) {
  // Series 0 shows L of vector 1 over N; series 1 its velocity, series 2 its
  // acceleration, series 3 the acceleration of another vector. T = 10.
  ZAV z;
  z.n_graf = 4;
  z.scale_mode = 2;
  z.graf[0] = series(-1, 1, 0, 0, 1, 0);
  z.graf[1] = series(-1, 1, 0, 1, 1, 0);
  z.graf[2] = series(-1, 1, 0, 2, 1, 0);
  z.graf[3] = series(-1, 1, 0, 2, 2, 0);
  VectorTable t{};
  t[1].vel[0] = 30;
  t[1].acc[0] = 500;
  t[2].acc[0] = 7;
  ED_IZM u;
  SeriesState st;
  for (int k = 0; k < 2; ++k) collect(z, k, 10, u, t, st);
  EXPECT_DOUBLE_EQ(st.dep_scale[1], 10);
  EXPECT_DOUBLE_EQ(st.dep_scale[2], 100);
  EXPECT_DOUBLE_EQ(z.graf[1].y_cur, 3);
  EXPECT_DOUBLE_EQ(z.graf[2].y_cur, 5);
  EXPECT_DOUBLE_EQ(z.graf[3].y_cur, 7);
  EXPECT_DOUBLE_EQ(z.graf[0].x_cur, 1);  // the position number itself is never divided
}

TEST(Collect, DependentScaleNeedsATotalTime) {
  ZAV z;
  z.n_graf = 2;
  z.scale_mode = 2;
  z.graf[1] = series(1, 1, 0, 1, 1, 0);
  VectorTable t{};
  t[1].vel[0] = 30;
  ED_IZM u;
  SeriesState st;
  collect(z, 0, 0.0, u, t, st);  // scale 1 * 0: below 1e-6, no division
  EXPECT_DOUBLE_EQ(z.graf[1].y_cur, 30);
}

TEST(Collect, TwoStatesDoNotDisturbEachOther) {
  ZAV a, b;
  a.draw_sel = 1;
  a.pos_sel.fill(0);
  a.pos_sel[1] = 1;
  SeriesState sa, sb;
  VectorTable t{};
  ED_IZM u;
  collect(a, 0, 10, u, t, sa);
  collect(b, 0, 10, u, t, sb);
  collect(a, 1, 10, u, t, sa);
  collect(b, 1, 10, u, t, sb);
  EXPECT_EQ(sa.drawn, 1);
  EXPECT_EQ(sb.drawn, 2);
}

}  // namespace
}  // namespace arkn
