/*
 * Checks the law that fills the time argument and three arguments of one vector: its length,
 * velocity and acceleration. Each test builds a law with law_of, applies it to a new model and
 * compares values with the closed formulas; for refused laws it compares the model's whole byte
 * image instead.
 */
#include "model/law.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "model/byte_image.h"

namespace arkn {
namespace {

constexpr double kPi = std::numbers::pi;

Law_14 law_of(int n, double to, double a = 0) {
  Law_14 law;
  law.law_n = static_cast<std::int16_t>(n);
  law.law_vec = 4;
  law.law_so = 0.2;
  law.law_l0 = 0.5;
  law.law_to = to;
  law.law_a = a;
  return law;
}

TEST(ApplyLaw, TenPositionsWithoutZeroPosition) {
  auto m = std::make_unique<MODEL>();
  ASSERT_EQ(apply_law(*m, law_of(10, 1)), LawResult::kApplied);
  EXPECT_EQ(m->n_pos, 10);
  EXPECT_EQ(m->n_arg, 3);
  const int pars[] = {kParL, kParV, kParW};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(m->args[k].vec, 4) << k;
    EXPECT_EQ(m->args[k].par, pars[k]) << k;
  }
  for (int i = 0; i < 10; ++i) {
    // Ten positions make nine steps, so position 9 falls exactly at the end time 1.
    EXPECT_NEAR(m->time_arg.value[i], i / 9.0, 1e-15) << i;
    EXPECT_EQ(m->time_arg.given[i], 1) << i;
    EXPECT_EQ(m->args[2].given[i], 1) << i;
  }
  EXPECT_EQ(m->args[0].value[0], 0.5);
  EXPECT_NEAR(m->args[0].value[9], 0.7, 1e-15);
  // Velocity 0.1 pi sin(phi), acceleration 0.1 pi^2 cos(phi) at phi = pi i / 9.
  EXPECT_NEAR(m->args[1].value[0], 0, 1e-15);
  EXPECT_NEAR(m->args[1].value[3], 0.1 * kPi * std::sin(kPi / 3), 1e-14);
  EXPECT_NEAR(m->args[2].value[0], 0.1 * kPi * kPi, 1e-14);
  EXPECT_NEAR(m->args[2].value[9], -0.1 * kPi * kPi, 1e-14);
}

TEST(ApplyLaw, ZeroPositionAddsOneAndOffsetShiftsThePhase) {
  auto m = std::make_unique<MODEL>();
  m->zero_pos = 1;
  ASSERT_EQ(apply_law(*m, law_of(10, 2, 0.5)), LawResult::kApplied);
  EXPECT_EQ(m->n_pos, 11);
  // The extra position leaves ten full steps, so each lasts 2 / 10 = 0.2.
  EXPECT_NEAR(m->time_arg.value[1], 0.2, 1e-15);
  double phi0 = kPi * (0 - 0.5) / 2;
  // Here phi0 is -pi / 4, so the length starts near 0.529 instead of 0.5.
  EXPECT_NEAR(m->args[0].value[0], 0.5 + 0.1 * (1 - std::cos(phi0)), 1e-15);
}

TEST(ApplyLaw, SeventyTwoPositionsFit) {
  auto m = std::make_unique<MODEL>();
  EXPECT_EQ(apply_law(*m, law_of(72, 1)), LawResult::kApplied);
  EXPECT_EQ(m->n_pos, 72);
}

struct Refused {
  int law_n;
  int zero_pos;
  double to;
  LawResult result;
};

TEST(ApplyLaw, RefusedLawsLeaveTheModelUnchanged) {
  // With a zero position 72 would need 73 positions and is refused. The last case has both faults
  // and reports the time, so time is checked before the count.
  const Refused cases[] = {
      {1, 0, 1, LawResult::kBadCount},    {0, 1, 1, LawResult::kBadCount},
      {72, 1, 1, LawResult::kBadCount},   {-5, 0, 1, LawResult::kBadCount},
      {500, 0, 1, LawResult::kBadCount},  {10, 0, 1e-5, LawResult::kNoTime},
      {10, 0, -1e-6, LawResult::kNoTime}, {1, 0, 0, LawResult::kNoTime},
  };
  for (const Refused& c : cases) {
    auto m = std::make_unique<MODEL>();
    m->zero_pos = static_cast<std::int16_t>(c.zero_pos);
    m->n_arg = 1;
    auto before = to_image(*m);
    EXPECT_EQ(apply_law(*m, law_of(c.law_n, c.to)), c.result) << c.law_n << " " << c.to;
    EXPECT_TRUE(to_image(*m) == before) << c.law_n << " " << c.to;
  }
}

}  // namespace
}  // namespace arkn
