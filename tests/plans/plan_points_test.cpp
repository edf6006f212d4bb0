// End points of a hand-worked model and its extents.
#include "plans/plan_points.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "plan_models.h"

namespace arkn {
namespace {

using test::two_contours;

constexpr double kPi = std::numbers::pi;

void expect_point(const PlanPoints& p, int v, double x, double y) {
  EXPECT_NEAR(p.x[v], x, 1e-12) << v;
  EXPECT_NEAR(p.y[v], y, 1e-12) << v;
}

TEST(PlanPoints, HandWorkedPlanarModel) {
  auto m = two_contours();
  Extents ext{};
  PlanPoints p = plan_points(*m, &ext);
  expect_point(p, 1, 0.4, 0);
  expect_point(p, 2, 0.4, 0.4);
  expect_point(p, 3, 0.1, 0);
  expect_point(p, 4, 0.5, 0.6);
  expect_point(p, 5, 0.0, 0.7);  // continues from the end of the gap
  EXPECT_TRUE(p.has_gap[1]);
  EXPECT_FALSE(p.has_gap[0]);
  EXPECT_NEAR(p.gap[1].y, 0.7, 1e-12);
  EXPECT_NEAR(ext[0], 0, 1e-12);
  EXPECT_NEAR(ext[1], 0.5, 1e-12);
  EXPECT_NEAR(ext[2], 0, 1e-12);
  EXPECT_NEAR(ext[3], 0.7, 1e-12);
}

TEST(PlanPoints, AStartVectorSolvedLaterIsStillAtTheOrigin) {
  auto m = two_contours();
  m->contur_order[0] = 1;
  m->contur_order[1] = 0;
  PlanPoints p = plan_points(*m, nullptr);
  expect_point(p, 4, 0.1, 0.2);
  expect_point(p, 2, 0.4, 0.4);
}

TEST(PlanPoints, SpatialVectorsRiseByAAndTurnByB) {
  auto m = two_contours();
  m->space_mode = 1;
  m->n_contur = 1;
  CONTUR& c = m->conturs[0];
  c.n_vec = 2;
  c.xo = 0, c.zo = 0.5;
  m->vectors[1].par = {2, kPi / 6, kPi / 2};  // up 1, then sqrt(3) along z
  m->vectors[2].par = {1, 0, kPi};            // 1 back along -x
  Extents ext{};
  PlanPoints p = plan_points(*m, &ext);
  EXPECT_NEAR(p.x[1], 0, 1e-12);
  EXPECT_NEAR(p.y[1], 1, 1e-12);
  EXPECT_NEAR(p.z[1], 0.5 + std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(p.x[2], -1, 1e-12);
  EXPECT_NEAR(p.z[2], 0.5 + std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(ext[0], -1, 1e-12);
  EXPECT_NEAR(ext[5], 0.5 + std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(ext[4], 0, 1e-12);  // the start point is no end point
}

TEST(PlanPoints, DamagedNumbersCountAsAbsent) {
  auto m = two_contours();
  m->n_contur = 9;  // clamped to 6; the order names no contour after the second
  m->contur_order = {0, 1, 17, -1, 6, 17};
  m->conturs[0].vec[1] = 77;     // no such vector: the chain goes on from vector 1
  m->conturs[1].start_vec = -4;  // from the origin
  m->conturs[1].n_vec = 40;      // clamped to the 10 entries of the list
  for (int i = 2; i < kMaxContVec; ++i) m->conturs[1].vec[i] = static_cast<std::int16_t>(-i);
  PlanPoints p = plan_points(*m, nullptr);
  expect_point(p, 3, 0.4 + 0.5 * std::cos(kPi + std::atan2(0.4, 0.3)),
               0.5 * std::sin(kPi + std::atan2(0.4, 0.3)));
  expect_point(p, 4, 0.1, 0.2);
}

TEST(PlanPoints, ContourStartIsOffsetFromItsStartVector) {
  auto m = two_contours();
  PlanPoints p = plan_points(*m, nullptr);
  Point3 s = contour_start(m->conturs[1], p);
  EXPECT_NEAR(s.x, 0.5, 1e-12);
  EXPECT_NEAR(s.y, 0.4, 1e-12);
}

TEST(Extents, RestartAtTheOriginAndFollowTheSelectedPositions) {
  auto m = two_contours();
  m->plan_pol.ext = {5, 6, 5, 6, 5, 6};
  m->plan_pol.pos_mode = 1;
  m->plan_pol.pos_sel.fill(0);
  extents_at(*m, 0);  // not selected: only the restart
  EXPECT_EQ(m->plan_pol.ext, (Extents{0, 0, 0, 0, 0, 0}));
  m->plan_pol.pos_sel[1] = 1;
  extents_at(*m, 1);
  EXPECT_NEAR(m->plan_pol.ext[3], 0.7, 1e-12);
}

TEST(EndPoint, WidensUnlessSkipped) {
  Extents ext{};
  Point2 p = end_point(true, 1, 1, 2, kPi, ext);
  EXPECT_NEAR(p.x, -1, 1e-12);
  EXPECT_EQ(ext[0], 0);
  end_point(false, 1, 1, 2, kPi, ext);
  EXPECT_NEAR(ext[0], -1, 1e-12);
  EXPECT_NEAR(ext[3], 1, 1e-12);
}

}  // namespace
}  // namespace arkn
