// Extents over the calculation cycle and the view fitted to them.
#include "plans/plan_extents.h"

#include <gtest/gtest.h>

#include <cmath>

#include "plan_models.h"
#include "plans/plan_points.h"

namespace arkn {
namespace {

TEST(PlanExtents, CoverTheDrawnPositionsFromTheOriginAndFitTheView) {
  auto m = test::two_contours();
  m->n_pos = 5;
  m->cur_pos = 3;
  PLAN_POL& p = m->plan_pol;
  p.view_x1 = 0, p.view_x2 = 330, p.view_y1 = 0, p.view_y2 = 230;
  p.ext = {-9, 9, -9, 9, -9, 9};
  plan_extents(*m);
  EXPECT_EQ(m->cur_pos, 3);
  EXPECT_NEAR(p.ext[0], 0, 1e-12);
  EXPECT_NEAR(p.ext[1], 0.5, 1e-12);
  EXPECT_NEAR(p.ext[2], 0, 1e-12);
  EXPECT_NEAR(p.ext[3], 0.7, 1e-12);
  EXPECT_NEAR(p.scale, 200 / 0.7, 1e-9);  // 300/0.5 across, 200/0.7 up
  EXPECT_NEAR(p.centre_y, 0.35, 1e-12);
}

TEST(PlanExtents, NoSelectedPositionLeavesOnlyTheOrigin) {
  auto m = test::two_contours();
  m->n_pos = 3;
  PLAN_POL& p = m->plan_pol;
  p.view_x1 = 0, p.view_x2 = 330, p.view_y1 = 0, p.view_y2 = 230;
  p.pos_mode = 1;
  p.pos_sel.fill(0);
  plan_extents(*m);
  EXPECT_EQ(p.ext, (Extents{0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(p.scale, 200);  // both spans count as 1 m
}

TEST(PlanExtents, ADrivenCrankSliderOverItsPositions) {
  auto m = test::crank_slider();
  m->cur_pos = 1;
  PLAN_POL& p = m->plan_pol;
  p.view_x1 = 0, p.view_x2 = 330, p.view_y1 = 0, p.view_y2 = 230;
  plan_extents(*m);
  EXPECT_NEAR(p.ext[0], -0.1, 1e-9);  // crank end at half a turn
  EXPECT_NEAR(p.ext[1], 0.5, 1e-9);   // slider end at the dead centre
  EXPECT_NEAR(p.ext[2], -0.1, 1e-9);
  EXPECT_NEAR(p.ext[3], 0.1, 1e-9);
  EXPECT_NEAR(p.scale, 300 / 0.6, 1e-6);  // 300/0.6 across, 200/0.2 up
  EXPECT_EQ(m->cur_pos, 1);
  EXPECT_NEAR(m->vectors[3].par[0], std::sqrt(0.15), 1e-9);  // position 1 solved again
}

}  // namespace
}  // namespace arkn
