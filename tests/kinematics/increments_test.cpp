// The increments and derivatives table, line by line, and its three checks.
#include "kinematics/increments.h"

#include <gtest/gtest.h>

#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "model/cp866.h"

namespace arkn {
namespace {

using Table = std::array<Vector, kVecRecords>;

// The report text in UTF-8, split at its line breaks.
std::vector<std::string> lines(const StringReport& r) {
  // Splitting on the line-break byte comes before the conversion from code page 866. A break at
  // the very start of the text gives the empty first string the tables below expect, while one at
  // the very end adds no string.
  std::vector<std::string> out;
  std::istringstream in(r.text);
  for (std::string l; std::getline(in, l);) out.push_back(cp866_to_utf8(l));
  return out;
}

// Stands twice in a complete table: above the column headings, and again after the row of position
// N − 1.
const std::string kRule =
    " +----------------------------------------------------------------------+";

TEST(Increments, LengthInMillimetresOverFourPositions) {
  // Vector 2 grows from 100 mm by 2 mm per position; T = 1 s, N = 4, so
  // dt = 0.25 s. M = 2 mm/mm gives M_v = (2/0.25)/1000 = 0.008 (m/s)/mm and
  // M_w = 2/0.0625 = 32 (m/s²)/mm.
  Z_v zv;
  zv.zv_vec = 2;
  zv.zv_kind = 0;
  zv.zv_scale = 2;
  ED_IZM u;
  u.u_len = 0;
  Table t{};
  // The rates are set by hand and do not follow from the lengths: 0.002 m per 0.25 s would be
  // 0.008 m/s, not 0.2. The V and W columns must therefore come from the record, not from
  // differences of L.
  t[2].vel[0] = 0.2;
  t[2].acc[0] = 0.64;
  IncrementsState st;
  StringReport r;
  // One state and one report serve all four calls, in order from position 0, whose length is the
  // Lo of the later rows. The heading is written once, and the closing rule follows k = 3.
  for (int k = 0; k < 4; ++k) {
    t[2].par[0] = 0.1 + 0.002 * k;
    increments_row(zv, k, 4, 1.0, u, t, st, r);
  }
  // Drawing lengths are the values divided by their scales: at position 1, S* = 2/2 = 1.00, V* =
  // 0.2/0.008 = 25.00 and A* = 0.64/32 = 0.02.
  std::vector<std::string> want = {
      "",
      "  Изменение длины вектора N: 2    относительно начального положения ",
      "   1-я,2-я производные ",
      "   M_l=2 мм/мм, M_v=0.008 (м/c )/мм, M_w=32 (м/(c∙c) )/мм",
      kRule,
      " I N I L-Lo,мм    V,м/c      W,м/(c∙c)    I    S*,мм    V*,мм   A*,мм   I",
      " I---I------------------------------------I-----------------------------I",
      " I 0 I 0          0.2         0.64        I 0.00      25.00    0.02     I",
      " I 1 I 2          0.2         0.64        I 1.00      25.00    0.02     I",
      " I 2 I 4          0.2         0.64        I 2.00      25.00    0.02     I",
      " I 3 I 6          0.2         0.64        I 3.00      25.00    0.02     I",
      kRule,
  };
  EXPECT_EQ(lines(r), want);
}

TEST(Increments, NewModelTabulatesTheAngleOfVectorOne) {
  // 72 positions over 10 s: dt = 10/72 whatever the times of the positions.
  // M = 1 degree/mm: M_q = (1/(10/72))/57.29577951 = 0.125664 (rad/s)/mm and
  // M_e = 1/(10/72)² = 51.84 (rad/s²)/mm.
  Z_v zv;
  ED_IZM u;
  Table t{};
  // The angle is not zero, yet its row shows 0, since position 0 is measured against itself.
  t[1].par[1] = std::numbers::pi / 2;
  IncrementsState st;
  StringReport r;
  increments_row(zv, 0, 72, 10.0, u, t, st, r);
  // No closing rule here: only position 0 of 72 has been written.
  std::vector<std::string> want = {
      "",
      "  Изменение угла  вектора N: 1    относительно начального положения ",
      "   1-я,2-я производные ",
      "   M_a=1 гpад/мм, M_q=0.125664 (pад/c )/мм, M_e=51.84 (pад/(c∙c) )/мм",
      kRule,
      " I N I A-Ao,гpад  Q,pад/c   E,pад/(c∙c)   I    F*,мм    Q*,мм   E*,мм   I",
      " I---I------------------------------------I-----------------------------I",
      " I 0 I 0          0           0           I 0.00      0.00     0.00     I",
  };
  EXPECT_EQ(lines(r), want);
}

TEST(Increments, ChecksWriteTheirMessageOnceAndNoTable) {
  struct Case {
    double m, t;
    int n;
    const char* message;
  } cases[] = {
      {0, 0, 0, "Масштаб равен нулю"},  // the scale is checked first
      {-1, 10, 72, "Масштаб равен нулю"},
      {1, 5e-8, 72, "Время работы равно нулю"},
      {1, 10, 0, "Число положений равно нулю"},
  };
  // The first case breaks all three rules and gets only the scale message. A negative scale counts
  // as zero, and so does a time of 5e-8 s.
  for (const Case& c : cases) {
    Z_v zv;
    zv.zv_scale = c.m;
    ED_IZM u;
    Table t{};
    IncrementsState st;
    StringReport r;
    // Three positions share one state, so a message repeated at each call would show up as extra
    // lines.
    for (int k = 0; k < 3; ++k) increments_row(zv, k, c.n, c.t, u, t, st, r);
    std::vector<std::string> want = {
        "",
        "  Изменение угла  вектора N: 1    относительно начального положения ",
        "   1-я,2-я производные ",
        c.message,
    };
    EXPECT_EQ(lines(r), want) << c.message;
  }
}

TEST(Increments, AbsentVectorOrKindWritesNothing) {
  // Each pair has one bad value beside a good one, so the vector and the kind are tested
  // separately.
  for (auto [vec, kind] : {std::pair{0, 0}, {51, 1}, {-3, 0}, {1, 2}, {1, -1}}) {
    Z_v zv;
    zv.zv_vec = static_cast<std::int16_t>(vec);
    zv.zv_kind = static_cast<std::int16_t>(kind);
    ED_IZM u;
    Table t{};
    IncrementsState st;
    StringReport r;
    increments_row(zv, 0, 72, 10, u, t, st, r);
    EXPECT_EQ(r.text, "") << vec << " " << kind;
  }
}

TEST(Increments, UnitOutsideItsChoicesGivesZeroDrawingLengths) {
  Z_v zv;
  ED_IZM u;
  u.u_ang = 7;  // factor 0: no division by it
  Table t{};
  t[1].vel[1] = 3;
  IncrementsState st;
  StringReport r;
  increments_row(zv, 0, 4, 1, u, t, st, r);
  // The rate itself is still printed as 3; only its drawing length falls to 0.00. With N = 4 the
  // row of position 0 is the last line so far, which is why back() finds it.
  EXPECT_EQ(lines(r).back(),
            " I 0 I 0          3           0           I 0.00      0.00     0.00     I");
}

}  // namespace
}  // namespace arkn
