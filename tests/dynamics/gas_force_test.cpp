// The gas force of an indicator diagram on a crank-slider, against pressures
// worked out by hand at chosen crank angles.
#include "dynamics/gas_force.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dyn_fixtures.h"

namespace arkn {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kDeg = kPi / 180;

// Crank 0.1 m, rod 0.4 m: the piston vector (B→O) has length
// x(φ) = r·cos φ + √(l² − r²·sin² φ), 0.5 at φ = 0 (top dead centre, nearest the
// head) and 0.3 at φ = π. Positions k at φ_k = 360°·k/71.
double x_of(double phi) {
  const double r = 0.1, l = 0.4;
  return r * std::cos(phi) + std::sqrt(l * l - r * r * std::sin(phi) * std::sin(phi));
}
double phi_of(int k) { return 2 * kPi * k / 71; }

DVS diagram(int strokes) {
  DVS d;
  d.strokes = static_cast<std::int16_t>(strokes);
  d.force_no = 2;
  d.crank_vec = 1;
  d.piston_vec = 3;
  d.bore = 0.1;  // S = π·0.1²/4
  d.compr = 11;  // c = 0.2/10 = 0.02: h(x) = 0.52 − x, h_b = 0.22
  d.p_rise = 2;
  d.p_work = 1e5;
  d.k_up = 1.4;
  d.k_down = 1.3;
  d.in_open = 10 * kDeg;
  d.in_close = 40 * kDeg;
  d.ex_open = 60 * kDeg;
  d.ign_adv = 20 * kDeg;
  d.inj_phase = 30 * kDeg;
  return d;
}

constexpr double kArea = kPi * 0.1 * 0.1 / 4;
double h_of(double x) { return 0.52 - x; }

// Two-stroke, counting from bottom dead centre: θ = φ + 180° (mod 360°).
//   p_c = 1e5·(0.22/h(x(−20°)))^1.4 at ignition, p_z = 2·p_c;
//   injection ends at φ = 10°: h_e = h(x(10°)).
//   k 1  (φ   5.07°, θ 185.07°): injection          p = p_z
//   k 10 (φ  50.70°, θ 230.70°): expansion          p = p_z·(h_e/h)^1.3
//   k 30 (φ 152.11°, θ 332.11°): exhaust            p = 1e5
//   k 38 (φ 192.68°, θ  12.68°): intake             p = 1e5
//   k 50 (φ 253.52°, θ  73.52°): compression        p = 1e5·(0.22/h)^1.4
//   k 69 (φ 349.86°, θ 169.86°): ignition           p = p_c + (9.86°/20°)·(p_z − p_c)
TEST(GasForce, TwoStrokeDiagramAtChosenCrankAngles) {
  auto m = test::crank_slider(0.1, 0.4);
  m->cur_pos = 17;
  CylinderState st;
  ASSERT_EQ(gas_force(*m, diagram(0), &st), kGasForceDone);
  EXPECT_NEAR(st.l_max, 0.5, 1e-12);
  EXPECT_NEAR(st.l_min, 0.3, 1e-12);
  EXPECT_NEAR(st.a_tdc, 0, 1e-12);
  EXPECT_NEAR(st.a_bdc, kPi, 1e-12);
  EXPECT_NEAR(st.clearance, 0.02, 1e-12);

  const double p_c = 1e5 * std::pow(0.22 / h_of(x_of(-20 * kDeg)), 1.4);
  const double p_z = 2 * p_c;
  const double h_e = h_of(x_of(10 * kDeg));
  EXPECT_NEAR(st.p_ignition, p_c, 1e-6);
  struct Case {
    int k;
    double p;
  };
  const double th69 = 360.0 * 69 / 71 + 180 - 360;
  const Case cases[] = {
      {1, p_z},
      {10, p_z * std::pow(h_e / h_of(x_of(phi_of(10))), 1.3)},
      {30, 1e5},
      {38, 1e5},
      {50, 1e5 * std::pow(0.22 / h_of(x_of(phi_of(50))), 1.4)},
      {69, p_c + (th69 - 160) / 20 * (p_z - p_c)},
  };
  const Force& f = m->dinam.forces[1];
  for (const Case& c : cases) EXPECT_NEAR(f.value[c.k], c.p * kArea, 1e-6 * c.p * kArea) << c.k;
  EXPECT_EQ(f.app_vec, 3);
  EXPECT_EQ(f.dir_vec, 3);
  for (int k = 0; k < 72; ++k) EXPECT_EQ(f.given[k], 1) << k;
  // The current position is solved again.
  EXPECT_EQ(m->cur_pos, 17);
  EXPECT_NEAR(m->vectors[1].par[kParA], phi_of(17), 1e-12);
}

// Four-stroke, counting from top dead centre over 4π: one crank revolution
// meets only intake (to 180° + 40°) and compression.
//   k 1 (θ 5.07°) and k 38 (θ 192.68°): intake; k 50 (θ 253.52°): compression.
TEST(GasForce, FourStrokeCountsFromTopDeadCentre) {
  auto m = test::crank_slider(0.1, 0.4);
  CylinderState st;
  ASSERT_EQ(gas_force(*m, diagram(1), &st), kGasForceDone);
  const Force& f = m->dinam.forces[1];
  EXPECT_NEAR(f.value[1], 1e5 * kArea, 1e-9);
  EXPECT_NEAR(f.value[38], 1e5 * kArea, 1e-9);
  const double p50 = 1e5 * std::pow(0.22 / h_of(x_of(phi_of(50))), 1.4);
  EXPECT_NEAR(f.value[50], p50 * kArea, 1e-6 * p50 * kArea);
}

// A compression ratio of 2 or less leaves a clearance of one stroke.
TEST(GasForce, SmallCompressionRatioGivesTheStrokeAsClearance) {
  auto m = test::crank_slider(0.1, 0.4);
  DVS d = diagram(0);
  d.compr = 1.5;
  CylinderState st;
  ASSERT_EQ(gas_force(*m, d, &st), kGasForceDone);
  EXPECT_NEAR(st.clearance, 0.2, 1e-12);
  // Compression at k 50 with h = 0.7 − x and h_b = 0.4.
  const double p50 = 1e5 * std::pow(0.4 / (0.7 - x_of(phi_of(50))), 1.4);
  EXPECT_NEAR(m->dinam.forces[1].value[50], p50 * kArea, 1e-6 * p50 * kArea);
}

// A new diagram has no bore: the force is 0 at every position.
TEST(GasForce, NewDiagramGivesZeroForce) {
  auto m = test::crank_slider(0.1, 0.4);
  m->dinam.forces[0].value.fill(123);
  DVS d;
  d.crank_vec = 1;
  d.piston_vec = 3;
  ASSERT_EQ(apply_engine_diagrams(*m, std::span(&d, 1), 1), 1);
  for (int k = 0; k < 72; ++k) EXPECT_EQ(m->dinam.forces[0].value[k], 0) << k;
}

// Numbers from a diagram file that name nothing leave the model alone.
TEST(GasForce, AbsentForceOrVectorIsRefused) {
  auto m = test::crank_slider(0.1, 0.4);
  const auto before = m->dinam.forces;
  DVS d = diagram(0);
  d.force_no = 4;
  EXPECT_EQ(gas_force(*m, d), kGasForceNoForce);
  d.force_no = 0;
  EXPECT_EQ(gas_force(*m, d), kGasForceNoForce);
  d = diagram(0);
  d.piston_vec = 51;
  EXPECT_EQ(gas_force(*m, d), kGasForceNoVector);
  d = diagram(0);
  d.crank_vec = 0;
  EXPECT_EQ(gas_force(*m, d), kGasForceNoVector);
  EXPECT_EQ(m->dinam.forces[1].value, before[1].value);
  DVS three[3] = {diagram(0), diagram(0), diagram(0)};
  three[1].force_no = 9;
  EXPECT_EQ(apply_engine_diagrams(*m, three, 7), 2);   // count clamped to 3, one refused
  EXPECT_EQ(apply_engine_diagrams(*m, three, -1), 0);
}

}  // namespace
}  // namespace arkn
