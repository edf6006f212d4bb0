// The calculation driver: backward differences, argument values, variants,
// the undefined-module message, the cycle, and foreign models.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "kinematics/calc_driver.h"
#include "kinematics/cycle.h"
#include "kinematics/module_message.h"
#include "mechanisms.h"
#include "model/byte_image.h"
#include "model/cp866.h"
#include "model/model_ops.h"

namespace arkn::test {
namespace {

constexpr double kPi = std::numbers::pi;

TEST(Differentiate, FollowsTheBackwardDifferenceRules) {
  struct Case {
    const char* name;
    double x_new, x_old, vel, acc, dt;
    double want_vel, want_acc;
  };
  const Case cases[] = {
      {"difference", 1.5, 1.0, 2.0, 9.0, 0.1, 5.0, 30.0},
      {"no_time_step", 1.5, 1.0, 2.0, 9.0, 1e-9, 2.0, 9.0},
      {"no_change_keeps_both", 1.0 + 1e-10, 1.0, 2.0, 9.0, 0.1, 2.0, 9.0},
      {"same_velocity_keeps_acc", 1.2, 1.0, 2.0, 9.0, 0.1, 2.0, 9.0},
  };
  for (const Case& c : cases) {
    double v = c.vel, a = c.acc;
    differentiate(c.x_new, c.x_old, v, a, c.dt);
    EXPECT_DOUBLE_EQ(v, c.want_vel) << c.name;
    EXPECT_DOUBLE_EQ(a, c.want_acc) << c.name;
  }
}

TEST(SolvePosition, SetsArgumentsWithForwardThenBackwardDifferences) {
  auto m = crank_slider();
  m->args[0].given[30] = 1;
  m->args[0].value[30] = 1.0;  // 0 → 1 rad over positions 0..30, then on to 2π
  m->n_arg = 3;
  m->args[1] = m->args[0];
  m->args[1].vec = 5, m->args[1].par = kParQ;  // an angular velocity given directly
  m->args[2] = m->args[0];
  m->args[2].vec = 5, m->args[2].par = kParE;
  const double dt = 1.0 / 71;
  std::vector<Vector> seen;
  run_cycle(*m, [&](MODEL& s, int) { seen.push_back(s.vectors[1]); });
  EXPECT_NEAR(seen[0].vel[kParA], (1.0 / 30) / dt, 1e-12);  // forward difference at 0
  EXPECT_EQ(seen[0].acc[kParA], 0);
  EXPECT_NEAR(seen[31].vel[kParA], (2 * kPi - 1) / 41 / dt, 1e-9);
  EXPECT_NEAR(seen[31].acc[kParA], ((2 * kPi - 1) / 41 - 1.0 / 30) / dt / dt, 1e-6);
  EXPECT_EQ(seen[32].acc[kParA], seen[31].acc[kParA]);  // constant velocity: kept
  EXPECT_DOUBLE_EQ(m->vectors[5].vel[kParA], m->args[1].value[0]);
  EXPECT_DOUBLE_EQ(m->vectors[5].acc[kParA], m->args[2].value[0]);
}

TEST(SolvePosition, NumericModeStartsFromRestAndApproachesTheExactRates) {
  auto num = crank_slider();
  num->deriv_mode = 0;
  auto ex = crank_slider();
  std::vector<Vector> rod_num, rod_ex;
  run_cycle(*num, [&](MODEL& s, int) { rod_num.push_back(s.vectors[2]); });
  run_cycle(*ex, [&](MODEL& s, int) { rod_ex.push_back(s.vectors[2]); });
  EXPECT_EQ(rod_num[0].vel[kParA], 0);
  EXPECT_EQ(rod_num[0].acc[kParA], 0);
  EXPECT_NE(rod_num[1].vel[kParA], 0);
  EXPECT_EQ(rod_num[1].acc[kParA], 0);
  // A first-order difference lags by half a step: within a tenth of the peak.
  for (int k = 2; k < 72; ++k) {
    EXPECT_NEAR(rod_num[k].vel[kParA], rod_ex[k].vel[kParA], 0.1 * 2.5);
    EXPECT_NEAR(rod_num[k].acc[kParA], rod_ex[k].acc[kParA], 0.15 * 25);
  }
}

TEST(SolvePosition, NumericModeKeepsRatesOfAParameterThatStops) {
  auto m = crank_slider();
  m->deriv_mode = 0;
  m->args[0].given[30] = m->args[0].given[40] = 1;
  m->args[0].value[30] = m->args[0].value[40] = 2.0;  // the crank dwells from 30 to 40
  std::vector<Vector> slider;
  run_cycle(*m, [&](MODEL& s, int) { slider.push_back(s.vectors[3]); });
  ASSERT_NE(slider[30].vel[kParL], 0);
  for (int k = 31; k <= 40; ++k) {
    EXPECT_EQ(slider[k].vel[kParL], slider[30].vel[kParL]) << k;
    EXPECT_EQ(slider[k].acc[kParL], slider[30].acc[kParL]) << k;
  }
}

TEST(SolvePosition, NumericModeDifferencesAnAngleAcrossTheCut) {
  // Vector 2 closes the crank: its angle θ + π passes the ±π cut.
  auto m = crank_slider();
  m->deriv_mode = 0;
  CONTUR& c = m->conturs[0];
  c.n_vec = 2;
  c.unk_vec = {2, 2, 0};
  c.unk_par = {kParL, kParA, kNoPar};
  c.module = 1;
  run_cycle(*m, [&](MODEL& s, int k) {
    if (k >= 1) {
      EXPECT_NEAR(s.vectors[2].vel[kParA], 2 * kPi, 1e-9) << k;
    }
  });
}

TEST(SolvePosition, VariantsThreeAndFourChangeBranchAtTheChangePosition) {
  for (int variant : {3, 4}) {
    auto m = crank_slider();
    m->conturs[0].variant[0] = static_cast<std::int16_t>(variant);
    m->conturs[0].change_pos[0] = 10;
    run_cycle(*m, [&](MODEL& s, int k) {
      const bool first = (k < 10) == (variant == 3);
      // Assembly 1 points the rod back against the slider vector.
      const double c = std::cos(s.vectors[2].par[kParA] - s.vectors[3].par[kParA]);
      EXPECT_EQ(c < 0, first) << "variant " << variant << " position " << k;
    });
  }
}

struct Messages {
  std::vector<int> conturs;
  std::string last;
};

void collect(void* user, int contur, std::string_view text) {
  auto* m = static_cast<Messages*>(user);
  m->conturs.push_back(contur);
  m->last = std::string(text);
}

TEST(SolvePosition, UndefinedModuleIsReportedAndLeavesItsFunctions) {
  auto m = spatial_strut();
  m->n_contur = 2;
  m->contur_order[1] = 4;
  m->conturs[4] = m->conturs[0];
  m->conturs[4].module = 12;
  m->conturs[4].vec = {1, 3, 2, 0, 0, 0, 0, 0, 0, 0};
  m->conturs[4].unk_vec = {7, 7, 8};  // vectors of no other contour
  m->vectors[7].par = {0.3, 0.2, 0.1};
  m->vectors[7].vel = {1, 2, 3};
  m->vectors[7].acc = {4, 5, 6};
  m->vectors[8] = m->vectors[7];
  const Vector before = m->vectors[7];
  Messages got;
  set_module_message_sink(&collect, &got);
  run_cycle(*m);
  set_module_message_sink(nullptr, nullptr);
  EXPECT_EQ(got.conturs, std::vector<int>(72, 4));  // once at every position
  EXPECT_EQ(got.last,
            cp866(" Контур   4 - Модуль не описан в пpогpамме   (вектора функции нет в контуре)"));
  EXPECT_EQ(m->vectors[7].par, before.par);
  EXPECT_EQ(m->vectors[7].vel, before.vel);
  EXPECT_EQ(m->vectors[7].acc, before.acc);
  // The other contour is still solved.
  EXPECT_EQ(m->conturs[0].close.open, 0);
}

// Afterwards the records hold the current position as the cycle had it,
// derivatives included, in both modes; the RSSR, closed by Newton's method,
// starts its restore pass again from the values the cycle started from.
TEST(RunCycle, RestoresAndResolvesTheCurrentPosition) {
  for (auto* build : {&six_bar, &rssr})
    for (int mode : {0, 1}) {
      auto m = build();
      m->deriv_mode = static_cast<std::int16_t>(mode);
      m->cur_pos = 17;
      std::vector<Vector> at17;
      run_cycle(*m, [&](MODEL& s, int k) {
        if (k == 17) at17.assign(s.vectors.begin(), s.vectors.end());
      });
      EXPECT_EQ(m->cur_pos, 17);
      for (int v = 1; v <= 7; ++v)
        for (int p = 0; p < 3; ++p) {
          EXPECT_EQ(m->vectors[v].par[p], at17[v].par[p]) << "mode " << mode;
          EXPECT_EQ(m->vectors[v].vel[p], at17[v].vel[p]) << "mode " << mode;
          EXPECT_EQ(m->vectors[v].acc[p], at17[v].acc[p]) << "mode " << mode;
        }
    }
}

// Keeping the current position's records as the loop passes it leaves the
// whole model as solving positions 0..p once more after the cycle did, for
// every mechanism (spatial, linked, Newton-closed) in both modes.
TEST(RunCycle, KeptCurrentPositionIsTheModelThatSolvingItAgainGave) {
  for (const auto* list : {&all_mechanisms(), &body_mechanisms(), &general_mechanisms()})
    for (const Mechanism& mech : *list)
      for (int mode : {0, 1}) {
        auto kept = mech.build();
        kept->deriv_mode = static_cast<std::int16_t>(mode);
        kept->cur_pos = 40;
        auto solved_again = std::make_unique<MODEL>(*kept);
        run_cycle(*kept);
        MODEL& m = *solved_again;
        complete_args(m);
        CyclePlan plan;
        plan_cycle(m, plan);
        for (int pass_end : {pos_count(m) - 1, 40})
          for (int k = 0; k <= pass_end; ++k) {
            m.cur_pos = static_cast<std::int16_t>(k);
            solve_position(m, plan);
          }
        EXPECT_TRUE(to_image(*kept) == to_image(m)) << mech.name << " mode " << mode;
      }
}

// Only the records the solve writes are put back: what the consumer wrote at
// the current position into a solved vector is undone, what it wrote into a
// record the cycle never touches stays.
TEST(RunCycle, PutsBackOnlyTheRecordsTheSolveWrites) {
  auto m = six_bar();
  m->cur_pos = 17;
  std::array<double, 3> solved_at17{};
  run_cycle(*m, [&](MODEL& s, int k) {
    if (k != 17) return;
    solved_at17 = s.vectors[2].par;
    s.vectors[2].par[kParL] = 123;
    s.vectors[50].par[kParL] = 456;
  });
  EXPECT_EQ(m->vectors[2].par, solved_at17);
  EXPECT_EQ(m->vectors[50].par[kParL], 456);
}

// A cycle plans the model's structure once; solving each position on its
// own, planned afresh, must give the very same records in both modes.
TEST(RunCycle, PlannedOnceMatchesPlannedAtEveryPosition) {
  for (const auto* list : {&all_mechanisms(), &body_mechanisms(), &general_mechanisms()})
    for (const Mechanism& mech : *list)
      for (int mode : {0, 1}) {
        auto cycled = mech.build();
        auto alone = mech.build();
        cycled->deriv_mode = alone->deriv_mode = static_cast<std::int16_t>(mode);
        std::vector<Vector> seen;
        run_cycle(*cycled, [&](MODEL& s, int) {
          seen.insert(seen.end(), s.vectors.begin(), s.vectors.end());
        });
        complete_args(*alone);
        for (int k = 0; k < pos_count(*alone); ++k) {
          alone->cur_pos = static_cast<std::int16_t>(k);
          solve_position(*alone);
          for (int v = 0; v < kVecRecords; ++v) {
            const Vector& want = seen[static_cast<std::size_t>(k * kVecRecords + v)];
            const Vector& got = alone->vectors[v];
            ASSERT_TRUE(got.par == want.par && got.vel == want.vel && got.acc == want.acc)
                << mech.name << " mode " << mode << " position " << k << " vector " << v;
          }
        }
      }
}

TEST(SolvePosition, SinglePositionHasNoTimeStep) {
  auto m = crank_slider();
  m->n_pos = 1;
  complete_args(*m);
  m->vectors[1].vel[kParA] = 3;
  solve_position(*m);
  EXPECT_EQ(m->vectors[1].vel[kParA], 3);
  EXPECT_EQ(m->conturs[0].close.open, 0);
}

// A foreign file can hold anything in the counts, orders, vector numbers,
// codes and links; a calculation over it must stay inside its tables and end.
TEST(SolvePosition, SurvivesGarbageModels) {
  std::mt19937_64 rng(99);
  auto small = [&](int lo, int hi) {
    return static_cast<std::int16_t>(lo + static_cast<int>(rng() % static_cast<unsigned>(hi - lo + 1)));
  };
  for (int trial = 0; trial < 300; ++trial) {
    auto m = six_bar();
    m->n_contur = small(-2, 9);
    m->n_arg = small(-1, 5);
    m->n_pos = small(-3, 80);
    m->space_mode = small(0, 1);
    m->deriv_mode = small(0, 1);
    for (auto& o : m->contur_order) o = small(-2, 8);
    for (auto& c : m->conturs) {
      c.n_vec = small(-3, 14);
      for (auto& v : c.vec) v = small(-2, 55);
      for (auto& v : c.unk_vec) v = small(-2, 55);
      for (auto& p : c.unk_par) p = small(-1, 9);
      c.module = small(-1, 31);
      c.variant[0] = small(0, 5);
    }
    for (int v = 0; v < 51; ++v)
      for (int b = 0; b < 3; ++b) {
        if (rng() % 3) continue;
        m->vectors[v].link_vec[b] = small(-2, 55);
        m->vectors[v].link_par[b] = small(-1, 5);
        m->vectors[v].link_op[b] = small(-1, 7);
      }
    for (auto& a : m->args) a.vec = small(-2, 55), a.par = small(-1, 10);
    m->cur_pos = small(-5, 90);
    run_cycle(*m);
    solve_geometry(*m);
  }
}

}  // namespace
}  // namespace arkn::test
