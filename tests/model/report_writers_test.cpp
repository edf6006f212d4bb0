// The report texts of the basic records, checked against lines worked out by
// hand from the formats.
#include <gtest/gtest.h>

#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "model/arg_report.h"
#include "model/contur_report.h"
#include "model/cp866.h"
#include "model/law.h"
#include "model/loads_report.h"
#include "model/model.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

constexpr double kPi = std::numbers::pi;

// Reports are written in CP866 while the expected texts in this source are UTF-8, so the text is
// converted before comparing.
std::string utf8(const StringReport& r) { return cp866_to_utf8(r.text); }

// Occurrences of `what` in `text`.
int count(const std::string& text, const std::string& what) {
  int n = 0;
  // The search resumes one byte after each hit, so overlapping occurrences count too.
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// A UTF-8 text padded with blanks to `chars` characters (box drawing counts one).
std::string pad(const std::string& utf8_text, std::size_t chars) {
  // Padding is done in CP866, where one character is one byte. In UTF-8 a box-drawing character
  // takes three bytes, and resize() would count it three times. A text longer than `chars` is cut.
  std::string cp = cp866(utf8_text);
  cp.resize(chars, ' ');
  return cp866_to_utf8(cp);
}

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

TEST(PrintReport, TwoColumnsFilledColumnByColumn) {
  Arg a;
  // Five positions in two columns make three rows: 0 to 2 on the left, 3 and 4 on the right, then
  // a blank cell. The factor 1000 turns the value 1.5 at position 3 into 1500.
  for (int i = 0; i < 5; ++i) a.value[i] = 0.5 * i;
  StringReport out;
  print_report(a, 5, cp866("мм").c_str(), 1000, out);
  const std::string expected =
      "\n─────── Значение, ──"
      "─────── Значение, ──"
      "\n Nпол    мм         "
      " Nпол    мм         "
      "\n────────────────────"
      "────────────────────"
      "\n  0   0             "
      "  3   1500          "
      "\n  1   500           "
      "  4   2000          "
      "\n  2   1000          "
      "                    "
      "\n────────────────────"
      "────────────────────";
  EXPECT_EQ(utf8(out), expected);
}

TEST(PrintReport, ColumnCountFollowsThePositionCount) {
  // The edges of the column rule: one column up to 4 positions, two from 5 to 14, three from 15
  // on. The count 99 is there for the clamp to 72.
  const std::pair<int, int> cases[] = {{1, 1}, {4, 1}, {5, 2}, {14, 2}, {15, 3}, {72, 3}, {99, 3}};
  for (auto [n, columns] : cases) {
    StringReport out;
    print_report(Arg{}, n, "m", 1, out);
    EXPECT_EQ(count(out.text, cp866("Nпол")), columns) << n;
    int clamped = n > 72 ? 72 : n;
    // Four lines are fixed and the rest are rows, rounded up: 5 positions in 2 columns give 4 + 3
    // = 7 line breaks, and 99, clamped to 72, gives 4 + 24 = 28.
    EXPECT_EQ(count(out.text, "\n"), 4 + (clamped + columns - 1) / columns) << n;
  }
}

TEST(PrintTable, HeadingThenTheNextGivenPositions) {
  Arg a;
  a.given.fill(0);
  a.given[0] = a.given[3] = a.given[7] = a.given[71] = 1;
  a.value[3] = 2.5;
  a.value[7] = -4;
  const int width = 26;
  // The 'x' filling makes a byte that was not written visible, both in the blanks of a line and at
  // its closing NUL.
  std::vector<char> buffer(kValueTableLines * width, 'x');
  // From position 2 on, with 10 positions: 3 and 7; 71 lies beyond the count.
  ASSERT_EQ(print_table(a, 2, 10, cp866("м ").c_str(), 1, width, buffer), kValueTableLines);
  const char* expected[] = {
      "────────┬─ Значение, ──", " Положе-│   м", "── ние ─┼──────────────",
      "  3     │ 2.5", "  7     │ -4", "        │", "        │", "        │",
  };
  for (int k = 0; k < kValueTableLines; ++k) {
    // Each line occupies `width` bytes, the last one a NUL, so 25 characters of text remain of the
    // 26.
    std::string line(buffer.data() + k * width, width - 1);
    EXPECT_EQ(cp866_to_utf8(line), pad(expected[k], width - 1)) << k;
    EXPECT_EQ(buffer[k * width + width - 1], '\0') << k;
  }
}

TEST(PrintTable, OnlyTheLinesThatFitAreWritten) {
  // The 35 bytes hold three lines of 10 and leave 5 over. Byte 29 is the NUL of the third line;
  // byte 30 must remain as it was.
  std::vector<char> buffer(3 * 10 + 5, 'x');
  EXPECT_EQ(print_table(Arg{}, 0, 72, "m", 1, 10, buffer), 3);
  EXPECT_EQ(buffer[29], '\0');
  EXPECT_EQ(buffer[30], 'x');
  // A line width of 0 leaves no room even for the NUL, and the result is no lines.
  EXPECT_EQ(print_table(Arg{}, 0, 72, "m", 1, 0, buffer), 0);
}

TEST(PrintLaw, FormulaThenTheNumbersInDisplayUnits) {
  Law_14 law;
  law.law_n = 10;
  law.law_vec = 4;
  law.law_so = 0.2;
  law.law_l0 = 0.5;
  law.law_to = 1;
  law.law_a = 0.25;
  ED_IZM u;
  // Lengths are stored in metres, so 0.2 and 0.5 are printed as 20 and 50; the times stay in
  // seconds.
  u.u_len = 1;  // centimetres
  StringReport out;
  print_law(law, u, out);
  const std::string expected =
      "\n Ход поршня в момент времени(t) равен "
      "\n                          (t-a)       "
      "\n     S=0,5∙So∙(1-cos(3,14∙------)     "
      "\n                            to        "
      "\n Число расчетных положений:   10  "
      "\n Номер ведущего звена(поршня) 4   "
      "\n Ход поршня (So), см       20         "
      "\n Начальная длина, см       50         "
      "\n Время работы (to),сек:    1          "
      "\n Смещение     (а) ,сек:    0.25       ";
  EXPECT_EQ(utf8(out), expected);
}

// Vectors 1 and 2 of a planar contour that starts at (0.1, 0.2) m.
struct PlanarFixture {
  std::unique_ptr<MODEL> m = std::make_unique<MODEL>();
  CONTUR c;
  PlanarFixture() {
    c.n_vec = 2;
    c.vec[0] = 1;
    c.vec[1] = 2;
    c.xo = 0.1;
    c.yo = 0.2;
    Vector& v1 = m->vectors[1];
    v1.par = {0.25, kPi / 2, 0};
    v1.vel = {0.5, 1, 0};
    v1.acc = {2, 3, 0};
    // Velocity and acceleration of vector 2 keep their defaults, which the expected tables show as
    // 0.
    m->vectors[2].par = {0.1, kPi, 0};
    m->units.u_len = 0;  // millimetres; angles in degrees by default
  }
};

TEST(PrintParams, PlanarPositionsAndAccelerations) {
  PlanarFixture f;
  StringReport out;
  // The flags select positions, velocities and accelerations in that order. A planar group has two
  // columns, so two groups give the four cells of the rule. Vector 1 reads 0.25 m as 250 mm and pi
  // / 2 as 90 degrees.
  print_params(f.c, {true, false, true}, 0, f.m->units, f.m->vectors, out);
  const std::string cells = repeat("───────────", 4);
  const std::string expected =
      "\n (от   0-го вектора на Xv=        100 мм"
      "\n                       Yv=        200 мм)"
      "\n┌───┬" + cells + "┐"
      "\n│Век│    L,мм     A,гpад   W,м/(c∙c)  E,pад/(c∙c) │"
      "\n├тор┼" + cells + "┤"
      "\n│  1│ 250        90         2          3         │"
      "\n│  2│ 100        180        0          0         │"
      "\n└───┴" + cells + "┘";
  EXPECT_EQ(utf8(out), expected);
}

TEST(PrintParams, SpatialHeadingHasThreeColumnsPerGroup) {
  PlanarFixture f;
  f.m->units.u_len = 2;
  StringReport out;
  // Space mode 1 adds the B angle to a group and the Z line to the heading, so a single group
  // already takes three cells.
  print_params(f.c, {false, true, false}, 1, f.m->units, f.m->vectors, out);
  std::string text = utf8(out);
  EXPECT_NE(text.find("\n                       Zv=          0 м )"), std::string::npos);
  EXPECT_NE(text.find("\n┌───┬" + repeat("───────────", 3) + "┐"), std::string::npos);
  EXPECT_NE(text.find("\n│Век│  V,м/c     Q(A),pад/c  Q(B),pад/c  │"), std::string::npos);
  EXPECT_NE(text.find("\n│  1│ 0.5        1          0         │"), std::string::npos);
}

// A row of all three groups is written in one line; it must read as the
// groups written one by one.
TEST(PrintParams, AllGroupsRowMatchesTheGroupsOneByOne) {
  PlanarFixture f;
  for (int space_mode : {0, 1}) {
    StringReport all, positions, velocities, accelerations;
    print_params(f.c, {true, true, true}, space_mode, f.m->units, f.m->vectors, all);
    print_params(f.c, {true, false, false}, space_mode, f.m->units, f.m->vectors, positions);
    print_params(f.c, {false, true, false}, space_mode, f.m->units, f.m->vectors, velocities);
    print_params(f.c, {false, false, true}, space_mode, f.m->units, f.m->vectors, accelerations);
    // The vector rows, each without its closing rule.
    const auto rows = [](const StringReport& r) {
      std::vector<std::string> out;
      const std::string text = utf8(r), bar = "│";
      // Two blanks after the bar identify a row with a one-digit vector number; the heading and
      // the rules do not match. The fixture's vectors must therefore stay below 10.
      for (std::size_t at = text.find("\n│  "); at != std::string::npos; at = text.find("\n│  ", at + 1)) {
        const std::size_t end = text.find('\n', at + 1);
        const std::string line = text.substr(at + 1, (end == std::string::npos ? text.size() : end) - at - 1);
        // The closing bar takes three bytes in UTF-8, so its size is used instead of 1.
        out.push_back(line.substr(0, line.size() - bar.size()));
      }
      return out;
    };
    const auto p = rows(positions), v = rows(velocities), a = rows(accelerations), whole = rows(all);
    ASSERT_EQ(whole.size(), 2u);
    // Length in bytes of the leading number cell. It is cut from the velocity and acceleration
    // rows, so that the three pieces join into one row with a single vector number.
    const std::size_t cell = std::string("│  1│").size();
    for (std::size_t i = 0; i < whole.size(); ++i)
      EXPECT_EQ(whole[i], p[i] + v[i].substr(cell) + a[i].substr(cell)) << space_mode;
  }
}

TEST(PrintCoords, SpatialEndPointsAccumulateAndTheOpenVectorIsLengthened) {
  auto m = std::make_unique<MODEL>();
  CONTUR c;
  c.n_vec = 3;
  c.vec[0] = 1;
  c.vec[1] = 77;  // no vector: left out
  c.vec[2] = 2;
  c.zo = 0.5;
  // The closing data lengthens vector 2 by delta, from 1 to 1.5, when its end point is computed.
  c.close.open = 1;
  c.close.vec = 2;
  c.close.delta = 0.5;
  m->vectors[1].par = {2, 0, kPi / 2};  // along z
  m->vectors[2].par = {1, kPi / 2, 0};  // along y
  StringReport out;
  // The shift {1, 0, 0} is added to the contour's start, giving (1, 0, 0.5). Vector 1 adds 2 along
  // z to reach (1, 0, 2.5), and the lengthened vector 2 adds 1.5 along y to reach (1, 1.5, 2.5).
  print_coords(c, 1, {1, 0, 0}, m->units, m->vectors, out);
  const std::string cells = repeat("───────────", 3);
  const std::string expected =
      "\n ( Начало контура X=          1 м "
      "\n                  Y=          0 м "
      "\n                  Z=        0.5 м )"
      "\n┌───┬" + cells + "┐"
      "\n│Век│     X,м       Y,м        Z,м    │"
      "\n├тор┼" + cells + "┤"
      "\n│  1│ 1          0          2.5       │"
      "\n│  2│ 1          1.5        2.5       │"
      "\n└───┴" + cells + "┘";
  EXPECT_EQ(utf8(out), expected);
}

TEST(PrintCoords, PlanarTableHasTwoColumns) {
  PlanarFixture f;
  StringReport out;
  // The shift of 0.01 m moves the start from 100 to 110 mm, and the points that follow move with
  // it.
  print_coords(f.c, 0, {0.01, 0, 0}, f.m->units, f.m->vectors, out);
  std::string text = utf8(out);
  EXPECT_NE(text.find("\n ( Начало контура X=        110 мм"), std::string::npos);
  EXPECT_NE(text.find("\n                  Y=        200 мм)"), std::string::npos);
  EXPECT_NE(text.find("\n│Век│     X,мм      Y,мм   │"), std::string::npos);
  // (110, 200) + (0, 250) + (-100, 0).
  EXPECT_NE(text.find("\n│  1│ 110        450       │"), std::string::npos);
  EXPECT_NE(text.find("\n│  2│ 10         450       │"), std::string::npos);
}

TEST(PrintMass, PlanarInertiaAndTwoCentres) {
  Mass mass;
  mass.n_mass = 2;
  // The second mass is 0, yet its row is printed: n_mass decides the number of rows, not the
  // values.
  mass.m = {1.5, 0};
  mass.j_axes = {0, 0, 0.002};
  mass.dl = {0.1, 0.2};
  mass.da = {kPi / 2, 0};
  ED_IZM u;
  u.u_len = 0;
  // Choice 0 prints inertia in g∙cm∙cm: 0.002 kg∙m∙m * 1000 * 10000 = 20000.
  u.u_inertia = 0;
  StringReport out;
  print_mass(mass, 0, u, out);
  const std::string expected =
      "\n Моменты инеpции,   г∙см∙см :"
      "\n     Jx= 0             Jxy= 0            "
      "\n     Jy= 0             Jyz= 0            "
      "\n     Jz= 20000         Jzx= 0            "
      "\n┌────┬──────────────┬──────────────┬──────────────┐"
      "\n│ц.м.│     M, кг    │    dL, мм    │    dA,гpад   │"
      "\n├────┼──────────────┼──────────────┼──────────────┤"
      "\n│  0 │          1.5 │          100 │           90 │"
      "\n│  1 │            0 │          200 │            0 │"
      "\n└────┴──────────────┴──────────────┴──────────────┘";
  EXPECT_EQ(utf8(out), expected);
}

TEST(PrintMass, SpatialAddsTheDbColumnAndCentresAreClamped) {
  Mass mass;
  mass.n_mass = 7;  // from a bad file: only the two centres there are
  mass.db = {kPi, 0};
  StringReport out;
  print_mass(mass, 1, ED_IZM{}, out);
  std::string text = utf8(out);
  EXPECT_NE(text.find("\n┌────┬──────────────┬──────────────┬──────────────┬──────────────┐"),
            std::string::npos);
  EXPECT_NE(text.find("│    dA,гpад   │   dB,гpад  │"), std::string::npos);
  EXPECT_NE(text.find("\n│  0 │            0 │            0 │            0 │          180 │"),
            std::string::npos);
  EXPECT_NE(text.find("\n│  1 │"), std::string::npos);
  // The row of centre 1 must be there and that of centre 2 must not, which shows that 7 was
  // clamped to 2.
  EXPECT_EQ(text.find("\n│  2 │"), std::string::npos);
}

TEST(PrintForce, PlanarForceWithItsValueList) {
  Force f;
  f.dir_vec = 3;
  f.dir_a = kPi / 2;
  f.app_vec = 4;
  f.Lr = 0.05;
  f.value[0] = 10;
  f.value[1] = 20;
  StringReport out;
  // Mode 0 leaves out the B angles, and the count 2 limits the value list to the two values set
  // above. The list has the same form as the one from print_report().
  print_force(f, 0, 2, ED_IZM{}, out);
  const std::string expected =
      "\n Направление силы по вектору: 3   "
      " с углом  A= 90           "
      "\n Вектор приложения силы: 4   "
      "\n Радиус-вектор от начала вектора:"
      " Lr= 0.05         м  Ar= 0            гpад "
      "\n─────── Значение, ──"
      "\n Nпол    H           "
      "\n────────────────────"
      "\n  0   10            "
      "\n  1   20            "
      "\n────────────────────";
  EXPECT_EQ(utf8(out), expected);
}

TEST(PrintForce, SpatialAddsTheSecondAngles) {
  Force f;
  f.dir_b = kPi;
  f.Br = kPi / 2;
  StringReport out;
  print_force(f, 1, 1, ED_IZM{}, out);
  std::string text = utf8(out);
  // Each angle is left-aligned in 13 characters, with one more blank before B: 0 is followed by 12
  // + 1 blanks and 180 by 10.
  const std::string angles = " с углом  A= 0" + std::string(13, ' ') + "B= 180" + std::string(10, ' ');
  EXPECT_NE(text.find(angles + "\n"), std::string::npos);
  EXPECT_NE(text.find(" Ar= 0            гpад  Br= 90           гpад \n"), std::string::npos);
}

TEST(PrintMoment, PlaneLettersAndMomentUnit) {
  Moment mo;
  mo.app_vec = 6;
  // The plane is an index into pairs of letters; in the default codes XYZYXZ, pair 2 is XZ.
  mo.plane = 2;
  mo.value[0] = 3;
  ED_IZM u;
  u.u_moment = 1;
  StringReport out;
  print_moment(mo, 1, u, out);
  const std::string expected =
      "\n Вектор приложения момента: 6   "
      "\n Плоскость действия момента: XZ "
      "\n─────── Значение, ──"
      "\n Nпол    кг∙cм          "
      "\n────────────────────"
      "\n  0   2943          "
      "\n────────────────────";
  EXPECT_EQ(utf8(out), expected);
}

TEST(PrintMoment, PlaneOutOfRangeShowsBlanks) {
  Moment mo;
  // Index 7 lies beyond the three pairs of letters, so two blanks take their place and the line
  // keeps its width.
  mo.plane = 7;
  StringReport out;
  print_moment(mo, 1, ED_IZM{}, out);
  EXPECT_NE(utf8(out).find("\n Плоскость действия момента:    \n"), std::string::npos);
}

}  // namespace
}  // namespace arkn
