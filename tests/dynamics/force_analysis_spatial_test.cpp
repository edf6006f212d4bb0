// The joint reactions of spatial mechanisms against virtual work, against the
// planar analysis of the same mechanism and against statics.
#include <gtest/gtest.h>

#include <cmath>

#include "../kinematics/mechanisms.h"
#include "force_fixtures.h"
#include "dynamics/force_analysis.h"
#include "dynamics/reduced_loads.h"
#include "kinematics/calc_driver.h"
#include "model/model_ops.h"

namespace arkn {
namespace {

using Vec3 = std::array<double, 3>;

// The direction (A, B) in the convention of the vectors.
Vec3 direction(double a, double b) {
  return {std::cos(a) * std::cos(b), std::sin(a), std::cos(a) * std::sin(b)};
}

// The reaction of row [c][j] as a vector: magnitude times the direction of its angles.
Vec3 reaction(const Dinam& d, int c, int j) {
  const Vec3 e = direction(d.reac_a[c][j], d.reac_b[c][j]);
  const double f = d.reac_joint[c][j];
  return {f * e[0], f * e[1], f * e[2]};
}

// Masses off the vectors' lines, a force in space off its vector's line.
constexpr test::LoadPlace kInSpace{.da = {0.1, -0.3}, .db = {0.2, 0.5}, .force_vec = 2, .dir_b = -0.7,
                                   .ar = 0.2, .br = 0.4};

// The driving moment of the spatial force analysis is the balancing moment
// found by virtual work at every position of every spatial mechanism.
TEST(SpatialForces, DrivingMomentIsTheBalancingMoment) {
  for (auto build : {test::spatial_strut, test::rssr, test::spatial_slider}) {
    auto m = build();
    test::load_vectors(*m, kInSpace);
    test::expect_drive_balances(*m, [&](int) {
      for (int j = 0; j < vec_count(m->conturs[0]); ++j) EXPECT_TRUE(std::isfinite(m->dinam.reac_b[0][j]));
    });
  }
}

// A spatial mechanism whose crank follows a driving gear (vector 5, in no
// contour) by an "i=" ratio of 2: the driving moment on the gear is the
// balancing moment of the gear's rotation.
TEST(SpatialForces, GearDrivenCrankBalancesByVirtualWork) {
  for (auto build : {test::spatial_slider, test::rssr}) {
    auto m = build();
    m->args[0].vec = 5;
    test::link(*m, 1, kParA, 5, kParA, kLinkRatio, 2.0);
    test::load_vectors(*m, kInSpace, 5);
    test::expect_drive_balances(*m);
  }
}

// A planar mechanism entered as a spatial one, in the plane B = 0 and turned
// about Y into the plane B = 0.7, gives the planar reactions turned with it
// (the rigid coupler triangle too, its angle link read as a tie); a mass off
// the plane makes them not determined: the bearings share the load across
// the plane.
TEST(SpatialForces, PlanarMechanismInSpaceGivesThePlanarReactions) {
  for (auto build : {test::crank_slider, test::four_bar, test::six_bar, test::coupler_triangle}) {
    for (double b0 : {0.0, 0.7}) {
      auto m = build();
      test::load_vectors(*m, {.da = {0, -0.3}});
      ForceAnalysis planar, spatial, off_plane;
      for (int pos = 0; pos < m->n_pos; pos += 7) {
        m->cur_pos = static_cast<std::int16_t>(pos);
        solve_position(*m);
        analyse_forces(*m, pos, planar);
        ASSERT_TRUE(planar.determined);
        auto s = std::make_unique<MODEL>(*m);
        s->space_mode = 1;
        s->dinam.forces[0].dir_b = b0;
        for (Vector& v : s->vectors) v.par[kParB] = b0;
        analyse_forces(*s, pos, spatial);
        ASSERT_TRUE(spatial.determined) << pos;
        EXPECT_NEAR(spatial.drive[0], planar.drive[0], 1e-9 * std::max(1.0, std::abs(planar.drive[0])));
        for (int k = 0; k < m->n_contur; ++k)
          for (int j = 0; j <= m->conturs[k].n_vec; ++j) {
            const Dinam &p = m->dinam, &q = s->dinam;
            const double scale = 1e-9 * std::max(1.0, p.reac_joint[k][j]);
            const double c = std::cos(p.reac_a[k][j]) * p.reac_joint[k][j];
            const Vec3 want{c * std::cos(b0), std::sin(p.reac_a[k][j]) * p.reac_joint[k][j], c * std::sin(b0)};
            const Vec3 got = reaction(q, k, j);
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], scale) << pos << " " << k << " " << j;
            EXPECT_NEAR(q.reac_rod[k][j], p.reac_rod[k][j], scale);
          }
        s->vectors[2].mass.db[1] = 0.2;
        analyse_forces(*s, pos, off_plane);
        EXPECT_TRUE(off_plane.readable);
        EXPECT_FALSE(off_plane.determined);
        EXPECT_TRUE(std::isnan(s->dinam.reac_joint[0][1]));
      }
    }
  }
}

Vec3 plus(const Vec3& a, const Vec3& b) { return {a[0] + b[0], a[1] + b[1], a[2] + b[2]}; }
Vec3 times(double s, const Vec3& a) { return {s * a[0], s * a[1], s * a[2]}; }
Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The RSSR standing still under the weights of its coupler and rocker and a
// force on the coupler: the table's forces hold every body in equilibrium, the
// coupler between its two ball joints in force and moment, the crank by the
// driving moment about Z and the rocker about Y.
TEST(SpatialForces, StandingRssrIsInEquilibrium) {
  auto m = test::rssr();
  const double m2 = 2.0, d2 = 0.1, m3 = 1.5, d3 = 0.12, lr = 0.2, fv = 50;
  m->vectors[2].mass.m[0] = m2;
  m->vectors[2].mass.dl[0] = d2;
  m->vectors[3].mass.m[0] = m3;
  m->vectors[3].mass.dl[0] = d3;
  Dinam& d = m->dinam;
  d.n_force = 1;
  Force& f = d.forces[0];
  f.app_vec = 2;
  f.Lr = lr;
  f.dir_a = 0.4;
  f.dir_b = 1.1;
  f.value[0] = f.value[71] = fv;
  complete_args(*m);
  ForceAnalysis fa;
  for (int pos = 0; pos < m->n_pos; pos += 5) {
    m->cur_pos = static_cast<std::int16_t>(pos);
    solve_position(*m);
    for (Vector& v : m->vectors) v.vel = v.acc = {0, 0, 0};
    analyse_forces(*m, pos, fa);
    ASSERT_TRUE(fa.determined) << pos;
    const Vec3 e2 = direction(m->vectors[2].par[kParA], m->vectors[2].par[kParB]);
    const Vec3 e3 = direction(m->vectors[3].par[kParA], m->vectors[3].par[kParB]);
    const double l1 = m->vectors[1].par[kParL], a1 = m->vectors[1].par[kParA];
    const double l2 = m->vectors[2].par[kParL], l3 = m->vectors[3].par[kParL];
    const Vec3 load = times(fv, direction(0.4, 1.1));
    const Vec3 w2{0, -m2 * kGravity, 0}, w3{0, -m3 * kGravity, 0};
    const Vec3 r0 = reaction(d, 0, 0), r1 = reaction(d, 0, 1), r2 = reaction(d, 0, 2),
               r3 = reaction(d, 0, 3);
    // Coupler about its ball joint P with the crank.
    const Vec3 sum2 = plus(plus(r1, times(-1, r2)), plus(w2, load));
    const Vec3 mom2 = plus(plus(cross(times(d2, e2), w2), cross(times(lr, e2), load)),
                           cross(times(l2, e2), times(-1, r2)));
    const Vec3 sum3 = plus(plus(r2, times(-1, r3)), w3);
    const Vec3 mom3 = plus(cross(times(-l3, e3), r2), cross(times(d3 - l3, e3), w3));  // about Q
    const Vec3 sum1 = plus(r0, times(-1, r1));
    const Vec3 crank_end{l1 * std::cos(a1), l1 * std::sin(a1), 0};
    const double scale = 1e-9 * (fv + 50);
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(sum1[i], 0, scale) << pos;
      EXPECT_NEAR(sum2[i], 0, scale) << pos;
      EXPECT_NEAR(mom2[i], 0, scale) << pos;
      EXPECT_NEAR(sum3[i], 0, scale) << pos;
    }
    EXPECT_NEAR(mom3[1], 0, scale) << pos;
    EXPECT_NEAR(fa.drive[0] + cross(crank_end, times(-1, r1))[2], 0, scale) << pos;
  }
}

}  // namespace
}  // namespace arkn
