// Grid steps, fitting a series into its panel, grid lines, steps and legends.
#include "graphs/frame_fit.h"

#include <gtest/gtest.h>

#include <limits>

#include "fixture.h"

namespace arkn {
namespace {

using test::series;

TEST(Nice, GridSteps) {
  struct Case {
    double r, step;
  } cases[] = {
      {35, 10},   {100, 20},   {150, 100}, {5, 1},         {1, 1},     {0.5, 0.1}, {10, 2},
      {999, 100}, {1000, 200}, {0.3, 0.1}, {0.025, 0.003}, {1e-7, -1}, {0, -1},    {-3, -1},
  };
  for (const Case& c : cases) EXPECT_NEAR(nice(c.r), c.step, 1e-12) << c.r;
  EXPECT_EQ(nice(std::numeric_limits<double>::quiet_NaN()), -1);
  EXPECT_EQ(nice(std::numeric_limits<double>::infinity()), -1);
}

// A 280 x 237 panel at the screen origin with one series.
ZAV panel(double x_min, double x_max, double y_min, double y_max) {
  ZAV z;
  z.box = {0, 280, 0, 237};
  Graf& g = z.graf[0];
  g.x_min = x_min, g.x_max = x_max, g.y_min = y_min, g.y_max = y_max;
  return z;
}

TEST(FitSeries, HandWorkedPanel) {
  // X 0..10 over 280-80 = 200 px: kx 20; Y -5..15 over 237-27-10 = 200 px: ky 10.
  ZAV z = panel(0, 10, -5, 15);
  SeriesFrame f = fit_series(z, 0);
  const Graf& g = z.graf[0];
  EXPECT_EQ(g.kx, 20);
  EXPECT_EQ(g.ky, 10);
  EXPECT_EQ(f.xl, 56);
  EXPECT_EQ(f.xr, 256);
  EXPECT_EQ(f.yb, 222);  // 237 - (237 - 10 - 200 - 27)/2 - 15
  EXPECT_EQ(f.yt, 22);
  EXPECT_EQ(g.x0, 56);  // X starts at 0: origin at the left end
  EXPECT_EQ(g.x_shift, 0);
  EXPECT_EQ(g.y0, 172);  // Y crosses 0: origin 15 units below the top
  EXPECT_EQ(g.y_shift, 0);
  EXPECT_EQ(f.zx, 56);
  EXPECT_EQ(f.zy, 172);
  EXPECT_EQ(f.legend_y, 6);
  EXPECT_EQ(screen_point(g, 10, 15), (std::array<int, 2>{256, 22}));
  EXPECT_EQ(screen_point(g, 0, -5), (std::array<int, 2>{56, 222}));
}

TEST(FitSeries, OriginsForRangesOnEitherSideOfZero) {
  struct Case {
    double x_min, x_max, y_min, y_max;
    double x0, x_shift, y0, y_shift;
  } cases[] = {
      {2, 12, 5, 25, 56, -2, 222, -5},    // both positive: near ends, shifted
      {-12, -2, -25, -5, 256, 2, 22, 5},  // both negative: far ends
      {-4, 6, -5, 15, 136, 0, 172, 0},    // across 0: the origin is at 0
  };
  for (const Case& c : cases) {
    ZAV z = panel(c.x_min, c.x_max, c.y_min, c.y_max);
    fit_series(z, 0);
    const Graf& g = z.graf[0];
    EXPECT_EQ(g.x0, c.x0) << c.x_min;
    EXPECT_EQ(g.x_shift, c.x_shift) << c.x_min;
    EXPECT_EQ(g.y0, c.y0) << c.y_min;
    EXPECT_EQ(g.y_shift, c.y_shift) << c.y_min;
    // The ends of the ranges land on the ends of the axes.
    auto lo = screen_point(g, c.x_min, c.y_min), hi = screen_point(g, c.x_max, c.y_max);
    EXPECT_EQ(lo, (std::array<int, 2>{56, 222}));
    EXPECT_EQ(hi, (std::array<int, 2>{256, 22}));
  }
}

TEST(FitSeries, ConstantQuantitiesAreDrawnAtOnePixelPerUnit) {
  ZAV z = panel(5, 5, 1000, 1000.001);  // empty X range; Y range below 1e-5 of its size
  fit_series(z, 0);
  EXPECT_EQ(z.graf[0].kx, 1);
  EXPECT_EQ(z.graf[0].ky, 1);
}

TEST(FitSeries, EqualScalesTakeTheSmallerAndCentreTheAxis) {
  ZAV z = panel(0, 10, -5, 15);
  z.equal_xy = 1;
  SeriesFrame f = fit_series(z, 0);
  EXPECT_EQ(z.graf[0].kx, 10);
  EXPECT_EQ(z.graf[0].ky, 10);
  EXPECT_EQ(f.xl, 106);  // (200 - 100)/2 + 56
  EXPECT_EQ(f.xr, 206);
}

TEST(FitSeries, MoreSeriesLeaveLessHeight) {
  ZAV z = panel(0, 10, 0, 20);
  z.n_graf = 3;
  z.graf[2] = z.graf[0];
  auto frames = fit_frame(z);
  EXPECT_EQ(z.graf[2].ky, 9);  // (237 - 27 - 30) / 20
  EXPECT_EQ(frames[2].legend_y, 24);
  EXPECT_EQ(frames[3].xl, 0);  // not in use
}

TEST(FitSeries, HugeValuesStayOnTheScreenRange) {
  ZAV z = panel(1e12 - 1e6, 1e12, 0, 1);
  SeriesFrame f = fit_series(z, 0);  // kx 1 for a range small against its size
  EXPECT_EQ(z.graf[0].kx, 1);
  EXPECT_LE(f.xr, 32767);
}

TEST(Grid, LinesAtRoundValuesInsideTheAxes) {
  ZAV z = panel(0, 10, -5, 15);
  SeriesFrame f = fit_series(z, 0);
  // X step nice(10) = 2 at 40 px; the line at 10 would sit on the axis end.
  auto gx = grid_x(z.graf[0], f);
  ASSERT_EQ(gx.size(), 4u);
  EXPECT_EQ(gx[0].at, 96);
  EXPECT_EQ(gx[3].at, 216);
  EXPECT_DOUBLE_EQ(gx[3].value, 8);
  // Y step nice(20) = 10 at 100 px: 10 above 0; -10 would be below the axis.
  auto gy = grid_y(z.graf[0], f);
  ASSERT_EQ(gy.size(), 1u);
  EXPECT_EQ(gy[0].at, 72);
  EXPECT_DOUBLE_EQ(gy[0].value, 10);
}

TEST(Grid, NegativeSideOfZero) {
  ZAV z = panel(-4, 6, 0, 1);
  SeriesFrame f = fit_series(z, 0);  // kx 20, zero at 136; step nice(10) = 2 at 40 px
  auto gx = grid_x(z.graf[0], f);
  ASSERT_EQ(gx.size(), 3u);  // 2 and 4 right of 0; -2 left (-4 is the axis end)
  EXPECT_EQ(gx[2].at, 96);
  EXPECT_DOUBLE_EQ(gx[2].value, -2);
}

TEST(Grid, APanelTooNarrowForItsMarginEndsTheSearch) {
  ZAV z = panel(0, 10, 0, 1);
  z.box[1] = 40;  // kx becomes negative: the left-hand lines never reach the axis end
  SeriesFrame f = fit_series(z, 0);
  EXPECT_TRUE(grid_x(z.graf[0], f).empty());
}

TEST(Step, ShortStepsAndTheFirstPointAreNotDrawn) {
  ZAV z = panel(0, 10, -5, 15);
  fit_series(z, 0);
  Graf& g = z.graf[0];
  g.x_cur = 1, g.y_cur = 1;             // (76, 162)
  EXPECT_FALSE(take_step(g, 0).drawn);  // first drawn position: only sets the previous point
  g.x_cur = 1.0625, g.y_cur = 1.0625;   // (77, 161): 1 px each way
  EXPECT_FALSE(take_step(g, 1).drawn);
  g.x_cur = 1.125;  // (78, 161): 2 px from the first point, 1 from the last
  EXPECT_FALSE(take_step(g, 2).drawn);
  g.x_cur = 2;  // (96, 161)
  Step s = take_step(g, 3);
  EXPECT_TRUE(s.drawn);
  EXPECT_EQ(s.x1, 78);  // from the point taken last
  EXPECT_EQ(s.y1, 161);
  EXPECT_EQ(s.x2, 96);
  EXPECT_EQ(g.x_prev, 2);
}

TEST(Legend, CodesVectorsAndOperation) {
  ZAV z;
  Graf g = series(0, 1, 0, 0, 2, 1);
  g.op = 0;
  EXPECT_EQ(legend_text(z, g, 0), "L 1   + A 2  ");
  g.op = 4;
  g.x_type = -1;
  EXPECT_EQ(legend_text(z, g, 0), "N  A 2  ");
  Graf h = series(1, 12, 1, -1, 3, 0);
  EXPECT_EQ(legend_text(z, h, 1), "Qa12  N  ");  // spatial code of Q of A
  h.x_type = -1;
  EXPECT_EQ(legend_text(z, h, 0), "N   N ");
}

}  // namespace
}  // namespace arkn
