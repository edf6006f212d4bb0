// The joint reactions of the force analysis against virtual work, closed-form
// forces and statics.
#include "dynamics/force_analysis.h"

#include <gtest/gtest.h>

#include <cmath>

#include "../kinematics/mechanisms.h"
#include "dynamics/reduced_loads.h"
#include "kinematics/calc_driver.h"
#include "model/model_ops.h"

namespace arkn {
namespace {

constexpr double kPi = 3.14159265358979323846;

// Masses on every moving vector, a force on the last vector of the first
// contour and a moment on the second vector; the balancing moment of the
// crank (vector 1, its rotation) as graph 0 of the reduced loads.
void load(MODEL& m) {
  for (int v = 1; v <= 7; ++v) {
    Mass& s = m.vectors[v].mass;
    s.n_mass = 2;
    s.m = {0.5 + 0.1 * v, 0.2};
    s.dl = {0.05 * v, 0.02};
    s.da = {0.1, -0.3};
    s.j_axes[2] = 0.001 * v;
  }
  Dinam& d = m.dinam;
  d.n_force = 1;
  d.n_moment = 1;
  const CONTUR& c = m.conturs[0];
  d.forces[0].app_vec = c.vec[c.n_vec - 2];
  d.forces[0].dir_vec = 0;
  d.forces[0].dir_a = 0.3;
  d.forces[0].Lr = 0.05;
  d.forces[0].value[0] = 120;
  d.forces[0].value[71] = -80;
  d.moments[0].app_vec = 2;
  d.moments[0].value[0] = 3;
  d.moments[0].value[71] = 5;
  d.pr_n_i.n_graf = 1;
  d.pr_n_i.graf[0] = Graf{};
  d.pr_n_i.graf[0].y_vec = 1;
  d.pr_n_i.graf[0].y_par = kParA;
  d.pr_n_i.graf[0].y_type = 3;
}

// The driving moment of the force analysis is the balancing moment found by
// virtual work, at every position: two methods, one number.
TEST(ForceAnalysis, DrivingMomentIsTheBalancingMoment) {
  for (auto build : {test::crank_slider, test::four_bar, test::six_bar, test::coupler_triangle}) {
    auto m = build();
    load(*m);
    complete_args(*m);
    ReductionState st;
    for (int pos = 0; pos < m->n_pos; ++pos) {
      m->cur_pos = static_cast<std::int16_t>(pos);
      solve_position(*m);
      reduce_loads(*m, pos, st);
      ASSERT_TRUE(st.forces.readable) << m->theme.str();
      ASSERT_TRUE(st.forces.determined) << pos;
      const double bal = m->dinam.pr_n_i.graf[0].y_cur;
      EXPECT_NEAR(st.forces.drive[0], bal, 1e-9 * std::max(1.0, std::abs(bal))) << pos;
    }
  }
}

}  // namespace
}  // namespace arkn
