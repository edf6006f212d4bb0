// Vector links: every operation's value and derivatives, and the consistency
// of the derivatives with the values; chains in order.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>

#include "kinematics/vector_links.h"

namespace arkn {
namespace {

using Table = std::array<Vector, 51>;

// Links parameter b of vector 2 to parameter d of vector 1.
void link(Table& t, int b, int d, int op, double k) {
  t[2].link_vec[b] = 1;
  t[2].link_par[b] = static_cast<std::int16_t>(d);
  t[2].link_op[b] = static_cast<std::int16_t>(op);
  t[2].link_k[b] = k;
}

struct Case {
  const char* name;
  int op;
  double k;
  double before;            // the dependent's value before
  double s[3];              // source value, rate, second rate
  double want[3];           // dependent value, rate, second rate
};

const Case kCases[] = {
    {"add", kLinkAdd, 0.5, 9, {1, 2, 3}, {1.5, 2, 3}},
    {"sub_uses_magnitude", kLinkSub, -0.5, 9, {1, 2, 3}, {0.5, 2, 3}},
    {"mul_scales_rates", kLinkMul, 2, 9, {1, 2, 3}, {2, 4, 6}},
    {"div", kLinkDiv, 4, 9, {1, 2, 3}, {0.25, 0.5, 0.75}},
    {"div_by_zero_changes_nothing", kLinkDiv, 0, 9, {1, 2, 3}, {9, 7, 8}},
    // x = s², x' = 2 s s', x'' = 2 s'² + 2 s s''.
    {"pow", kLinkPow, 2, 0, {3, 2, 1}, {9, 12, 14}},
    {"pow_outside_the_reals_changes_nothing", kLinkPow, 0.5, 9, {-1, 2, 3}, {9, 7, 8}},
    // x += K (s − s_prev) with s_prev = 0.1; x' = K s'.
    {"ratio", kLinkRatio, 2, 1, {0.4, 1, 2}, {1.6, 2, 4}},
    {"unknown_operation", 9, 2, 9, {1, 2, 3}, {9, 7, 8}},
};

class LinkOperation : public ::testing::TestWithParam<Case> {};

TEST_P(LinkOperation, GivesValueAndRates) {
  const Case& c = GetParam();
  for (int b : {kParL, kParA, kParB}) {
    Table t{};
    t[1].par[kParA] = c.s[0], t[1].vel[kParA] = c.s[1], t[1].acc[kParA] = c.s[2];
    t[2].par[b] = c.before, t[2].vel[b] = 7, t[2].acc[b] = 8;
    t[2].link_prev[b] = 0.1;
    link(t, b, kParA, c.op, c.k);
    apply_link(2, b, t);
    EXPECT_DOUBLE_EQ(t[2].par[b], c.want[0]) << "parameter " << b;
    EXPECT_DOUBLE_EQ(t[2].vel[b], c.want[1]) << "parameter " << b;
    EXPECT_DOUBLE_EQ(t[2].acc[b], c.want[2]) << "parameter " << b;
  }
}

INSTANTIATE_TEST_SUITE_P(Ops, LinkOperation, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

// For a source moving as s(t) = s0 + v t + a t²/2, the dependent's rates must be
// the time derivatives of its values: checked by central differences.
TEST(ApplyLink, RatesAreTheDerivativesOfTheValues) {
  for (int op = kLinkAdd; op < kLinkOps; ++op) {
    const double s0 = 1.3, v = 0.7, a = -0.4, k = 1.7, h = 1e-4;
    double x[3];
    Table t0{};
    link(t0, kParA, kParA, op, k);
    t0[2].link_prev[kParA] = s0;
    t0[2].par[kParA] = 2;
    for (int j = -1; j <= 1; ++j) {
      Table t = t0;
      const double tt = j * h;
      t[1].par[kParA] = s0 + v * tt + 0.5 * a * tt * tt;
      t[1].vel[kParA] = v + a * tt;
      t[1].acc[kParA] = a;
      apply_link(2, kParA, t);
      x[j + 1] = t[2].par[kParA];
      if (j == 0) t0 = t;
    }
    EXPECT_NEAR(t0[2].vel[kParA], (x[2] - x[0]) / (2 * h), 1e-7) << "operation " << op;
    EXPECT_NEAR(t0[2].acc[kParA], (x[2] - 2 * x[1] + x[0]) / (h * h), 1e-5) << "operation " << op;
  }
}

TEST(ApplyLink, RatioLinkAccumulatesOnceAndThenHolds) {
  Table t{};
  link(t, kParA, kParA, kLinkRatio, 2);
  t[1].par[kParA] = 0.5;
  t[2].par[kParA] = 1;
  apply_link(2, kParA, t);
  apply_link(2, kParA, t);  // the same source value again: no further turn
  EXPECT_DOUBLE_EQ(t[2].par[kParA], 2);
  EXPECT_DOUBLE_EQ(t[2].link_prev[kParA], 0.5);
}

TEST(ApplyLink, IgnoresLinksToAbsentSourcesAndBadCodes) {
  for (auto [src, par] : {std::pair{0, 1}, {51, 1}, {-4, 1}, {1, 3}, {1, 7}, {1, -1}}) {
    Table t{};
    t[1].par[kParA] = 1;
    t[2].par[kParA] = 9;
    t[2].link_vec[kParA] = static_cast<std::int16_t>(src);
    t[2].link_par[kParA] = static_cast<std::int16_t>(par);
    apply_link(2, kParA, t);
    EXPECT_EQ(t[2].par[kParA], 9) << src << " " << par;
    EXPECT_EQ(link_source(t, 2, kParA).par, kNoPar);
  }
}

TEST(ApplyChain, EvaluatesFromTheSourceOutwards) {
  Table t{};
  t[1].par[kParA] = 1;
  for (int v : {2, 3}) {
    t[v].link_vec[kParA] = static_cast<std::int16_t>(v - 1);
    t[v].link_par[kParA] = kParA;
    t[v].link_k[kParA] = 0.25;
  }
  const LinkRef chain[] = {{1, kParA}, {2, kParA}, {2, kParA}, {3, kParA}};
  apply_chain(chain, t);
  EXPECT_DOUBLE_EQ(t[2].par[kParA], 1.25);
  EXPECT_DOUBLE_EQ(t[3].par[kParA], 1.5);
}

}  // namespace
}  // namespace arkn
