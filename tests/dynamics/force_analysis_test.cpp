// The joint reactions of the force analysis against virtual work, closed-form
// forces and statics.
#include "dynamics/force_analysis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../kinematics/mechanisms.h"
#include "dyn_fixtures.h"
#include "force_fixtures.h"
#include "dynamics/dinam_ops.h"
#include "dynamics/reduced_loads.h"
#include "kinematics/calc_driver.h"
#include "model/cp866.h"
#include "model/model_ops.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The driving moment of the force analysis is the balancing moment found by
// virtual work, at every position: two methods, one number.
TEST(ForceAnalysis, DrivingMomentIsTheBalancingMoment) {
  for (auto build : {test::crank_slider, test::four_bar, test::six_bar, test::coupler_triangle,
                     test::geared_slider}) {
    auto m = build();
    const CONTUR& c = m->conturs[0];
    test::load_vectors(*m, {.force_vec = c.vec[c.n_vec - 2]});
    test::expect_drive_balances(*m, [&](int) {
      if (m->n_contur == 2) {
        // The six-bar's second contour starts at the end of the coupler: its
        // joint 0 is the coupler–rocker pin, joint 2 of the first contour.
        const Dinam& d = m->dinam;
        EXPECT_EQ(d.reac_joint[1][0], d.reac_joint[0][2]);
        EXPECT_EQ(d.reac_a[1][0], d.reac_a[0][2]);
        EXPECT_GT(d.reac_joint[1][0], 0);
      }
    });
  }
}

// A crank-slider whose slider drives, through a link by a rule, the crank of
// a second crank-slider (a rack and pinion, a cam law): the link passes a
// force along the first slider and a couple on the second crank, and the
// driving moment still equals the balancing moment at every position.
TEST(ForceAnalysis, LinkByARuleCarriesItsLoad) {
  struct Case {
    int op;
    double k;
  };
  for (const Case& c : {Case{kLinkMul, 4.0}, Case{kLinkPow, 1.5}, Case{kLinkDiv, 0.25}}) {
    auto m = test::crank_slider();
    m->n_contur = 2;
    m->contur_order[1] = 1;
    CONTUR& k = m->conturs[1];
    k = m->conturs[0];
    k.vec = {4, 5, 6};
    k.unk_vec = {6, 5, 0};
    test::set_vec(m->vectors[4], 0.05, 0);
    test::set_vec(m->vectors[5], 0.2, 0);
    test::set_vec(m->vectors[6], 0.25, kPi);
    test::link(*m, 4, kParA, 3, kParL, c.op, c.k);
    test::load_vectors(*m, {});
    SCOPED_TRACE(c.op);
    test::expect_drive_balances(*m, [&](int pos) {
      if (pos == 10) {
        EXPECT_GT(std::abs(m->vectors[4].vel[kParA]), 0.1);  // the link does move it
      }
    });
  }
}

}  // namespace
}  // namespace arkn

namespace arkn {
namespace {

// The crank-slider's joint forces in closed form: massless crank turning
// at w with angular acceleration e, a rod of mass m and inertia J about its middle, a massless piston
// pushed by F along +x; weight included. Rows: 0 frame–crank, 1 crank–rod,
// 2 rod–piston (force on the piston), 3 piston–guide (force on the guide).
struct SliderForces {
  std::array<std::array<double, 2>, 4> joint;
  double moment;
};

SliderForces slider_forces(double r, double l, double phi, double w, double e, double m, double j,
                          double f) {
  const double b = std::asin(-r * std::sin(phi) / l);
  const double bd = -r * w * std::cos(phi) / (l * std::cos(b));
  const double bdd =
      (r * w * w * std::sin(phi) - r * e * std::cos(phi) + l * bd * bd * std::sin(b)) / (l * std::cos(b));
  const double ex = std::cos(b), ey = std::sin(b);
  const double agx = -r * w * w * std::cos(phi) - r * e * std::sin(phi) + l / 2 * (-bdd * ey - bd * bd * ex);
  const double agy = -r * w * w * std::sin(phi) + r * e * std::cos(phi) + l / 2 * (bdd * ex - bd * bd * ey);
  const double rx = -f;                                   // the rod's push on the piston
  const double rax = m * agx - f;                         // the crank's force on the rod
  const double ry = (l / 2 * ey * (rax + rx) - j * bdd) / (l * ex) - (m * 9.81 + m * agy) / 2;
  const double ray = ry + m * 9.81 + m * agy;
  const double ax = r * std::cos(phi), ay = r * std::sin(phi);
  return {{{{rax, ray}, {rax, ray}, {rx, ry}, {0, ry}}}, ax * ray - ay * rax};
}

// Magnitude and direction of a planar force, as the table stores them.
std::array<double, 2> polar_of(std::array<double, 2> f) {
  return {std::hypot(f[0], f[1]), std::atan2(f[1], f[0])};
}

// Against the closed form at every position, with and without motion and mass:
// standing still (rates zeroed), the rod is a two-force member.
TEST(ForceAnalysis, CrankSliderJointForcesInClosedForm) {
  struct Case {
    double m, j, f;
    bool moving;
  };
  for (const Case& k : {Case{2.0, 0.03, 150.0, true}, Case{0, 0, 150.0, false},
                        Case{2.0, 0.03, 0.0, false}}) {
    auto m = test::crank_slider();
    Mass& rod = m->vectors[2].mass;
    rod.m[0] = k.m;
    rod.dl[0] = 0.2;
    rod.j_axes[2] = k.j;
    Dinam& d = m->dinam;
    d.n_force = 1;
    d.n_moment = 0;
    d.forces[0].app_vec = 3;
    d.forces[0].value[0] = d.forces[0].value[71] = k.f;
    complete_args(*m);
    ForceAnalysis fa;
    for (int pos = 0; pos < m->n_pos; ++pos) {
      m->cur_pos = static_cast<std::int16_t>(pos);
      solve_position(*m);
      double w = m->vectors[1].vel[kParA], e = m->vectors[1].acc[kParA];
      if (!k.moving) {
        for (Vector& v : m->vectors) v.vel = v.acc = {0, 0, 0};
        w = e = 0;
      }
      analyse_forces(*m, pos, fa);
      ASSERT_TRUE(fa.determined) << pos;
      const SliderForces want = slider_forces(0.1, 0.4, m->vectors[1].par[kParA], w, e, k.m, k.j, k.f);
      const double scale = 1e-9 * std::max(1.0, std::abs(k.f) + 50 * k.m);
      EXPECT_NEAR(fa.drive[0], want.moment, scale) << pos;
      for (int jn = 0; jn < 4; ++jn) {
        const std::array<double, 2> p = polar_of(want.joint[jn]);
        EXPECT_NEAR(d.reac_joint[0][jn], p[0], scale) << pos << " joint " << jn;
        if (p[0] > 1e-6) {
          const double da = std::remainder(d.reac_a[0][jn] - p[1], 2 * kPi);
          EXPECT_NEAR(da, 0, 1e-9) << pos << " joint " << jn;
        }
      }
      // The rod is stretched by the crank's pull along it.
      const double b = m->vectors[2].par[kParA];
      EXPECT_NEAR(d.reac_rod[0][1],
                  -(want.joint[1][0] * std::cos(b) + want.joint[1][1] * std::sin(b)), scale);
    }
  }
}

// A crank-slider driven by its piston, at the dead centre and next to it: the
// crank cannot be turned by the rod there, so the reactions are not
// determined and the report says so instead of printing a number.
TEST(ForceAnalysis, DeadCentreIsMarkedNotDetermined) {
  for (double phi : {0.0, 0.7}) {
    auto m = test::crank_slider();
    m->args[0].vec = 3;
    m->args[0].par = kParL;
    m->conturs[0].unk_vec = {1, 2, 0};
    m->conturs[0].unk_par = {kParA, kParA, kNoPar};
    m->dinam.n_force = 0;
    m->dinam.n_moment = 1;
    m->dinam.moments[0].app_vec = 1;
    m->dinam.moments[0].value[0] = 10;
    const double r = 0.1, l = 0.4, b = std::asin(-r * std::sin(phi) / l);
    test::set_vec(m->vectors[1], r, phi);
    test::set_vec(m->vectors[2], l, b);
    test::set_vec(m->vectors[3], r * std::cos(phi) + l * std::cos(b), kPi);
    ForceAnalysis fa;
    analyse_forces(*m, 0, fa);
    ASSERT_TRUE(fa.readable);
    EXPECT_EQ(fa.determined, phi != 0.0);
    EXPECT_EQ(std::isnan(m->dinam.reac_joint[0][1]), phi == 0.0);
    StringReport out;
    print_reactions(m->dinam, 0, m->n_contur, m->contur_order, m->conturs, m->units, out);
    const std::string text = cp866_to_utf8(out.text);
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("│    1      │    не опред. │    не опред. │     не опред.  │") != std::string::npos,
              phi == 0.0)
        << text;
    if (phi != 0.0) {
      // Statics of the standing mechanism: the piston force balances the moment.
      EXPECT_NEAR(fa.drive[0] * r * std::sin(phi - b) / std::cos(b), 10, 1e-9);
    }
  }
}

}  // namespace
}  // namespace arkn
