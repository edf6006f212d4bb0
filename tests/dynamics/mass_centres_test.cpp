// The point-mass table and the common centre of mass of a small fixture,
// line by line against lines worked out by hand.
#include "dynamics/mass_centres.h"

#include <gtest/gtest.h>

#include <cmath>

#include "dyn_fixtures.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

// A rule of box characters: its ends around n dashes.
std::string rule(const char* left, int n, const char* right) {
  std::string s = left;
  for (int i = 0; i < n; ++i) s += "─";
  return s + right;
}

// Contour 0 = (1, 2), contour 1 = (1, 3). Vector 1: L 5 at A = atan(4/3)
// (e = (0.6, 0.8)), Q 2, E 1, centres m 2 at dl 5 and m 1 at dl 2.5. Vector 2
// from the end (3, 4) of vector 1: L 5 at A = atan(3/4), Q −1, E 0.25, one
// centre m 4 at dl 2 turned by 0.3. Vector 3 (second contour, from the end of
// vector 1 again): one centre of zero mass at its start.
//   centre 1.1: S = 5·e = (3, 4); v = dQ·n = 10·(−0.8, 0.6) = (−8, 6), |v| 10
//     at 143.13°; a = dE·n − dQ²·e = (−4, 3) − (12, 16) = (−16, −13), |a| 20.6155
//     at −140.906°.
//   centre 1.2: half of it: (1.5, 2), v (−4, 3), a (−8, −6.5).
//   centre 2.1: S = (3, 4) + 2·(cos θ, sin θ), θ = atan(3/4) + 0.3, with the
//     start point's v and a added: (4.17391, 5.61924), |v| 8.00033 at 142.898°,
//     |a| 22.6768 at −140.822°.
std::unique_ptr<MODEL> fixture() {
  auto m = test::model_with({{1, 2}, {1, 3}});
  m->n_pos = 2;
  Vector* v = m->vectors.data();
  test::set_vec(v[1], 5, std::atan2(4, 3), 0, 2, 0, 1);
  v[1].mass.n_mass = 2;
  v[1].mass.m = {2, 1};
  v[1].mass.dl = {5, 2.5};
  test::set_vec(v[2], 5, std::atan2(3, 4), 1, -1, 0.5, 0.25);
  v[2].mass.m = {4, 0};
  v[2].mass.dl = {2, 0};
  v[2].mass.da = {0.3, 0};
  test::set_vec(v[3], 2, 0.5);
  return m;
}

TEST(MassCentres, TableOfPointMasses) {
  auto m = fixture();
  StringReport out;
  mass_centres(*m, 0, 0, &out);
  mass_centres(*m, 0, 1, &out);
  const std::vector<std::string> want = {
      "",
      "  Kоординаты, скорости и ускорения центров масс векторов ",
      rule("┌", 17 + 6 * 13, "┐"),
      "│Npol вект. ц.м.     X, м        Y, м         V,м/c        Av,гpад   W,м/(c∙c)       Aw,гpад    │",
      rule("├", 17 + 6 * 13, "┤"),
      "│ 0    1      1   3            4            10           143.13       20.6155      -140.906     │",
      "│            2   1.5          2            5            143.13       10.3078      -140.906     │",
      "│      2      1   4.17391      5.61924      8.00033      142.898      22.6768      -140.822     │",
      "│      3      1   3            4            10           143.13       20.6155      -140.906     │",
      rule("└", 17 + 6 * 13, "┘"),
      "│ 1    1      1   3            4            10           143.13       20.6155      -140.906     │",
      "│            2   1.5          2            5            143.13       10.3078      -140.906     │",
      "│      2      1   4.17391      5.61924      8.00033      142.898      22.6768      -140.822     │",
      "│      3      1   3            4            10           143.13       20.6155      -140.906     │",
      rule("└", 17 + 6 * 13, "┘"),
  };
  EXPECT_EQ(test::report_lines(out.text), want);
}

// Σm = 7; ΣmX = 6 + 1.5 + 4·4.17391.. = 24.1957, ΣmY = 8 + 2 + 4·5.61924.. = 32.4769.
TEST(MassCentres, CommonCentreAndItsTable) {
  auto m = fixture();
  m->units.u_len = 1;   // cm
  m->units.u_mass = 0;  // g
  StringReport out;
  for (int pos = 0; pos < 2; ++pos) {
    mass_centres(*m, 1, pos, nullptr);
    print_mass_centre(m->dinam, m->space_mode, pos, 2, m->units, out);
  }
  EXPECT_DOUBLE_EQ(m->dinam.mass_sum, 7);
  EXPECT_NEAR(m->dinam.mass_center[0], 3.4565223626327786, 1e-12);
  EXPECT_NEAR(m->dinam.mass_center[1], 4.639563495776497, 1e-12);
  const std::vector<std::string> want = {
      "",
      " Суммарная масса механизма          7000  г ",
      "┌──────┬─ Kоорд. общего центра масс ─┐",
      "│ Nпол │      X, см        Y, см     │",
      "├──────┼─────────────────────────────┤",
      "│  0   │  345.6522      463.9563     │",
      "│  1   │  345.6522      463.9563     │",
      "└──────┴─────────────────────────────┘",
  };
  EXPECT_EQ(test::report_lines(out.text), want);
}

// With no mass worth the name the centre keeps its old value; the rows of
// zero masses are still listed.
TEST(MassCentres, NegligibleTotalKeepsTheCentre) {
  auto m = fixture();
  for (Vector& v : m->vectors) v.mass.m = {0.0004, 0};
  m->dinam.mass_center = {1.25, -2.5, 0};
  StringReport out;
  mass_centres(*m, 0, 0, &out);
  EXPECT_NEAR(m->dinam.mass_sum, 0.0004 * 3, 1e-15);  // centres of vectors 1 (two), 2, 3: 1.2e-3 > 1e-3
  EXPECT_NE(m->dinam.mass_center[0], 1.25);
  for (Vector& v : m->vectors) v.mass.m = {0.0002, 0};
  m->dinam.mass_center = {1.25, -2.5, 0};
  mass_centres(*m, 1, 0, nullptr);
  EXPECT_NEAR(m->dinam.mass_sum, 0.0002 * 3, 1e-15);  // the second centre of vector 1 is 0 now
  EXPECT_EQ(m->dinam.mass_center[0], 1.25);
  EXPECT_EQ(m->dinam.mass_center[1], -2.5);
  EXPECT_EQ(test::report_lines(out.text).size(), 10u);  // head 4, four rows, the rule
}

// A spatial model: wider rules, the Z and B columns, and the centre with Z.
TEST(MassCentres, SpatialColumns) {
  auto m = test::model_with({{1}});
  m->space_mode = 1;
  m->n_pos = 1;
  // L 2 at A 0, B 0, turning in B at 1 rad/s: the centre at its end is at
  // (2, 0, 0), moving along +z at 2 m/s (B of the velocity 90°).
  m->vectors[1].par = {2, 0, 0};
  m->vectors[1].vel = {0, 0, 1};
  m->vectors[1].mass.m = {1, 0};
  m->vectors[1].mass.dl = {2, 0};
  StringReport out;
  mass_centres(*m, 0, 0, &out);
  print_mass_centre(m->dinam, m->space_mode, 0, 1, m->units, out);
  const auto lines = test::report_lines(out.text);
  ASSERT_EQ(lines.size(), 13u);
  EXPECT_EQ(lines[2], rule("┌", 17 + 8 * 13, "┐"));
  EXPECT_EQ(lines[3],
            "│Npol вект. ц.м.     X, м        Y, м          Z, м         V,м/c        Av,гpад "
            "   Bv,гpад      W,м/(c∙c)       Aw,гpад     Bw,гpад  │");
  EXPECT_TRUE(lines[5].starts_with("│ 0    1      1   2            ")) << lines[5];
  EXPECT_NE(lines[5].find(" 2            "), std::string::npos);
  EXPECT_NE(lines[5].find("             90 "), std::string::npos);
  EXPECT_NEAR(m->dinam.mass_center[0], 2, 1e-12);
  EXPECT_NEAR(m->dinam.mass_center[2], 0, 1e-12);
  EXPECT_EQ(lines[8], "┌──────┬─ Kоорд. общего центра масс ───────────────┐");
  EXPECT_EQ(lines[9], "│ Nпол │      X, м         Y, м          Z, м      │");
  EXPECT_EQ(lines[12], "└──────┴───────────────────────────────────────────┘");
}

}  // namespace
}  // namespace arkn
