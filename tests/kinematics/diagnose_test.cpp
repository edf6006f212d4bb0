// The diagnosis against closed forms: dead centres of a crank-slider with
// offset and of a crank-rocker, limit positions of a four-bar that is not
// Grashof, transmission-angle extremes, the Grashof classes; and mechanisms
// that never assemble, have zero or NaN lengths.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "kinematics/diagnose.h"
#include "mechanisms.h"

namespace arkn::test {
namespace {

constexpr double kPi = std::numbers::pi;

// The arguments of the dead centres of one kind.
std::vector<double> dead_args(const ContourDiagnosis& c, DeadKind kind) {
  std::vector<double> out;
  for (const DeadCentre& d : c.dead)
    if (d.kind == kind) out.push_back(d.arg);
  return out;
}

void expect_near_all(const std::vector<double>& got, const std::vector<double>& want, double tol) {
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_NEAR(got[i], want[i], tol) << i;
}

TEST(Diagnose, OffsetCrankSliderDeadCentresAreTheTextbookAngles) {
  // Crank r, rod l, the slide e below the pin: B = (x, e) over the slide.
  const double r = 0.1, l = 0.4, e = 0.05;
  auto m = crank_slider();
  m->vectors[3].par = {e, -kPi / 2, 0};  // B→P: down to the slide
  m->vectors[4].par = {0.5, kPi, 0};     // P→O along the slide, length sought
  CONTUR& c = m->conturs[0];
  c.n_vec = 4;
  c.vec[3] = 4;
  c.unk_vec = {4, 2, 4};
  const Diagnosis d = diagnose(*m);
  ASSERT_EQ(d.problem, "");
  ASSERT_EQ(d.contours.size(), 1u);
  const ContourDiagnosis& cd = d.contours[0];
  // Extended: crank along the rod, |OB| = l + r; folded: against it, |OB| = l − r.
  expect_near_all(dead_args(cd, DeadKind::output),
                  {std::asin(e / (l + r)), kPi + std::asin(e / (l - r))}, 1e-10);
  EXPECT_EQ(dead_args(cd, DeadKind::input), std::vector<double>{});
  ASSERT_EQ(cd.bands.size(), 1u);
  EXPECT_TRUE(cd.has_transmission);
  EXPECT_FALSE(cd.has_grashof);
}

TEST(Diagnose, CrankRockerDeadCentresTransmissionAndClass) {
  const double a = 0.1, b = 0.35, c = 0.3, f = 0.4;  // crank, coupler, rocker, frame
  const Diagnosis d = diagnose(*four_bar());
  ASSERT_EQ(d.contours.size(), 1u);
  const ContourDiagnosis& cd = d.contours[0];
  // Crank and coupler in line: |OC| = b ± a, and the cosine rule in O, C, D.
  auto at = [&](double oc) { return std::acos((oc * oc + f * f - c * c) / (2 * oc * f)); };
  expect_near_all(dead_args(cd, DeadKind::output), {at(a + b), kPi + at(b - a)}, 1e-10);
  for (const DeadCentre& x : cd.dead) EXPECT_EQ(x.vec, 3) << "the rocker stops";
  // cos μ = (b² + c² − a² − f² + 2af cos θ) / (2bc), extreme at θ = 0 and π.
  auto mu = [&](double th) {
    return std::acos((b * b + c * c - a * a - f * f + 2 * a * f * std::cos(th)) / (2 * b * c));
  };
  ASSERT_TRUE(cd.has_transmission);
  EXPECT_NEAR(cd.mu_min.value, mu(0), 1e-12);
  EXPECT_NEAR(cd.mu_max.value, mu(kPi), 1e-12);
  EXPECT_NEAR(cd.mu_min.arg, 0, 1e-6);
  EXPECT_NEAR(cd.mu_max.arg, kPi, 1e-6);
  ASSERT_TRUE(cd.has_grashof);
  EXPECT_EQ(cd.grashof, GrashofClass::crank_rocker);
  EXPECT_DOUBLE_EQ(cd.s_plus_l, 0.5);
  EXPECT_DOUBLE_EQ(cd.p_plus_q, 0.65);
}

TEST(Diagnose, NonGrashofFourBarStopsAtTheCosineRuleLimits) {
  auto m = four_bar();
  m->vectors[1].par[0] = 0.3;  // crank 0.3: s + l = 0.7 > p + q = 0.65
  const double a = 0.3, b = 0.35, c = 0.3, f = 0.4;
  // Coupler and rocker in line, |BD| = b + c.
  const double limit = std::acos((a * a + f * f - (b + c) * (b + c)) / (2 * a * f));
  const Diagnosis d = diagnose(*m);
  const ContourDiagnosis& cd = d.contours[0];
  ASSERT_EQ(cd.bands.size(), 2u);
  EXPECT_EQ(cd.bands[0].from, 0);
  EXPECT_NEAR(cd.bands[0].to, limit, 1e-10);
  EXPECT_NEAR(cd.bands[1].from, 2 * kPi - limit, 1e-10);
  EXPECT_NEAR(cd.bands[1].to, 2 * kPi, 1e-15);
  expect_near_all(dead_args(cd, DeadKind::input), {limit, 2 * kPi - limit}, 1e-10);
  EXPECT_EQ(cd.grashof, GrashofClass::triple_rocker);
}

TEST(Diagnose, GrashofClassesByLinkLengths) {
  struct Case {
    double crank, coupler, rocker, frame;
    GrashofClass want;
  };
  const Case cases[] = {
      {1, 3, 2.5, 3.5, GrashofClass::crank_rocker},
      {3, 3, 2.5, 1, GrashofClass::double_crank},
      {3, 1, 2.5, 3.5, GrashofClass::double_rocker},
      {3, 3.5, 1, 2.5, GrashofClass::rocker_crank},
      {1, 2, 1, 2, GrashofClass::change_point},
      {0.1, 0.7, 0.2, 0.6, GrashofClass::change_point},  // 0.1 + 0.7 is 0.8 less one ulp
      {1, 3, 2.5, 5, GrashofClass::triple_rocker},
      {-1, 3, 2.5, 3.5, GrashofClass::crank_rocker},     // a length stored negative
  };
  for (const Case& c : cases)
    EXPECT_EQ(grashof_class(c.crank, c.coupler, c.rocker, c.frame), c.want)
        << c.crank << " " << c.coupler << " " << c.rocker << " " << c.frame;
}

TEST(Diagnose, ChangePointFourBarWithFixedVariantChangesBranchWhereItHappens) {
  const Diagnosis d = diagnose(*parallelogram_four_bar());
  const ContourDiagnosis& cd = d.contours[0];
  EXPECT_EQ(cd.branch_pos, std::vector<int>{36});
  EXPECT_EQ(cd.grashof, GrashofClass::change_point);
  // The links line up at 0, π and 2π: dead centres of the input.
  std::vector<double> inputs = dead_args(cd, DeadKind::input);
  ASSERT_EQ(inputs.size(), 3u);
  EXPECT_NEAR(inputs[0], 0, 1e-12);
  EXPECT_NEAR(inputs[1], kPi, 1e-6);  // a touch of zero, found by its minimum
  EXPECT_NEAR(inputs[2], 2 * kPi, 1e-12);
}

TEST(Diagnose, SliderDrivenCrankHasInputDeadCentresAtTheStrokeEnds) {
  const Diagnosis d = diagnose(*slider_driven_crank());
  EXPECT_EQ(dead_args(d.contours[0], DeadKind::input), (std::vector<double>{1, 3}));
}

TEST(Diagnose, BrokenMechanismsSayWhatIsWrong) {
  auto never = four_bar();
  never->vectors[4].par[0] = 10;  // a frame no chain can span
  const ContourDiagnosis n = diagnose(*never).contours[0];
  EXPECT_TRUE(n.analysed);
  EXPECT_TRUE(n.bands.empty());
  EXPECT_TRUE(n.dead.empty());

  auto zero = four_bar();
  zero->vectors[2].par[0] = 0;  // no coupler
  const ContourDiagnosis z = diagnose(*zero).contours[0];
  EXPECT_TRUE(z.bands.empty());

  auto nan = four_bar();
  nan->vectors[3].par[0] = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(diagnose(*nan).problem, "vector 3 has a parameter that is not a number");

  auto still = four_bar();
  still->n_arg = 0;
  EXPECT_EQ(diagnose(*still).problem, "no argument drives a length or an angle of a vector");
}

}  // namespace
}  // namespace arkn::test
