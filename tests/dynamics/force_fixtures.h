#pragma once
// Loads for the force analysis tests and the check that its driving moment is
// the balancing moment that the reduced loads find by virtual work.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "dynamics/reduced_loads.h"
#include "kinematics/calc_driver.h"
#include "model/model_ops.h"

namespace arkn::test {

// Where the loads sit: the angles of the second point mass of each vector and
// of the first, the force's vector and its angles.
struct LoadPlace {
  std::array<double, 2> da{0.1, -0.3};
  std::array<double, 2> db{0, 0};
  int force_vec = 2;
  double dir_b = 0, ar = 0, br = 0;
};

// Two point masses and Jz on vectors 1..7, a force 120 → −80 N and a moment
// 3 → 5 N·m on vector 2; the balancing moment of vector graph_vec's rotation
// as graph 0 of the reduced loads. The positions between are filled by complete_args.
inline void load_vectors(MODEL& m, const LoadPlace& at, int graph_vec = 1) {
  for (int v = 1; v <= 7; ++v) {
    Mass& s = m.vectors[v].mass;
    s.n_mass = 2;
    s.m = {0.5 + 0.1 * v, 0.2};
    s.dl = {0.05 * v, 0.02};
    s.da = at.da;
    s.db = at.db;
    s.j_axes[2] = 0.001 * v;
  }
  Dinam& d = m.dinam;
  d.n_force = 1;
  d.n_moment = 1;
  Force& f = d.forces[0];
  f.app_vec = static_cast<std::int16_t>(at.force_vec);
  f.dir_vec = 0;
  f.dir_a = 0.3;
  f.dir_b = at.dir_b;
  f.Lr = 0.05;
  f.Ar = at.ar;
  f.Br = at.br;
  f.value[0] = 120;
  f.value[71] = -80;
  d.moments[0].app_vec = 2;
  d.moments[0].value[0] = 3;
  d.moments[0].value[71] = 5;
  d.pr_n_i.n_graf = 1;
  d.pr_n_i.graf[0] = Graf{};
  d.pr_n_i.graf[0].y_vec = static_cast<std::int16_t>(graph_vec);
  d.pr_n_i.graf[0].y_par = kParA;
  d.pr_n_i.graf[0].y_type = 3;
  complete_args(m);
}

// Runs the positions of m with the reduced loads; at every one the force
// analysis determines the reactions and its driving moment is the balancing
// moment to 1e-9; each(pos) checks more there.
template <class Each>
void expect_drive_balances(MODEL& m, Each&& each) {
  ReductionState st;
  for (int pos = 0; pos < m.n_pos; ++pos) {
    m.cur_pos = static_cast<std::int16_t>(pos);
    solve_position(m);
    reduce_loads(m, pos, st);
    ASSERT_TRUE(st.forces.readable) << m.theme.str();
    ASSERT_TRUE(st.forces.determined) << pos;
    const double bal = m.dinam.pr_n_i.graf[0].y_cur;
    EXPECT_NEAR(st.forces.drive[0], bal, 1e-9 * std::max(1.0, std::abs(bal))) << pos;
    each(pos);
  }
}
inline void expect_drive_balances(MODEL& m) {
  expect_drive_balances(m, [](int) {});
}

}  // namespace arkn::test
