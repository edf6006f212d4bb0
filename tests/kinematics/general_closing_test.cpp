// Contours without a closed-form module, closed by Newton's method: closure
// and its time derivatives checked from the tables alone, closed forms of
// spatial mechanisms, the planar modules reproduced, assemblies followed
// through a change point and open bands, and the sets that cannot be closed.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "kinematics/cycle.h"
#include "kinematics/module_message.h"
#include "kinematics/vector_table.h"
#include "mechanisms.h"
#include "model/access.h"
#include "model/cp866.h"
#include "model/module_recognition.h"

namespace arkn::test {
namespace {

constexpr double kPi = std::numbers::pi;

double angle_diff(double a, double b) { return std::remainder(a - b, 2 * kPi); }

// The closure of a contour and its first and second time derivatives, from
// the records' L, A, B and their rates, component by component, with the
// sums of the magnitudes of their terms as the scale of each.
struct ClosureRates {
  double gap = 0, rate = 0, accel = 0;        // |Σ|, |Σ'|, |Σ''|
  double size = 0, rate_scale = 0, accel_scale = 0;
};

ClosureRates closure_rates(const MODEL& m, const CONTUR& c) {
  double x[3] = {}, v[3] = {}, a[3] = {};
  ClosureRates out;
  for (int i = 0; i < vec_count(c); ++i) {
    const Vector& w = m.vectors[c.vec[i]];
    const double l = w.par[0], al = w.par[1], be = m.space_mode ? w.par[2] : 0;
    const double dl = w.vel[0], da = w.vel[1], db = m.space_mode ? w.vel[2] : 0;
    const double ddl = w.acc[0], dda = w.acc[1], ddb = m.space_mode ? w.acc[2] : 0;
    const double ca = std::cos(al), sa = std::sin(al), cb = std::cos(be), sb = std::sin(be);
    // x = L cA cB, y = L sA, z = L cA sB, differentiated by hand.
    x[0] += l * ca * cb;
    x[1] += l * sa;
    x[2] += l * ca * sb;
    v[0] += dl * ca * cb - l * da * sa * cb - l * db * ca * sb;
    v[1] += dl * sa + l * da * ca;
    v[2] += dl * ca * sb - l * da * sa * sb + l * db * ca * cb;
    a[0] += ddl * ca * cb - 2 * dl * da * sa * cb - 2 * dl * db * ca * sb - l * dda * sa * cb -
            l * ddb * ca * sb - l * da * da * ca * cb + 2 * l * da * db * sa * sb -
            l * db * db * ca * cb;
    a[1] += ddl * sa + 2 * dl * da * ca + l * dda * ca - l * da * da * sa;
    a[2] += ddl * ca * sb - 2 * dl * da * sa * sb + 2 * dl * db * ca * cb - l * dda * sa * sb +
            l * ddb * ca * cb - l * da * da * ca * sb - 2 * l * da * db * sa * cb -
            l * db * db * ca * sb;
    out.size += std::abs(l);
    out.rate_scale += std::abs(dl) + std::abs(l * da) + std::abs(l * db);
    out.accel_scale += std::abs(ddl) + 2 * std::abs(dl * da) + 2 * std::abs(dl * db) +
                       std::abs(l * dda) + std::abs(l * ddb) + std::abs(l * da * da) +
                       2 * std::abs(l * da * db) + std::abs(l * db * db);
  }
  out.gap = std::hypot(x[0], x[1], x[2]);
  out.rate = std::hypot(v[0], v[1], v[2]);
  out.accel = std::hypot(a[0], a[1], a[2]);
  return out;
}

std::vector<Mechanism> newton_cases() {
  std::vector<Mechanism> all = general_mechanisms();
  all.push_back({"rssr", &rssr});
  return all;
}

class NewtonClosed : public ::testing::TestWithParam<Mechanism> {};

TEST_P(NewtonClosed, ClosureAndItsTimeDerivativesVanishAtEveryPosition) {
  auto m = GetParam().build();
  run_cycle(*m, [&](MODEL& s, int k) {
    const CONTUR& c = s.conturs[0];
    const ClosureRates r = closure_rates(s, c);
    EXPECT_EQ(c.close.open, 0) << "position " << k;
    EXPECT_LE(r.gap, 1e-12 * r.size) << "position " << k;
    EXPECT_LE(r.rate, 1e-9 * r.rate_scale) << "position " << k;
    EXPECT_LE(r.accel, 1e-9 * r.accel_scale) << "position " << k;
  });
}

INSTANTIATE_TEST_SUITE_P(General, NewtonClosed, ::testing::ValuesIn(newton_cases()),
                         [](const auto& p) { return p.param.name; });

TEST(GeneralClosing, RecognitionLeavesTheseSetsToIt) {
  struct Case {
    const char* name;
    std::unique_ptr<MODEL> (*build)();
    int module;
  };
  const Case cases[] = {{"rssr", &rssr, 20}, {"spatial_slider", &spatial_slider, 18}};
  for (const Case& c : cases) {
    auto m = c.build();
    recognise_module(m->conturs[0], m->space_mode);
    EXPECT_EQ(m->conturs[0].module, c.module) << c.name;
  }
  for (const Mechanism& g : general_mechanisms()) {
    auto m = g.build();
    if (m->space_mode == 1) continue;
    recognise_module(m->conturs[0], 0);
    EXPECT_EQ(m->conturs[0].module, 0) << g.name;
  }
}

// The RSSR's input–output equation: with the rocker vector R→Q equal to
// r3·(cos B3, 0, sin B3) and d = Q − P, |d − r3 u|² = r2² gives
// d_x cos B3 + d_z sin B3 = (|d|² + r3² − r2²) / (2 r3), solved for B3 on the
// stored assembly; the coupler then runs from P to R = Q − r3 u.
TEST(GeneralClosing, RssrFollowsItsInputOutputEquation) {
  auto m = rssr();
  const double r1 = 0.1, r2 = 0.35, r3 = 0.3;
  const Vector& frame = m->vectors[4];
  const double lf = frame.par[0], af = frame.par[1], bf = frame.par[2];
  const double q[3] = {-lf * std::cos(af) * std::cos(bf), -lf * std::sin(af),
                       -lf * std::cos(af) * std::sin(bf)};
  run_cycle(*m, [&](MODEL& s, int k) {
    const double phi = s.args[0].value[k];
    const double d[3] = {q[0] - r1 * std::cos(phi), q[1] - r1 * std::sin(phi), q[2]};
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double rhs = (dd + r3 * r3 - r2 * r2) / (2 * r3);
    const double b3 = std::atan2(d[2], d[0]) + std::acos(rhs / std::hypot(d[0], d[2]));
    const double c[3] = {d[0] - r3 * std::cos(b3), d[1], d[2] - r3 * std::sin(b3)};
    EXPECT_NEAR(angle_diff(s.vectors[3].par[kParB], b3), 0, 1e-12) << "position " << k;
    EXPECT_NEAR(angle_diff(s.vectors[2].par[kParA], std::asin(c[1] / r2)), 0, 1e-12)
        << "position " << k;
    EXPECT_NEAR(angle_diff(s.vectors[2].par[kParB], std::atan2(c[2], c[0])), 0, 1e-12)
        << "position " << k;
  });
}

// The slider on the guide through G with direction g (S→G = s·g) and the rod
// |S − P| = r: s² − 2 s (g·d) + |d|² − r² = 0 with d = G − P, the larger root.
TEST(GeneralClosing, SpatialSliderFollowsItsClosedForm) {
  auto m = spatial_slider();
  const double r1 = 0.1, r = 0.4;
  const Vector& frame = m->vectors[4];
  const double lf = frame.par[0], af = frame.par[1], bf = frame.par[2];
  const double gp[3] = {-lf * std::cos(af) * std::cos(bf), -lf * std::sin(af),
                        -lf * std::cos(af) * std::sin(bf)};
  const double a3 = m->vectors[3].par[kParA], b3 = m->vectors[3].par[kParB];
  const double g[3] = {std::cos(a3) * std::cos(b3), std::sin(a3), std::cos(a3) * std::sin(b3)};
  run_cycle(*m, [&](MODEL& s, int k) {
    const double phi = s.args[0].value[k];
    const double d[3] = {gp[0] - r1 * std::cos(phi), gp[1] - r1 * std::sin(phi), gp[2]};
    const double gd = g[0] * d[0] + g[1] * d[1] + g[2] * d[2];
    const double dd = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    const double len = gd + std::sqrt(gd * gd - dd + r * r);
    EXPECT_NEAR(s.vectors[3].par[kParL], len, 1e-12) << "position " << k;
    EXPECT_NEAR(s.vectors[3].par[kParA], a3, 0) << "the guide stays";
  });
}

// Every record of every position of a cycle, and the open flags.
struct Table {
  std::vector<Vector> rows;
  std::vector<int> open;
};

template <class Also = void (*)(MODEL&, int)>
Table table_of(MODEL& m, Also also = [](MODEL&, int) {}) {
  Table t;
  run_cycle(m, [&](MODEL& s, int k) {
    t.rows.insert(t.rows.end(), s.vectors.begin(), s.vectors.end());
    t.open.push_back(s.conturs[0].close.open);
    also(s, k);
  });
  return t;
}

// Two tables agree to 1e-12 of each quantity's largest magnitude over the
// cycle; backward differences magnify the rounding of positions by 1/dt and
// 1/dt², so their rates (`numeric`) are held to 1e-9.
void expect_same_table(const Table& a, const Table& b, bool numeric, const std::string& what) {
  ASSERT_EQ(a.rows.size(), b.rows.size());
  EXPECT_EQ(a.open, b.open) << what;
  for (int q = 0; q < 9; ++q) {
    auto value = [&](const Vector& v) { return q < 3 ? v.par[q] : q < 6 ? v.vel[q - 3] : v.acc[q - 6]; };
    double scale = 1e-300;
    for (const Vector& v : a.rows) scale = std::max(scale, std::abs(value(v)));
    for (std::size_t i = 0; i < a.rows.size(); ++i) {
      const double d = q == 1 || q == 2 ? angle_diff(value(a.rows[i]), value(b.rows[i]))
                                        : value(a.rows[i]) - value(b.rows[i]);
      ASSERT_LE(std::abs(d), (numeric && q >= 3 ? 1e-9 : 1e-12) * scale)
          << what << ": quantity " << q << " vector " << i % 51 << " position " << i / 51;
    }
  }
}

// Moved out of the slots recognition reads, the crank-slider and the four-bar
// are closed by Newton's method and give the tables of modules 3 and 4, for
// every variant (3 and 4 change assembly at position 30) and in both modes.
TEST(GeneralClosing, ReproducesModulesThreeAndFour) {
  struct Case {
    const char* name;
    std::unique_ptr<MODEL> (*module)();
  };
  const Case cases[] = {{"crank_slider", &crank_slider}, {"four_bar", &four_bar}};
  for (const Case& c : cases)
    for (int variant = 1; variant <= 4; ++variant)
      for (int mode : {0, 1}) {
        auto closed_form = c.module();
        auto general = c.module();
        for (MODEL* m : {closed_form.get(), general.get()}) {
          m->conturs[0].variant[0] = static_cast<std::int16_t>(variant);
          m->conturs[0].change_pos[0] = 30;
          m->deriv_mode = static_cast<std::int16_t>(mode);
        }
        CONTUR& g = general->conturs[0];
        g.unk_vec = {g.unk_vec[0], g.unk_vec[0], g.unk_vec[1]};
        g.unk_par = {kNoPar, g.unk_par[0], g.unk_par[1]};
        g.module = 0;
        expect_same_table(table_of(*closed_form), table_of(*general), mode == 0,
                          std::string(c.name) + " variant " + std::to_string(variant) +
                              " mode " + std::to_string(mode));
      }
}

// A four-bar of links a, b, c, d (crank, coupler, rocker, frame), the crank
// turning once from `from` radians; module 4, or the same functions in slots
// 1 and 2 for the general closing.
std::unique_ptr<MODEL> four_bar_of(double a, double b, double c, double d, double from,
                                   bool general) {
  auto m = four_bar();
  m->vectors[1].par[kParL] = a;
  m->vectors[2].par[kParL] = b;
  m->vectors[3].par[kParL] = c;
  m->vectors[4].par[kParL] = d;
  m->vectors[1].par[kParA] = from;
  m->args[0].value[0] = from;
  m->args[0].value[71] = from + 2 * kPi;
  if (general) {
    CONTUR& g = m->conturs[0];
    g.unk_vec = {2, 2, 3};
    g.unk_par = {kNoPar, kParA, kParA};
    g.module = 0;
  }
  return m;
}

// A drag link (the frame shortest): coupler and rocker turn whole turns, so
// the closing brings its angles back into −π..π again and again. It still
// gives module 4's table, and the trig memo then holds cos and sin of the very
// angles stored, not of the angles before they were brought back.
TEST(GeneralClosing, DragLinkTurnsItsAnglesAroundAsModuleFour) {
  auto module = four_bar_of(0.3, 0.35, 0.3, 0.1, 0, false);
  auto general = four_bar_of(0.3, 0.35, 0.3, 0.1, 0, true);
  general->vectors[2].par[kParA] = 2.1;
  general->vectors[3].par[kParA] = -1.6;
  int wrapped = 0;
  double last = general->vectors[3].par[kParA];
  const Table got = table_of(*general, [&](MODEL& s, int k) {
    for (int v : {2, 3}) {
      const Vector& x = s.vectors[v];
      double c, sn;
      cos_sin(x, c, sn);
      EXPECT_EQ(c, std::cos(x.par[kParA])) << "vector " << v << " position " << k;
      EXPECT_EQ(sn, std::sin(x.par[kParA])) << "vector " << v << " position " << k;
    }
    wrapped += std::abs(s.vectors[3].par[kParA] - last) > kPi;
    last = s.vectors[3].par[kParA];
  });
  EXPECT_GE(wrapped, 1) << "the rocker turns through ±π";
  expect_same_table(table_of(*module), got, false, "drag link");
}

// A parallelogram passes its change point where all four links are in line.
// Module 4 keeps the sign of the coupler–rocker angle and so turns into the
// antiparallelogram there; the general closing stays a parallelogram: the
// coupler parallel to the frame, the rocker to the crank.
TEST(GeneralClosing, FollowsTheParallelogramThroughItsChangePoint) {
  auto general = four_bar_of(0.1, 0.3, 0.1, 0.3, 0.05, true);
  general->vectors[2].par[kParA] = 0;
  general->vectors[3].par[kParA] = 0.05 + kPi;
  int module_left = 0;
  auto module = four_bar_of(0.1, 0.3, 0.1, 0.3, 0.05, false);
  run_cycle(*module, [&](MODEL& s, int) {
    module_left += std::abs(angle_diff(s.vectors[2].par[kParA], 0)) > 1e-6;
  });
  EXPECT_GT(module_left, 20) << "the module flips at the change point";
  bool near_change = false;
  for (int mode : {1, 0}) {
    general->deriv_mode = static_cast<std::int16_t>(mode);
    run_cycle(*general, [&](MODEL& s, int k) {
      const double crank = s.args[0].value[k];
      near_change |= std::abs(angle_diff(crank, kPi)) < 0.01;
      EXPECT_EQ(s.conturs[0].close.open, 0) << "mode " << mode << " position " << k;
      // Near the change point the closure tolerance leaves some 1e-12 rad;
      // the other assembly is 0.01 rad away even there.
      EXPECT_NEAR(angle_diff(s.vectors[2].par[kParA], 0), 0, 1e-10)
          << "mode " << mode << " position " << k;
      EXPECT_NEAR(angle_diff(s.vectors[3].par[kParA], crank + kPi), 0, 1e-10)
          << "mode " << mode << " position " << k;
    });
  }
  EXPECT_TRUE(near_change) << "a position lies within 0.01 rad of the change point";
}

// A non-Grashof four-bar driven round: the general closing reports the band
// where it cannot close at the positions module 4 does, keeps the last closed
// values there, and after the band takes up the variant's assembly again.
TEST(GeneralClosing, ReportsTheOpenBandOfANonGrashofFourBarAsModuleFour) {
  auto module = four_bar_of(0.3, 0.3, 0.25, 0.4, 0, false);
  auto general = four_bar_of(0.3, 0.3, 0.25, 0.4, 0, true);
  general->vectors[2].par[kParA] = 1.5;  // a rough start, on assembly 1
  general->vectors[3].par[kParA] = -1.5;
  const Table want = table_of(*module);
  std::vector<double> kept;
  int open = 0;
  const Table got = table_of(*general, [&](MODEL& s, int k) {
    if (!s.conturs[0].close.open) {
      kept = {s.vectors[2].par[kParA], s.vectors[3].par[kParA]};
      return;
    }
    ++open;
    EXPECT_EQ(s.vectors[2].par[kParA], kept[0]) << "position " << k;
    EXPECT_EQ(s.vectors[3].par[kParA], kept[1]) << "position " << k;
  });
  EXPECT_GT(open, 5);
  EXPECT_EQ(got.open, want.open);
  for (std::size_t k = 0; k < got.open.size(); ++k) {
    if (got.open[k]) continue;
    for (int v : {2, 3})
      EXPECT_NEAR(angle_diff(got.rows[k * 51 + v].par[kParA], want.rows[k * 51 + v].par[kParA]),
                  0, 1e-11)
          << "position " << k << " vector " << v;
  }
}

// An open position says where the gap is: the four-bar that cannot reach
// its frame is stretched out, and lengthening a carrier vector by the gap
// closes it.
TEST(GeneralClosing, OpenContourNamesTheVectorThatBestClosesTheGap) {
  auto m = four_bar_of(0.1, 0.35, 0.3, 0.9, 0, true);
  m->vectors[2].par[kParA] = 0;
  m->vectors[3].par[kParA] = 0;
  m->n_pos = 1;
  complete_args(*m);
  solve_position(*m);
  const Close_Contur& c = m->conturs[0].close;
  EXPECT_EQ(c.open, 1);
  EXPECT_EQ(c.vec, 2);
  // Stretched along x: 0.1 + 0.35 + 0.3 − 0.9 leaves 0.15 to bridge.
  EXPECT_NEAR(c.delta, 0.15, 1e-12);
}

struct Messages {
  int count = 0;
  std::string last;
};

void collect(void* user, int, std::string_view text) {
  auto* m = static_cast<Messages*>(user);
  ++m->count;
  m->last = std::string(text);
}

// Sets whose parameters cannot move the closure independently keep the
// undefined-module message, now with the reason; code 0 stays silent.
TEST(GeneralClosing, DependentFunctionsKeepTheMessageWithTheirReason) {
  struct Case {
    const char* name;
    int space_mode, module;
    std::array<std::int16_t, 3> vec, par;
    const char* reason;  // empty: no message
  };
  const Case cases[] = {
      {"length twice", 1, 12, {3, 3, 2}, {kParL, kParL, kParA}, "(функция задана дважды)"},
      {"unlisted vector", 1, 25, {3, 7, 2}, {kParL, kParA, kParB}, "(вектора функции нет в контуре)"},
      {"two functions in space", 1, 13, {3, 3, 3}, {kParL, kParA, kNoPar}, "(функций меньше, чем нужно)"},
      {"B in a plane", 0, 7, {3, 2, 0}, {kParB, kParA, kNoPar}, "(угол B в плоской модели)"},
      {"code 0, dependent", 1, 0, {3, 3, 2}, {kParL, kParL, kParA}, ""},
  };
  for (const Case& c : cases) {
    auto m = spatial_strut();
    m->space_mode = static_cast<std::int16_t>(c.space_mode);
    m->conturs[0].module = static_cast<std::int16_t>(c.module);
    m->conturs[0].unk_vec = c.vec;
    m->conturs[0].unk_par = c.par;
    m->vectors[7].par = {0.2, 0.3, 0.4};
    const Vector before = m->vectors[3];
    Messages got;
    set_module_message_sink(&collect, &got);
    run_cycle(*m);
    set_module_message_sink(nullptr, nullptr);
    const std::string reason = c.reason;
    if (reason.empty()) {
      EXPECT_EQ(got.count, 0) << c.name;
    } else {
      EXPECT_EQ(got.count, 72) << c.name;
      EXPECT_EQ(got.last, cp866(" Контур   0 - Модуль не описан в пpогpамме   " + reason)) << c.name;
    }
    EXPECT_EQ(m->vectors[3].par, before.par) << c.name;
  }
}

// The spatial strut's set (L, A, B of one vector) under any code without a
// module is closed all the same, to module 11's positions.
TEST(GeneralClosing, ClosesAnIndependentSetWhateverItsCode) {
  auto module = spatial_strut();
  auto general = spatial_strut();
  general->conturs[0].module = 14;
  const Table want = table_of(*module);
  const Table got = table_of(*general);
  for (std::size_t i = 0; i < want.rows.size(); ++i)
    for (int p = 0; p < 3; ++p)
      EXPECT_NEAR(p ? angle_diff(got.rows[i].par[p], want.rows[i].par[p])
                    : got.rows[i].par[p] - want.rows[i].par[p],
                  0, 1e-12)
          << "record " << i % 51 << " position " << i / 51;
}

}  // namespace
}  // namespace arkn::test
