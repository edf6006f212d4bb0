// The modules that find their functions' rates in their own pass (planar
// modules 1–4, the spatial closing vector) give the rates of the contour's
// exact derivatives; contours they cannot take keep the general scheme.
#include "kinematics/closing_rates.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "kinematics/cycle.h"
#include "kinematics/cycle_events.h"
#include "kinematics/cycle_plan.h"
#include "kinematics/exact_derivatives.h"
#include "mechanisms.h"

namespace arkn {
namespace {

constexpr double kPi = std::numbers::pi;

// Adds an argument driving parameter `par` of vector `v` by f(t), t = 0..1
// from the first position to the last, given at every position.
void drive(MODEL& m, int v, int par, double (*f)(double)) {
  if (m.n_arg >= kMaxArg) {
    ADD_FAILURE() << "more than " << kMaxArg << " arguments";
    return;
  }
  Arg& a = m.args[static_cast<std::size_t>(m.n_arg++)];
  a = Arg{};
  a.vec = static_cast<std::int16_t>(v);
  a.par = static_cast<std::int16_t>(par);
  const int n = m.n_pos;
  for (int k = 0; k < n; ++k) {
    a.given[static_cast<std::size_t>(k)] = 1;
    a.value[static_cast<std::size_t>(k)] = f(static_cast<double>(k) / (n - 1));
  }
}

void set_unknowns(CONTUR& c, std::pair<int, int> f1, std::pair<int, int> f2) {
  c.unk_vec = {static_cast<std::int16_t>(f1.first), static_cast<std::int16_t>(f2.first), 0};
  c.unk_par = {static_cast<std::int16_t>(f1.second), static_cast<std::int16_t>(f2.second),
               kNoPar};
}

void set_list(CONTUR& c, std::initializer_list<int> list) {
  c.n_vec = static_cast<std::int16_t>(list.size());
  int i = 0;
  for (int v : list) c.vec[static_cast<std::size_t>(i++)] = static_cast<std::int16_t>(v);
}

// The crank-slider on a guide that rocks while the rod telescopes, the list
// starting at the slider: S's angle and T's length have rates and
// accelerations of their own.
std::unique_ptr<MODEL> turning_guide() {
  auto m = test::crank_slider();
  drive(*m, 3, kParA, [](double t) { return kPi + 0.3 * std::sin(2 * kPi * t); });
  drive(*m, 2, kParL, [](double t) { return 0.4 + 0.05 * std::sin(2 * kPi * t); });
  set_list(m->conturs[0], {3, 1, 2});
  return m;
}

// The crank-slider in its second assembly with the rod's length stored negative.
std::unique_ptr<MODEL> crossed_slider() {
  auto m = test::crank_slider();
  m->vectors[2].par[kParL] = -0.4;
  m->conturs[0].variant[0] = 2;
  return m;
}

// The four-bar in its second assembly, its coupler's length driven and its
// functions named rocker first.
std::unique_ptr<MODEL> stretching_four_bar() {
  auto m = test::four_bar();
  drive(*m, 2, kParL, [](double t) { return 0.35 + 0.03 * t * t; });
  m->conturs[0].variant[0] = 2;
  set_unknowns(m->conturs[0], {3, kParA}, {2, kParA});
  return m;
}

// Module 1: a vector closing the crank and a frame, its angle named first.
std::unique_ptr<MODEL> closing_vector() {
  auto m = test::crank_slider();
  m->vectors[2].par = {0.3, 0.2, 0};  // frame
  m->vectors[3].par = {0.2, 3, 0};    // closes them: L and A sought
  m->conturs[0].module = 1;
  set_unknowns(m->conturs[0], {3, kParA}, {3, kParL});
  return m;
}

// Module 2: a Scotch yoke whose second guide turns: two lengths along known
// directions.
std::unique_ptr<MODEL> scotch_yoke() {
  auto m = test::crank_slider();
  m->vectors[2].par = {0.1, kPi, 0};
  m->vectors[3].par = {0.1, -1.2, 0};
  drive(*m, 3, kParA, [](double t) { return -1.2 + 0.3 * t * t; });
  m->conturs[0].module = 2;
  set_unknowns(m->conturs[0], {2, kParL}, {3, kParL});
  return m;
}

// Module 11: the spatial strut whose ball joint's vector rocks about the
// vertical and whose crank telescopes, the list starting at the strut.
std::unique_ptr<MODEL> rocking_strut() {
  auto m = test::spatial_strut();
  const double b = m->vectors[2].par[kParB];
  drive(*m, 2, kParB, [](double t) { return 0.2 * std::sin(2 * kPi * t); });
  for (std::size_t k = 0; k < static_cast<std::size_t>(m->n_pos); ++k)
    m->args[1].value[k] += b;
  drive(*m, 1, kParL, [](double t) { return 0.1 + 0.02 * t * t; });
  set_list(m->conturs[0], {3, 2, 1});
  return m;
}

struct Case {
  std::string name;
  std::function<std::unique_ptr<MODEL>()> build;
};

const std::vector<Case>& own_rate_cases() {
  static const std::vector<Case> all = {
      {"crank_slider", &test::crank_slider},   {"crossed_slider", &crossed_slider},
      {"turning_guide", &turning_guide},       {"four_bar", &test::four_bar},
      {"stretching_four_bar", &stretching_four_bar}, {"six_bar", &test::six_bar},
      {"slider_driven_crank", &test::slider_driven_crank},
      {"closing_vector", &closing_vector},     {"scotch_yoke", &scotch_yoke},
      {"spatial_strut", &test::spatial_strut}, {"rocking_strut", &rocking_strut},
      {"geared_slider (a chain from outside)", &test::geared_slider},
  };
  return all;
}

// The case's model with its tables completed, and its plan.
std::unique_ptr<MODEL> planned(const Case& k, CyclePlan& plan) {
  auto m = k.build();
  complete_kinematics(*m);
  plan_cycle(*m, plan);
  return m;
}

TEST(ClosingRates, TheModulesOwnRatesAreTheExactDerivativesOfItsContour) {
  for (const Case& k : own_rate_cases()) {
    SCOPED_TRACE(k.name);
    CyclePlan plan;
    auto m = planned(k, plan);
    ASSERT_GT(plan.n, 0);
    for (int c = 0; c < plan.n; ++c) ASSERT_TRUE(plan.contour[c].rates.on()) << "contour " << c;
    auto copy = std::make_unique<MODEL>();
    auto events = std::make_unique<CycleEvents>();
    double worst = 0;
    int compared = 0;
    run_cycle(*m, *events, [&](MODEL& model, int pos) {
      // Each contour's rates again by the general scheme, from the state
      // the cycle left, on a copy; where that system is singular the
      // module's must have been too.
      *copy = model;
      for (int c = 0; c < plan.n; ++c) {
        const auto index = static_cast<std::size_t>(plan.contour[c].index);
        const CONTUR& con = copy->conturs[index];
        const Functions fn{{con.unk_vec[0], con.unk_vec[1], con.unk_vec[2]},
                           {con.unk_par[0], con.unk_par[1], con.unk_par[2]}};
        const int r = exact_derivatives(copy->space_mode, plan.contour[c].span(), fn,
                                        Vectors(copy->vectors));
        const bool held = (events->at[static_cast<std::size_t>(pos)][index].flags &
                           kEventSingular) != 0;
        ASSERT_EQ(held, r == kSkipped) << "position " << pos;
        for (int i = 0; i < plan.contour[c].derivs.n_fn; ++i) {
          const auto v = static_cast<std::size_t>(con.unk_vec[i]);
          const auto p = static_cast<std::size_t>(con.unk_par[i]);
          const double pairs[2][2] = {{model.vectors[v].vel[p], copy->vectors[v].vel[p]},
                                      {model.vectors[v].acc[p], copy->vectors[v].acc[p]}};
          for (const auto& d : pairs) {
            worst = std::max(worst, std::abs(d[0] - d[1]) / std::max(1.0, std::abs(d[1])));
            ++compared;
          }
        }
      }
    });
    EXPECT_EQ(compared, m->n_pos * plan.n * 2 * plan.contour[0].derivs.n_fn);
    EXPECT_LT(worst, 1e-13);
  }
}

TEST(ClosingRates, ContoursTheModuleCannotTakeKeepTheGeneralScheme) {
  // A module 3 contour whose functions are both lengths: the module writes
  // the rod's angle, the derivatives are of its length.
  auto lengths = [] {
    auto m = test::crank_slider();
    set_unknowns(m->conturs[0], {3, kParL}, {2, kParL});
    return m;
  };
  // The rod listed twice.
  auto twice = [] {
    auto m = test::crank_slider();
    set_list(m->conturs[0], {1, 2, 3, 2});
    return m;
  };
  // A spatial model: three functions.
  auto spatial = [] {
    auto m = test::crank_slider();
    m->space_mode = 1;
    m->conturs[0].unk_vec[2] = 2;
    m->conturs[0].unk_par[2] = kParB;
    return m;
  };
  const std::vector<Case> cases = {
      {"coupler_triangle (its function drives a link)", &test::coupler_triangle},
      {"both lengths", lengths},
      {"listed twice", twice},
      {"three functions", spatial},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    CyclePlan plan;
    planned(k, plan);
    ASSERT_EQ(plan.n, 1);
    EXPECT_FALSE(plan.contour[0].rates.on());
  }
}

}  // namespace
}  // namespace arkn
