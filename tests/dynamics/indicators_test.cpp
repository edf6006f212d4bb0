// Dynamic indicators against a cycle worked out by hand.
#include "dynamics/indicators.h"

#include <gtest/gtest.h>

#include <memory>

#include "model/cp866.h"
#include "model/model.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

// Five positions of a rotational reduction, q = 0..4 rad, V = 3 rad/s at the
// last position, and by hand:
//   resistance  A = Σ Δq·(F_{k−1}+F_k)/2 = 0 + 8 + 8 + 0 = 16 over S = 4: r = 4
//   step works  a_k = Δq·(mean F − r) = −4, 4, 4, −4;  W = 0, −4, 0, 4, 0
//   ΣF = 16, ΣD = 1+1+2+2 + 2 = 8:  w0 = √(2·16/8) = 2
//   driving load G = (½·8·3² − 16)/4 = 5
//   velocities w_k = √((2W_k + 3²·m_0)/m_k) = ·, 1, 3, 4, 3 (w_0 = w0 = 2)
//   times       t_k = t_{k−1} + |2Δq/(w_{k−1}+w_k)| = 0, 2/3, 7/6, 61/42, 73/42
//   w_min = 1 at k 1, w_max = 4 at k 3: w_mean = 2.5, δ = 3/2.5 = 1.2
//   ΔW = W_3 − W_1 = 8
//   J = ΔW/(w_mean²·δ) − (m_3(1+δ) − m_1(1−δ))/(2δ) = 16/15 − 203/192 = 3/320
void fill_cycle(Graf_Dinam_2& g) {
  const double q[] = {0, 1, 2, 3, 4};
  const double f[] = {0, 0, 16, 0, 0};
  const double m[] = {1, 1, 1, 17.0 / 16, 1};
  const double d[] = {0, 1, 1, 2, 2};
  for (int k = 0; k < 5; ++k) {
    g.coord[k] = q[k];
    g.f_red[k] = f[k];
    g.m_red[k] = m[k];
    g.dm_red[k] = d[k];
  }
}

TEST(LinkIndicators, HandWorkedCycle) {
  Graf_Dinam_2 g;
  fill_cycle(g);
  link_indicators(g, 5, ReductionLink{true, 3.0, 0.0});
  const double w[] = {2, 1, 3, 4, 3};
  const double t[] = {2, 2.0 / 3, 7.0 / 6, 61.0 / 42, 73.0 / 42};
  for (int k = 0; k < 5; ++k) {
    EXPECT_NEAR(g.f_bal[k], w[k], 1e-12) << k;
    EXPECT_NEAR(g.dm_red[k], t[k], 1e-12) << k;
  }
  EXPECT_NEAR(g.f_use, 5, 1e-12);
  EXPECT_NEAR(g.w_mean, 2.5, 1e-12);
  EXPECT_NEAR(g.irreg, 1.2, 1e-12);
  EXPECT_NEAR(g.j_fly, 3.0 / 320, 1e-12);
}

// The link's own inertia is taken out of the reduced inertia and put back as
// the flywheel's neighbour: it must not change the flywheel.
TEST(LinkIndicators, OwnInertiaOfTheLinkCancels) {
  for (bool rot : {true, false}) {
    Graf_Dinam_2 g;
    fill_cycle(g);
    link_indicators(g, 5, ReductionLink{rot, 3.0, 0.75});
    EXPECT_NEAR(g.j_fly, 3.0 / 320, 1e-12) << rot;
  }
}

TEST(LinkIndicators, NegativeSenseGivesNegativeVelocities) {
  Graf_Dinam_2 g;
  fill_cycle(g);
  link_indicators(g, 5, ReductionLink{true, -3.0, 0.0});
  const double w[] = {-2, -1, -3, -4, -3};
  for (int k = 0; k < 5; ++k) EXPECT_NEAR(g.f_bal[k], w[k], 1e-12) << k;
}

// A coordinate that does not move: no path, so no resistance; equal
// velocities: no irregularity, and the flywheel keeps its old value.
TEST(LinkIndicators, StandingLinkKeepsIrregularityAndFlywheel) {
  Graf_Dinam_2 g;
  for (int k = 0; k < 4; ++k) {
    g.coord[k] = 1.5;
    g.f_red[k] = 7;
    g.m_red[k] = 2;
  }
  g.dm_red[3] = 0;  // ΣD = 0: no steady speed either
  g.irreg = 0.25;
  g.j_fly = 9;
  link_indicators(g, 4, ReductionLink{true, 0.0, 0.0});
  // Resistance 0 while integrating, so every velocity is |v|·√(m_0/m_k) = 0.
  for (int k = 0; k < 4; ++k) EXPECT_EQ(g.f_bal[k], 0) << k;
  EXPECT_EQ(g.irreg, 0.25);
  EXPECT_EQ(g.j_fly, 9);
  EXPECT_NEAR(g.f_use, -21.0 / 3, 1e-12);  // G = (0 − 3·7)/3
}

TEST(LinkIndicators, TiesGoToTheLaterPosition) {
  // Six unit steps, v = 3, m_0 = 1: m_k·w_k² = 2·W_k + 9. Loads chosen so that
  // the step works a_k = (F_{k−1}+F_k)/2 are −4, 0.5, 3.5, 4.5, −4.5 (net 0, so
  // r = 0): W = 0, −4, −3.5, 0, 4.5, 0. With m = 1, 1, 2, 1, 2, 9/4 the
  // velocities are 1, 1, 3, 3, 2 after w_0 = w0 = √(2·(−10)/20) = 1.
  // Minimum 1 at k 0, 1, 2: k_min = 2; maximum 3 at k 3, 4: k_max = 4.
  // ΔW = W_4 − W_2 = 8, w_mean = 2, δ = 1, J = 8/4 − (2·2 − 2·0)/2 = 0
  // (the earlier ties would give −0.875 or −0.125).
  Graf_Dinam_2 g;
  const double f[] = {0, -8, 9, -2, 11, -20};
  const double m[] = {1, 1, 2, 1, 2, 9.0 / 4};
  for (int k = 0; k < 6; ++k) {
    g.coord[k] = k;
    g.f_red[k] = f[k];
    g.m_red[k] = m[k];
  }
  g.dm_red[5] = 10;  // ΣD = 10 + 10
  link_indicators(g, 6, ReductionLink{true, 3.0, 0.0});
  const double w[] = {1, 1, 1, 3, 3, 2};
  for (int k = 0; k < 6; ++k) EXPECT_NEAR(g.f_bal[k], w[k], 1e-12) << k;
  EXPECT_NEAR(g.w_mean, 2, 1e-12);
  EXPECT_NEAR(g.irreg, 1, 1e-12);
  EXPECT_NEAR(g.j_fly, 0, 1e-12);
}

// The report and the window rows of the hand-worked cycle in default units.
TEST(IndicatorTexts, ReportAndWindowRows) {
  auto model = std::make_unique<MODEL>();
  Dinam& d = model->dinam;
  d.dinam_2.n_graf = 1;
  d.dinam_2.graf[0].y_vec = 2;
  d.dinam_2.graf[0].y_par = 1;
  fill_cycle(d.dinam_2.graf_d[0]);
  model->vectors[2].vel[1] = 3;
  indicators(d.dinam_2, 5, model->vectors);
  d.n_moment = 1;
  d.moments[0].app_vec = 2;
  d.moments[0].value[0] = -1.5;

  StringReport out;
  print_indicators(d, model->units, out);
  const std::string want = cp866(
      "\n     << Динамические показатели >>    "
      "\n Компрессор:"
      "\n   Момент полезн.сопротивления: 5            Н∙м    "
      "\n   Мощность компрессора:        12.5         Вт"
      "\n Двигатель:"
      "\n   Скорость установившегося движения: 2            pад/c  "
      "\n   Мощность двигателя:                10           Вт"
      "\n Маховик "
      "\n   Момент инерции маховика:     0.009375     кг∙м∙м   "
      "\n Мощность двигателя: 3            Вт");
  EXPECT_EQ(cp866_to_utf8(out.text), cp866_to_utf8(want));

  const auto rows = indicator_rows(d, model->units);
  EXPECT_EQ(cp866_to_utf8(rows[1]), "   Момент полезн.сопротивления: 5            Н∙м    ");
  EXPECT_EQ(cp866_to_utf8(rows[4]), "   Скорость установ. движения:  2            pад/c  ");
  EXPECT_EQ(cp866_to_utf8(rows[5]), "   Мощность двигателя:          10           Вт  ");
  EXPECT_EQ(cp866_to_utf8(rows[6]), " Момент инерции маховика:     0.009375     кг∙м∙м   ");
}

TEST(IndicatorTexts, TranslationalRowsUseTheForceOnTheLink) {
  auto model = std::make_unique<MODEL>();
  Dinam& d = model->dinam;
  d.dinam_2.graf[0].y_vec = 4;
  d.dinam_2.graf[0].y_par = 0;
  fill_cycle(d.dinam_2.graf_d[0]);
  model->vectors[4].vel[0] = 3;
  indicators(d.dinam_2, 5, model->vectors);
  auto rows = indicator_rows(d, model->units);
  EXPECT_EQ(cp866_to_utf8(rows[0]), " Компрессор: ");
  EXPECT_EQ(cp866_to_utf8(rows[4]), "  Скорость установ. движения: 2            м/c ");
  EXPECT_EQ(rows[5], "");  // no force on vector 4
  EXPECT_EQ(cp866_to_utf8(rows[6]), " Масса болванки:              0.009375     кг ");
  d.n_force = 2;
  d.forces[1].app_vec = 4;
  d.forces[1].value[0] = 100;
  rows = indicator_rows(d, model->units);
  EXPECT_EQ(cp866_to_utf8(rows[5]), "  Мощность двигателя:         200          Вт  ");
  // The report names the flywheel of a translational reduction as the window does.
  StringReport out;
  print_indicators(d, model->units, out);
  const std::string text = cp866_to_utf8(out.text);
  EXPECT_NE(text.find("\n   Сила полезн.сопротивления:   5            H   "), std::string::npos);
  EXPECT_NE(text.find("\n Маховик \n   Масса болванки:              0.009375     кг "),
            std::string::npos);
}

}  // namespace
}  // namespace arkn
