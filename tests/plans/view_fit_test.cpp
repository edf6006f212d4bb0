// View matrix, fitting the view to hand-worked extents, and the fragment zoom.
#include "plans/view_fit.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace arkn {
namespace {

constexpr double kPi = std::numbers::pi;

// A viewport of 330 x 230 pixels at the screen origin: 300 x 200 inside the margins.
PLAN_POL viewport() {
  PLAN_POL p;
  p.view_x1 = 0, p.view_x2 = 330, p.view_y1 = 0, p.view_y2 = 230;
  return p;
}

void expect_matrix(const ViewMatrix& r, const ViewMatrix& want) {
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(r[i], want[i], 1e-15) << i;
}

TEST(ViewMatrix, DefaultAnglesGiveTheIdentity) {
  PLAN_POL p;
  expect_matrix(view_matrix(p.view_a, p.view_b), {1, 0, 0, 0, 1, 0, 0, 0, 1});
}

TEST(ViewMatrix, HandWorkedTurnAndOrthonormalScreenRows) {
  expect_matrix(view_matrix(kPi / 2, 0), {0, 0, -1, -1, 0, 0, 0, -1, 0});
  // The two rows that project onto the screen are a true rotation; the depth
  // row is not orthogonal to them in general.
  ViewMatrix r = view_matrix(0.7, -1.9);
  for (int i = 0; i < 2; ++i)
    for (int j = 0; j < 2; ++j) {
      double dot = r[3 * i] * r[3 * j] + r[3 * i + 1] * r[3 * j + 1] + r[3 * i + 2] * r[3 * j + 2];
      EXPECT_NEAR(dot, i == j ? 1 : 0, 1e-15);
    }
}

TEST(FitView, PlanarExtentsFillTheViewportInsideItsMargins) {
  // x 0..0.5 gives 600 px/m, y 0..0.8 gives 250: the smaller wins.
  PLAN_POL p = viewport();
  p.ext = {0, 0.5, 0, 0.8, 0, 0};
  fit_view(p, false);
  EXPECT_EQ(p.scale, 250);
  EXPECT_EQ(p.fit_scale, 250);
  EXPECT_EQ(p.auto_x, 0.25);
  EXPECT_EQ(p.centre_y, 0.4);
  EXPECT_EQ(p.screen_cx, 165);
  EXPECT_EQ(p.screen_cy, 115);
  EXPECT_EQ(p.org_x, 102.5);
  EXPECT_EQ(p.org_y, 215);
  Point2 top = project(p, false, 0, 0.8, 0);
  EXPECT_EQ(top.y, 15);  // the margin
  Point2 c = project(p, false, 0.25, 0.4, 0);
  EXPECT_EQ(c.x, 165);
  EXPECT_EQ(c.y, 115);
}

TEST(FitView, AVerticalLineTakesItsScaleFromYAlone) {
  PLAN_POL p = viewport();
  p.ext = {0.2, 0.2 + 5e-5, 0, 0.8, 0, 0};  // x span counts as 1 m: 300 px/m
  fit_view(p, false);
  EXPECT_EQ(p.scale, 250);
  PLAN_POL q = viewport();
  q.ext = {0, 0, 0, 0, 0, 0};  // a point: both spans count as 1 m
  fit_view(q, false);
  EXPECT_EQ(q.scale, 200);
}

TEST(FitView, SpatialSpansAreTheDiagonal) {
  // Diagonal of 2 x 2 x 1 is 3; a 330 x 330 viewport gives 300/3 = 100 px/m.
  PLAN_POL p = viewport();
  p.view_y2 = 330;
  p.ext = {-1, 1, 0, 2, 0, 1};
  fit_view(p, true);
  EXPECT_NEAR(p.scale, 100, 1e-12);
  EXPECT_NEAR(p.centre_z, 0.5, 1e-15);
  EXPECT_NEAR(p.org_z, 0.5, 1e-15);  // depth of the centre in the default view
  EXPECT_NEAR(p.org_x, 165, 1e-12);
  EXPECT_NEAR(p.org_y, 165 + 100, 1e-12);
  Point2 c = project(p, true, 0, 1, 0.5);
  EXPECT_NEAR(c.x, 165, 1e-12);
  EXPECT_NEAR(c.y, 165, 1e-12);
}

TEST(Unproject, InvertsTheViewMatrix) {
  ViewMatrix r = view_matrix(0.4, 1.1);
  double x = 0.3, y = -0.2, z = 0.9;
  double u = r[0] * x + r[1] * y + r[2] * z, v = r[3] * x + r[4] * y + r[5] * z,
         w = r[6] * x + r[7] * y + r[8] * z;
  Point3 p = unproject(r, true, u, v, w);
  EXPECT_NEAR(p.x, x, 1e-12);
  EXPECT_NEAR(p.y, y, 1e-12);
  EXPECT_NEAR(p.z, z, 1e-12);
  Point3 s = unproject(ViewMatrix{}, true, 1, 2, 3);  // singular
  EXPECT_EQ(s.x, 0);
  EXPECT_EQ(s.z, 0);
  Point3 planar = unproject(r, false, 1, 2, 3);
  EXPECT_EQ(planar.x, 1);
  EXPECT_EQ(planar.y, 2);
}

// The planar view of FitView.PlanarExtents... with a fragment rectangle.
PLAN_POL fitted(std::array<std::int16_t, 4> frag) {
  PLAN_POL p = viewport();
  p.ext = {0, 0.5, 0, 0.8, 0, 0};
  p.frag = frag;
  fit_view(p, false);
  return p;
}

TEST(FragmentZoom, WholeFactorAndTheFragmentCentre) {
  // 60 x 40 px: (320/60, 220/40) = (5, 5).
  FragmentZoom z = fragment_zoom(fitted({100, 50, 160, 90}));
  EXPECT_TRUE(z.changed);
  EXPECT_EQ(z.scale, 1250);
  EXPECT_NEAR(z.u, (130 - 102.5) / 250, 1e-15);
  EXPECT_NEAR(z.v, (215 - 70) / 250.0, 1e-15);
}

TEST(FragmentZoom, FactorsAreWholeAndNeverZero) {
  struct Case {
    std::array<std::int16_t, 4> frag;
    double scale;
  } cases[] = {
      {{0, 0, 170, 20}, 250},      // wider than half the viewport: 320/170 = 1
      {{0, 0, 100, 50}, 750},      // 320/100 = 3, 220/50 = 4
      {{160, 90, 100, 50}, 1250},  // corners given the other way round
      {{0, 0, 400, 30}, 250},      // wider than the viewport: factor 0 keeps the scale
  };
  for (const Case& c : cases) EXPECT_EQ(fragment_zoom(fitted(c.frag)).scale, c.scale) << c.frag[2];
  EXPECT_FALSE(fragment_zoom(fitted({50, 10, 50, 90})).changed);
}

TEST(FitView, FragmentModeCentresTheFragment) {
  PLAN_POL p = fitted({100, 50, 160, 90});
  p.zoom_mode = 1;
  fit_view(p, false);
  EXPECT_EQ(p.scale, 1250);
  EXPECT_EQ(p.fit_scale, 250);
  Point2 c = project(p, false, p.centre_x, p.centre_y, 0);
  EXPECT_NEAR(c.x, 165, 1e-9);
  EXPECT_NEAR(c.y, 115, 1e-9);
  EXPECT_NEAR(p.centre_x, 0.11, 1e-12);
  EXPECT_NEAR(p.centre_y, 0.58, 1e-12);
  p.frag = {10, 10, 10, 40};  // an empty fragment leaves the fitted view
  fit_view(p, false);
  EXPECT_EQ(p.scale, 250);
}

}  // namespace
}  // namespace arkn
