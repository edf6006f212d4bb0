// Reduced inertia and loads against closed forms of the mechanics: a single
// turning link and a crank-slider over its whole cycle.
#include "dynamics/reduced_loads.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "dyn_fixtures.h"
#include "kinematics/cycle.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kG = 9.81;

// Graph i of a family: reduction to vector v (p 0 translation, 1 rotation), type t.
void set_graph(ZAV& z, int i, int v, int p, int t) {
  z.graf[i].y_vec = static_cast<std::int16_t>(v);
  z.graf[i].y_par = static_cast<std::int16_t>(p);
  z.graf[i].y_type = static_cast<std::int16_t>(t);
}

// The four reduced-loads graphs of one link: Mn, J, dJ, My (types 0..3).
void four_graphs(MODEL& m, int v, int p) {
  m.dinam.pr_n_i.n_graf = 4;
  for (int t = 0; t < 4; ++t) set_graph(m.dinam.pr_n_i, t, v, p, t);
  m.dinam.dinam_2.n_graf = 1;
  set_graph(m.dinam.dinam_2, 0, v, p, 0);
}

// A link of length 0.3 m turning about the origin at A_k with rate q and
// angular acceleration e, a point mass of 2 kg at its end, Jz on its own.
std::unique_ptr<MODEL> pendulum(double jz) {
  auto m = test::model_with({{1}});
  m->vectors[1].mass.m = {2, 0};
  m->vectors[1].mass.dl = {0.3, 0};
  m->vectors[1].mass.j_axes[2] = jz;
  four_graphs(*m, 1, 1);
  return m;
}

// J_O = m·d² + Jz whatever the speed, so dJ = 0 even when the speed changes
// from position to position; the balancing moment holds the weight,
// M = m·g·d·cos A, and with an angular acceleration also drives the inertia:
// M = J_O·ε + m·g·d·cos A.
TEST(ReducedLoads, TurningLinkWithOnePointMass) {
  for (double e : {0.0, 3.0}) {
    auto m = pendulum(0.01);
    ReductionState st;
    for (int pos = 0; pos < 8; ++pos) {
      const double a = 0.4 + 0.7 * pos;
      test::set_vec(m->vectors[1], 0.3, a, 0, 2.5 + 0.3 * pos * e, 0, e);
      reduce_loads(*m, pos, st);
      const Pr_n_i& pr = m->dinam.pr_n_i;
      const double j = 2 * 0.3 * 0.3 + 0.01;
      EXPECT_NEAR(pr.graf[0].y_cur, 0, 1e-12) << pos;  // no active loads
      EXPECT_NEAR(pr.graf[1].y_cur, j, 1e-12) << pos;
      EXPECT_NEAR(pr.graf[2].y_cur, 0, 1e-11) << pos;
      EXPECT_NEAR(pr.graf[3].y_cur, j * e + 2 * kG * 0.3 * std::cos(a), 1e-11) << pos;
      const Graf_Dinam_2& g = m->dinam.dinam_2.graf_d[0];
      EXPECT_NEAR(g.coord[pos], a, 1e-15);
      EXPECT_NEAR(g.m_red[pos], j, 1e-12);
      EXPECT_NEAR(g.dm_red[pos], 0, 1e-11);
      EXPECT_NEAR(g.f_bal[pos], pr.graf[3].y_cur, 1e-12);
    }
  }
}

// The same link reduced to a translation, shown in other units: a reduced
// mass in grams and moments in kgf·cm follow the display factors.
TEST(ReducedLoads, DisplayUnitsOfTheGraphs) {
  auto m = pendulum(0);
  m->units.u_inertia = 1;  // kg·cm²
  m->units.u_moment = 1;   // kgf·cm (factor 981 per N·m)
  ReductionState st;
  test::set_vec(m->vectors[1], 0.3, 0, 0, 2, 0, 0);
  reduce_loads(*m, 0, st);
  EXPECT_NEAR(m->dinam.pr_n_i.graf[1].y_cur, 0.18 * 10000, 1e-8);
  EXPECT_NEAR(m->dinam.pr_n_i.graf[3].y_cur, 2 * kG * 0.3 * 981, 1e-8);
  EXPECT_NEAR(m->dinam.dinam_2.graf_d[0].m_red[0], 0.18, 1e-12);  // arrays stay internal
}

// A dead point of the reduction link (|Q| ≤ 1e-6) repeats the previous
// values; at position 0 they are 0.
TEST(ReducedLoads, StandingReductionLinkKeepsThePreviousValues) {
  auto m = pendulum(0);
  ReductionState st;
  test::set_vec(m->vectors[1], 0.3, 0.5, 0, 0, 0, 1);
  reduce_loads(*m, 0, st);
  for (int t = 0; t < 4; ++t) EXPECT_EQ(m->dinam.pr_n_i.graf[t].y_cur, 0) << t;
  EXPECT_EQ(m->dinam.dinam_2.graf_d[0].m_red[0], 0);
  test::set_vec(m->vectors[1], 0.3, 0.6, 0, 1, 0, 0);
  reduce_loads(*m, 1, st);
  const double my = m->dinam.pr_n_i.graf[3].y_cur;
  test::set_vec(m->vectors[1], 0.3, 0.7, 0, 1e-7, 0, 0);
  reduce_loads(*m, 2, st);
  EXPECT_EQ(m->dinam.pr_n_i.graf[3].y_cur, my);
  EXPECT_NEAR(m->dinam.pr_n_i.graf[1].y_cur, 0.18, 1e-15);
  const Graf_Dinam_2& g = m->dinam.dinam_2.graf_d[0];
  EXPECT_EQ(g.f_bal[2], g.f_bal[1]);
  EXPECT_EQ(g.m_red[2], g.m_red[1]);
  EXPECT_EQ(g.dm_red[2], g.dm_red[1]);
}

// Masses below 1e-6 kg are ignored; Jz adds inertia but no weight.
TEST(ReducedLoads, TinyMassesAndTheWeightOfJz) {
  auto m = pendulum(0.5);
  m->vectors[1].mass.m = {9e-7, 0};
  ReductionState st;
  test::set_vec(m->vectors[1], 0.3, 0.2, 0, 1.5, 0, 0);
  reduce_loads(*m, 0, st);
  EXPECT_NEAR(m->dinam.pr_n_i.graf[1].y_cur, 0.5, 1e-15);
  EXPECT_NEAR(m->dinam.pr_n_i.graf[3].y_cur, 0, 1e-15);
}

// Closed form of the central crank-slider at crank angle φ: rod angle ψ with
// sin ψ = −(r/l)·sin φ, and the derivatives over φ of every point.
struct SliderForm {
  double r, l;
  double psi(double phi) const { return -std::asin(r / l * std::sin(phi)); }
  double dpsi(double phi) const { return -r * std::cos(phi) / (l * std::cos(psi(phi))); }
  double dxb(double phi) const { return -r * std::sin(phi) - l * std::sin(psi(phi)) * dpsi(phi); }
  // dG/dφ of the rod's centre of mass at g from A.
  std::array<double, 2> dg(double phi, double g) const {
    return {-r * std::sin(phi) - g * std::sin(psi(phi)) * dpsi(phi),
            r * std::cos(phi) + g * std::cos(psi(phi)) * dpsi(phi)};
  }
};

// Crank: Jz 0.002, 1.5 kg at 0.05; rod: 2 kg at 0.16 from A, Jz 0.03; slider 3 kg.
constexpr double kR = 0.1, kL = 0.4;
constexpr double kJc = 0.002, kMc = 1.5, kAc = 0.05, kMr = 2, kGr = 0.16, kJr = 0.03, kMs = 3;

std::unique_ptr<MODEL> loaded_slider() {
  auto m = test::crank_slider(kR, kL);
  Vector* v = m->vectors.data();
  v[1].mass.j_axes[2] = kJc;
  v[1].mass.m = {kMc, 0};
  v[1].mass.dl = {kAc, 0};
  v[2].mass.m = {kMr, 0};
  v[2].mass.dl = {kGr, 0};
  v[2].mass.j_axes[2] = kJr;
  v[3].mass.m = {kMs, 0};  // at the start of vector 3: the slider B
  four_graphs(*m, 1, 1);
  m->dinam.n_force = 0;
  m->dinam.n_moment = 0;
  return m;
}

// J(φ) = Jc + mc·ac² + mr·|dG/dφ|² + Jr·(dψ/dφ)² + ms·(dxB/dφ)²,
// by equal kinetic energy at unit crank speed.
double slider_inertia(const SliderForm& f, double phi) {
  const auto g = f.dg(phi, kGr);
  return kJc + kMc * kAc * kAc + kMr * (g[0] * g[0] + g[1] * g[1]) +
         kJr * f.dpsi(phi) * f.dpsi(phi) + kMs * f.dxb(phi) * f.dxb(phi);
}

// Height change of the masses over φ: the weights' share of the balancing moment.
double slider_weight_moment(const SliderForm& f, double phi) {
  return kG * (kMc * kAc * std::cos(phi) + kMr * f.dg(phi, kGr)[1]);
}

TEST(ReducedLoads, CrankSliderOverTheCycleAgainstItsClosedForm) {
  auto m = loaded_slider();
  const SliderForm f{kR, kL};
  const double w = 2 * kPi;
  ReductionState st;
  double j_prev = 0, phi_prev = 0;
  run_cycle(*m, [&](MODEL& model, int pos) {
    reduce_loads(model, pos, st);
    const double phi = 2 * kPi * pos / 71;
    const double j = slider_inertia(f, phi);
    const Pr_n_i& pr = model.dinam.pr_n_i;
    EXPECT_NEAR(pr.graf[1].y_cur, j, 1e-10) << pos;
    EXPECT_NEAR(model.dinam.dinam_2.graf_d[0].m_red[pos], j, 1e-10) << pos;
    // dJ/dφ: the backward difference of J between the positions.
    const double dj = pos == 0 ? 0 : (j - j_prev) / (phi - phi_prev);
    EXPECT_NEAR(pr.graf[2].y_cur, dj, 1e-8) << pos;
    EXPECT_NEAR(model.dinam.dinam_2.graf_d[0].dm_red[pos], dj, 1e-8) << pos;
    // At constant ω the balancing moment supplies dT/dt = ½·J'(φ)·ω³ and lifts
    // the weights: M = ½·J'(φ)·ω² + g·Σ m·dy/dφ (J' by a fine central difference).
    const double h = 1e-6;
    const double jd = (slider_inertia(f, phi + h) - slider_inertia(f, phi - h)) / (2 * h);
    EXPECT_NEAR(pr.graf[3].y_cur, 0.5 * jd * w * w + slider_weight_moment(f, phi), 1e-6) << pos;
    EXPECT_NEAR(pr.graf[0].y_cur, 0, 1e-12) << pos;
    j_prev = j;
    phi_prev = phi;
  });
}

// Active loads: a gas force on the piston along the guide and a moment on the
// crank, reduced to the crank: Mп = F·(e·v_B)/ω + M.
TEST(ReducedLoads, ActiveForceAndMomentOnTheCrankSlider) {
  auto m = loaded_slider();
  const SliderForm f{kR, kL};
  Dinam& d = m->dinam;
  d.n_force = 1;
  d.n_moment = 1;
  d.forces[0].app_vec = 3;  // applied at B, the start of vector 3
  d.forces[0].dir_vec = 3;  // along vector 3, that is −x: pushing the piston towards O
  d.forces[0].value.fill(1000);
  d.forces[0].given.fill(1);
  d.moments[0].app_vec = 1;
  d.moments[0].value.fill(-7);
  d.moments[0].given.fill(1);
  ReductionState st;
  run_cycle(*m, [&](MODEL& model, int pos) {
    reduce_loads(model, pos, st);
    const double phi = 2 * kPi * pos / 71;
    // v_B = dxB/dφ·ω along +x; the force along −x: F·(−dxB/dφ).
    EXPECT_NEAR(model.dinam.pr_n_i.graf[0].y_cur, -1000 * f.dxb(phi) - 7, 1e-8) << pos;
  });
}

// A line-of-action vector of negative length turns the force by π: the same
// force as along the vector reversed.
TEST(ReducedLoads, NegativeDirectionVectorReversesTheForce) {
  double got[2] = {};
  for (int reversed = 0; reversed < 2; ++reversed) {
    auto m = pendulum(0);
    m->vectors[1].mass.m = {0, 0};
    test::set_vec(m->vectors[1], 0.3, 0.9, 0, 2, 0, 0);
    // Vector 9, in no contour, gives the direction: L −1 at A 0.2, or L 1 at 0.2 + π.
    test::set_vec(m->vectors[9], reversed ? -1.0 : 1.0, reversed ? 0.2 : 0.2 + kPi);
    Force& fr = m->dinam.forces[0];
    m->dinam.n_force = 1;
    fr.app_vec = 1;
    fr.dir_vec = 9;
    fr.Lr = 0.3;
    fr.value[0] = 50;
    ReductionState st;
    reduce_loads(*m, 0, st);
    got[reversed] = m->dinam.pr_n_i.graf[0].y_cur;
  }
  // Point at the end of the link moves at 0.3·2 along A + π/2; force at 0.2 + π:
  // power 50·0.6·cos(0.9 + π/2 − 0.2 − π) = 30·cos(0.7 − π/2), over Q = 2.
  EXPECT_NEAR(got[0], 15 * std::cos(0.7 - kPi / 2), 1e-12);
  EXPECT_NEAR(got[1], got[0], 1e-12);
}

// The reduced-loads table of the turning link: J and My at three angles,
// J = 2·0.3² = 0.18, My = 2·9.81·0.3·cos A = 5.886·cos A.
TEST(ReducedTable, LinesOfASmallFixture) {
  auto m = pendulum(0);
  Pr_n_i& pr = m->dinam.pr_n_i;
  pr.n_graf = 2;
  set_graph(pr, 0, 1, 1, 1);
  set_graph(pr, 1, 1, 1, 3);
  ReductionState st;
  StringReport out;
  for (int pos = 0; pos < 3; ++pos) {
    test::set_vec(m->vectors[1], 0.3, pos * kPi / 3, 0, 2, 0, 0);
    reduce_loads(*m, pos, st);
    print_reduced(pr, pos, 3, m->units, out);
  }
  const std::vector<std::string> want = {
      "",
      "   Приведенные нагрузки и ",
      "  инерционные характеристики",
      "┌────────────┬────────────────────────────────┐",
      "│Тип и вектор│  j 1  ,кг∙м∙м     My1  ,Н∙м    │",
      "│    Nпол    │                                │",
      "├────────────┼────────────────────────────────┤",
      "│     0      │          0.18           5.886  │",
      "│     1      │          0.18           2.943  │",
      "│     2      │          0.18          -2.943  │",
      "└────────────┴────────────────────────────────┘",
  };
  EXPECT_EQ(test::report_lines(out.text), want);
}

}  // namespace
}  // namespace arkn
