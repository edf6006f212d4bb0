// The full-cycle recomputation of the graph families on a loaded crank-slider.
#include "kinematics/recompute_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dyn_fixtures.h"
#include "dynamics/dynamic_series.h"
#include "dynamics/indicators.h"
#include "kinematics/cycle.h"
#include "model/model_ops.h"

namespace arkn {
namespace {

constexpr double kPi = std::numbers::pi;

// The crank-slider with a mass on every link, reduced to the crank's rotation:
// graph 0 J, graph 1 dJ, graph 2 My; the indicators of the same link.
std::unique_ptr<MODEL> loaded() {
  auto m = test::crank_slider(0.1, 0.4);
  m->vectors[1].mass.j_axes[2] = 0.002;
  m->vectors[2].mass.m = {2, 0};
  m->vectors[2].mass.dl = {0.16, 0};
  m->vectors[3].mass.m = {3, 0};
  m->dinam.n_force = 1;
  Force& f = m->dinam.forces[0];  // a resisting load on the piston
  f.app_vec = 3;
  f.dir_vec = 3;
  f.value[0] = 200;
  f.value[71] = 200;
  Pr_n_i& pr = m->dinam.pr_n_i;
  pr.n_graf = 3;
  const int types[] = {1, 2, 3};
  for (int i = 0; i < 3; ++i) {
    pr.graf[i].y_vec = 1;
    pr.graf[i].y_par = 1;
    pr.graf[i].y_type = static_cast<std::int16_t>(types[i]);
  }
  pr.scale_mode = 1;  // separate: each graph keeps its own range
  m->dinam.dinam_2.graf[0].y_vec = 1;
  m->dinam.dinam_2.graf[0].y_par = 1;
  return m;
}

// What a plain cycle of reduce_loads gives at every position, for comparison.
struct Reference {
  std::array<std::array<double, 3>, kMaxPos> y{};
};
Reference plain_cycle(MODEL& m) {
  Reference r;
  ReductionState st;
  complete_loads(m);
  run_cycle(m, [&](MODEL& model, int pos) {
    reduce_loads(model, pos, st);
    for (int i = 0; i < 3; ++i) r.y[pos][i] = model.dinam.pr_n_i.graf[i].y_cur;
  });
  return r;
}

TEST(RecomputeSeries, ReducedLoadsFamily) {
  auto ref_model = loaded();
  const Reference ref = plain_cycle(*ref_model);
  auto m = loaded();
  m->cur_pos = 9;
  CycleState st;
  int finished = 0;
  const ZAV* record = nullptr;
  auto finish = [&](MODEL&, ZAV& z) {
    ++finished;
    record = &z;
  };
  ASSERT_EQ(recompute_series(*m, kFamilyReduced, st, finish), kRecomputeDone);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(record, &m->dinam.pr_n_i);
  for (int i = 0; i < 3; ++i) {
    const Graf& g = m->dinam.pr_n_i.graf[i];
    double lo = ref.y[0][i], hi = ref.y[0][i];
    for (int k = 1; k < 72; ++k) {
      lo = std::min(lo, ref.y[k][i]);
      hi = std::max(hi, ref.y[k][i]);
    }
    EXPECT_EQ(g.x_min, 0) << i;
    EXPECT_EQ(g.x_max, 71) << i;
    EXPECT_DOUBLE_EQ(g.y_min, lo) << i;
    EXPECT_DOUBLE_EQ(g.y_max, hi) << i;
    // The current values are those of position 9 in the cycle, dJ included.
    EXPECT_DOUBLE_EQ(g.y_cur, ref.y[9][i]) << i;
  }
  EXPECT_EQ(m->cur_pos, 9);
  EXPECT_NEAR(m->vectors[1].par[kParA], 2 * kPi * 9 / 71, 1e-12);
}

// The indicators come from the arrays of the cycle, and the arrays of the
// current position are not overwritten afterwards: with position 0 current,
// the steady-motion speed in element 0 survives.
TEST(RecomputeSeries, IndicatorsFamily) {
  auto ref_model = loaded();
  ReductionState rs;
  complete_loads(*ref_model);
  run_cycle(*ref_model, [&](MODEL& model, int pos) {
    reduce_loads(model, pos, rs);
    if (pos == 71) indicators(model.dinam.dinam_2, 72, model.vectors);
  });
  const Graf_Dinam_2& want = ref_model->dinam.dinam_2.graf_d[0];
  ASSERT_GT(std::abs(want.dm_red[0]), 0);

  auto m = loaded();
  CycleState st;
  const ZAV* record = nullptr;
  ASSERT_EQ(recompute_series(*m, kFamilyIndicators, st, [&](MODEL&, ZAV& z) { record = &z; }),
            kRecomputeDone);
  EXPECT_EQ(record, &m->dinam.dinam_2);
  const Graf_Dinam_2& got = m->dinam.dinam_2.graf_d[0];
  EXPECT_EQ(got.f_bal, want.f_bal);
  EXPECT_EQ(got.dm_red, want.dm_red);
  EXPECT_EQ(got.j_fly, want.j_fly);
  EXPECT_EQ(got.f_use, want.f_use);
  // The panel plots the steady-motion velocity over the positions.
  const Graf& g = m->dinam.dinam_2.graf[0];
  EXPECT_EQ(g.x_max, 71);
  EXPECT_DOUBLE_EQ(g.y_max, *std::max_element(want.f_bal.begin(), want.f_bal.begin() + 72));
  EXPECT_DOUBLE_EQ(g.y_min, *std::min_element(want.f_bal.begin(), want.f_bal.begin() + 72));
}

// A state carried over from another run, or from another family, changes
// nothing: every pass starts its counters at position 0.
TEST(RecomputeSeries, StateOfAnEarlierRunDoesNotLeak) {
  auto a = loaded();
  auto b = loaded();
  CycleState used, fresh;
  recompute_series(*a, kFamilyIndicators, used);
  recompute_series(*a, kFamilyDependencies, used);
  used.series.drawn = 40;
  used.reduction.graphs[1] = {true, 123, 456};
  recompute_series(*a, kFamilyReduced, used);
  recompute_series(*b, kFamilyReduced, fresh);
  for (int i = 0; i < 3; ++i) {
    EXPECT_DOUBLE_EQ(a->dinam.pr_n_i.graf[i].y_cur, b->dinam.pr_n_i.graf[i].y_cur) << i;
    EXPECT_DOUBLE_EQ(a->dinam.pr_n_i.graf[i].y_min, b->dinam.pr_n_i.graf[i].y_min) << i;
  }
}

TEST(RecomputeSeries, KinematicFamiliesAndAnUnknownCode) {
  auto m = loaded();
  m->zav.graf[0].x_type = -1;  // crank angle over the position number, in degrees
  m->zav.graf[0].y_vec = 1;
  m->zav.graf[0].y_par = 1;
  CycleState st;
  const ZAV* record = nullptr;
  auto finish = [&](MODEL&, ZAV& z) { record = &z; };
  ASSERT_EQ(recompute_series(*m, kFamilyDependencies, st, finish), kRecomputeDone);
  EXPECT_EQ(record, &m->zav);
  EXPECT_EQ(m->zav.graf[0].x_max, 71);
  EXPECT_NEAR(m->zav.graf[0].y_max, 360, 1e-9);
  recompute_series(*m, kFamilySums, st, finish);
  EXPECT_EQ(record, &m->sum_par);
  recompute_series(*m, kFamilyAngles, st, finish);
  EXPECT_EQ(record, &m->angle);
  record = nullptr;
  const double a = m->vectors[1].par[kParA];
  EXPECT_EQ(recompute_series(*m, 5, st, finish), kRecomputeNoFamily);
  EXPECT_EQ(recompute_series(*m, -1, st, finish), kRecomputeNoFamily);
  EXPECT_EQ(record, nullptr);
  EXPECT_EQ(m->vectors[1].par[kParA], a);
}

// Only the selected positions widen the ranges; the first of them starts them.
TEST(DynamicSeries, SelectedPositionsAndScaleModes) {
  Pr_n_i pr;
  pr.n_graf = 2;
  pr.draw_sel = 1;
  pr.pos_sel.fill(0);
  pr.pos_sel[2] = pr.pos_sel[5] = 1;
  SeriesState st;
  const double y0[] = {1, 2, 3, 4, 5, 6}, y1[] = {-1, -2, -3, -4, -5, -6};
  for (int pos = 0; pos < 6; ++pos) {
    pr.graf[0].y_cur = y0[pos];
    pr.graf[1].y_cur = y1[pos];
    EXPECT_EQ(plot_reduced_step(pr, pos, st), pos == 2 || pos == 5) << pos;
  }
  // Common scale: both graphs end with the union of the two.
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(pr.graf[i].x_min, 2) << i;
    EXPECT_EQ(pr.graf[i].x_max, 5) << i;
    EXPECT_EQ(pr.graf[i].y_min, -6) << i;
    EXPECT_EQ(pr.graf[i].y_max, 6) << i;
  }
  // Indicators in the separate mode keep their own ranges, in display units.
  Dinam_2 d2;
  d2.n_graf = 2;
  d2.scale_mode = 1;
  d2.graf[0].y_par = 1;  // rad/s shown in degrees per second
  d2.graf[1].y_par = 0;
  for (int k = 0; k < 3; ++k) {
    d2.graf_d[0].f_bal[k] = 1 + k;
    d2.graf_d[1].f_bal[k] = -k;
  }
  ED_IZM u;
  u.u_avel = 0;
  SeriesState s2;
  for (int pos = 0; pos < 3; ++pos) EXPECT_TRUE(indicator_point(d2, pos, u, s2));
  EXPECT_NEAR(d2.graf[0].y_min, 180 / kPi, 1e-12);
  EXPECT_NEAR(d2.graf[0].y_max, 3 * 180 / kPi, 1e-12);
  EXPECT_EQ(d2.graf[1].y_min, -2);
  EXPECT_EQ(d2.graf[1].y_max, 0);
  EXPECT_FALSE(indicator_point(d2, 72, u, s2));
  EXPECT_FALSE(indicator_point(d2, -1, u, s2));
}

}  // namespace
}  // namespace arkn
