// The link pre-pass on whole models: chains evaluated before the module,
// arguments and contour functions cutting chains, and the bounds of foreign
// files (circular and overlong links) that must neither overflow nor loop.
#include <gtest/gtest.h>

#include <cmath>

#include "kinematics/calc_driver.h"
#include "kinematics/cycle.h"
#include "kinematics/link_prepass.h"
#include "mechanisms.h"

namespace arkn::test {
namespace {

LinkPlan prepass(MODEL& m, int contour = 0) {
  CONTUR& c = m.conturs[contour];
  LinkPlan plan;
  const PrepassInput in{c, VecList(c.vec.data(), static_cast<std::size_t>(c.n_vec)), m.space_mode,
                        1, std::span<const Arg>(m.args.data(), static_cast<std::size_t>(m.n_arg))};
  link_prepass(in, m.vectors, plan);
  return plan;
}

TEST(LinkPrepass, EvaluatesALinkFromOutsideBeforeTheModule) {
  auto m = four_bar();
  m->vectors[9].par[kParA] = 0.2;
  m->vectors[9].vel[kParA] = 3;
  m->vectors[9].acc[kParA] = 4;
  link(*m, 4, kParA, 9, kParA, kLinkAdd, 0.5);  // the frame turned by vector 9
  const LinkPlan plan = prepass(*m);
  EXPECT_EQ(plan.n_chain, 1);
  EXPECT_EQ(plan.n_hit, 0);
  EXPECT_DOUBLE_EQ(m->vectors[4].par[kParA], 0.7);
  EXPECT_DOUBLE_EQ(m->vectors[4].vel[kParA], 3);
  EXPECT_DOUBLE_EQ(m->vectors[4].acc[kParA], 4);
}

TEST(LinkPrepass, AnArgumentInsideAChainIsItsSource) {
  auto m = four_bar();
  m->n_arg = 2;
  m->args[1].vec = 10;
  m->args[1].par = kParL;
  m->args[1].value.fill(0.45);
  m->vectors[11].par[kParL] = 5;
  link(*m, 4, kParL, 10, kParL, kLinkAdd, 0.01);   // frame ← 10 ← 11
  link(*m, 10, kParL, 11, kParL, kLinkAdd, 0.01);
  m->cur_pos = 0;
  complete_args(*m);
  solve_position(*m);
  EXPECT_DOUBLE_EQ(m->vectors[10].par[kParL], 0.45);  // the argument keeps its value
  EXPECT_DOUBLE_EQ(m->vectors[4].par[kParL], 0.46);
}

// Circular links and chains or chain counts beyond the bounds leave the
// contour to its module: no link of it is evaluated, and the cycle ends.
TEST(LinkPrepass, CircularAndOverlongLinksAreLeftToTheModule) {
  struct Case {
    const char* name;
    void (*setup)(MODEL&);
  };
  const Case cases[] = {
      {"self", [](MODEL& m) { link(m, 4, kParL, 4, kParL, kLinkAdd, 0.1); }},
      {"circle", [](MODEL& m) {
         link(m, 4, kParL, 20, kParL, kLinkAdd, 0.1);
         link(m, 20, kParL, 21, kParL, kLinkAdd, 0.1);
         link(m, 21, kParL, 4, kParL, kLinkAdd, 0.1);
       }},
      {"six_links", [](MODEL& m) {
         link(m, 4, kParL, 20, kParL, kLinkAdd, 0.1);
         for (int v = 20; v < 25; ++v) link(m, v, kParL, v + 1, kParL, kLinkAdd, 0.1);
       }},
      {"six_chains", [](MODEL& m) {
         for (int v = 1; v <= 4; ++v) link(m, v, kParL, 30, kParL, kLinkAdd, 0.1);
         link(m, 1, kParA, 30, kParA, kLinkAdd, 0.1);
         link(m, 4, kParA, 30, kParA, kLinkAdd, 0.1);
       }},
  };
  for (const Case& c : cases) {
    auto m = four_bar();
    c.setup(*m);
    auto clean = four_bar();
    const LinkPlan plan = prepass(*m);
    EXPECT_TRUE(plan.cut) << c.name;
    run_cycle(*m);
    run_cycle(*clean);
    for (int v = 1; v <= 4; ++v)
      for (int p = 0; p < 2; ++p)
        EXPECT_EQ(m->vectors[v].par[p], clean->vectors[v].par[p]) << c.name;
  }
  // Five links is still within bounds and evaluated.
  auto m = four_bar();
  link(*m, 4, kParL, 20, kParL, kLinkAdd, 0.1);
  for (int v = 20; v < 24; ++v) link(*m, v, kParL, v + 1, kParL, kLinkAdd, 0.1);
  m->vectors[24].par[kParL] = -0.1;
  const LinkPlan plan = prepass(*m);
  EXPECT_FALSE(plan.cut);
  EXPECT_NEAR(m->vectors[4].par[kParL], 0.4, 1e-15);
}

TEST(LinkPrepass, DrivenChainsOfModuleTwoFollowTheModule) {
  // Two lengths sought; the second drives the length of a vector outside the
  // module's pair, evaluated once the module has run.
  auto m = crank_slider();
  CONTUR& c = m->conturs[0];
  c.n_vec = 4;
  c.vec[3] = 4;
  m->vectors[2].par = {0.4, 1.2, 0};
  m->vectors[4].par = {0.1, -0.5, 0};
  c.unk_vec = {2, 3, 0};
  c.unk_par = {kParL, kParL, kNoPar};
  c.module = 2;
  link(*m, 4, kParL, 3, kParL, kLinkMul, 0.5);
  const LinkPlan plan = prepass(*m);
  EXPECT_EQ(plan.n_hit, 1);
  m->cur_pos = 3;
  complete_args(*m);
  solve_position(*m);
  EXPECT_DOUBLE_EQ(m->vectors[4].par[kParL], 0.5 * m->vectors[3].par[kParL]);
}

TEST(LinkPrepass, AContourFunctionAtTheEndOfAChainKeepsTheModulesValue) {
  auto m = four_bar();
  link(*m, 3, kParA, 9, kParA, kLinkAdd, 0.5);  // the rocker angle is sought: its link cannot hold
  auto clean = four_bar();
  run_cycle(*m);
  run_cycle(*clean);
  EXPECT_EQ(m->vectors[3].par[kParA], clean->vectors[3].par[kParA]);
}

}  // namespace
}  // namespace arkn::test
