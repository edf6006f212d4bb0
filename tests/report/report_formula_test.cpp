// The formula section: contour boxes side by side, value tables and links,
// against lines worked out from the formats.
#include "report/report_formula.h"

#include <gtest/gtest.h>

#include <numbers>

#include "model/model_ops.h"
#include "report_test_util.h"

namespace arkn {
namespace {

using testing::lines_of;
using testing::repeat;
using testing::set_contour;
using testing::utf8;

constexpr double kDeg = std::numbers::pi / 180;

const std::string kTop = "┌───────────────────────────────┐    ";
const std::string kBlankLine = "│                               │    ";
const std::string kBottom = "└───────────────────────────────┘    ";

// Three planar contours solved in the order 1, 0, 2: three vectors with
// module 3, ten vectors with module 12, two vectors without a module.
// Vector i has L = 0.1 i m and A = 10 i degrees.
MODEL three_contours() {
  MODEL m;
  m.n_contur = 3;
  m.contur_order = {1, 0, 2, 3, 4, 5};
  set_contour(m, 1, {1, 2, 3});
  m.conturs[1].module = 3;
  m.conturs[1].unk_par = {0, 1, 3};
  m.conturs[1].unk_vec = {3, 2, 1};
  set_contour(m, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  m.conturs[0].module = 12;
  m.conturs[0].unk_par = {0, 0, 1};
  m.conturs[0].unk_vec = {4, 5, 6};
  set_contour(m, 2, {4, 5});
  m.conturs[2].unk_vec = {4, 4, 4};
  for (int i = 1; i <= 10; ++i) {
    m.vectors[i].par[kParL] = 0.1 * i;
    m.vectors[i].par[kParA] = 10 * i * kDeg;
  }
  m.n_arg = 1;
  m.args[0].vec = 3;
  m.args[0].par = kParL;
  // L of 2 is A of 7 times 2.5 and A of 2 is A of 3 plus 30 degrees; L of 3
  // follows L of 1 with the ratio 0.5.
  m.vectors[2].link_par[0] = 1;
  m.vectors[2].link_vec[0] = 7;
  m.vectors[2].link_op[0] = kLinkMul;
  m.vectors[2].link_k[0] = 2.5;
  m.vectors[2].link_par[1] = 1;
  m.vectors[2].link_vec[1] = 3;
  m.vectors[2].link_op[1] = kLinkAdd;
  m.vectors[2].link_k[1] = 30 * kDeg;
  m.vectors[3].link_par[0] = 0;
  m.vectors[3].link_vec[0] = 1;
  m.vectors[3].link_op[0] = kLinkRatio;
  m.vectors[3].link_k[0] = 0.5;
  build_used_vec(m);
  return m;
}

std::string formula(const MODEL& m, FormulaKind kind) {
  StringReport out;
  print_formula(m, kind, out);
  return utf8(out);
}

TEST(Formula, ParametricBoxesOfAPairThenASingleBlockAndTheLinks) {
  const std::vector<std::string> expected = {
      "",
      "      ПAPAMETPИЧECKAЯ ФOPMУЛA MOДEЛИ ",
      kTop + kTop,
      "│           M1 = 3              │    │           M0 = 10             │    ",
      "│         ( 1, 2, 3)            │    │( 1, 2, 3, 4, 5, 6, 7, 8, 9,10)│    ",
      "│         Пл3  ( P3  F2 )       │    │       Пp12 ( R4  R5  A6 )     │    ",
      kBlankLine + kBlankLine,
      kBottom + kBottom,
      "",
      kTop,
      "│           M2 = 2              │    ",
      "│            ( 4, 5)            │    ",
      "│         Пл0  (  4   4 )       │    ",
      kBlankLine,
      kBottom,
      "",
      "",
      "  Связи векторов",
      "  L2   = ",
      // An angle link of a planar model is listed too.
      "  A2   =  Функция 1   контура ",
      "  L3   =  0   агумент модели  Функция 1   контура ",
  };
  EXPECT_EQ(lines_of(formula(three_contours(), FormulaKind::kParametric)), expected);
}

TEST(Formula, CalculatedValueTablesRunUntilBothContoursAreClosed) {
  const std::vector<std::string> lines =
      lines_of(formula(three_contours(), FormulaKind::kCalculated));
  const std::string top = "┌──┬──────────┬──────────┐           ";
  const std::string heading = "│N │   P,м    │  F,гpад  │           ";
  const std::string rule = "├──┼──────────┼──────────┤           ";
  const std::string bottom = "└──┴──────────┴──────────┘           ";
  const std::string blank(37, ' ');
  auto row = [](const char* text) { return std::string(text) + std::string(11, ' '); };
  const std::vector<std::string> pair = {
      top + top,
      heading + heading,
      rule + rule,
      row("│ 1│    0.100 │   10.000 │") + row("│ 1│    0.100 │   10.000 │"),
      row("│ 2│    0.200 │   20.000 │") + row("│ 2│    0.200 │   20.000 │"),
      row("│ 3│    0.300 │   30.000 │") + row("│ 3│    0.300 │   30.000 │"),
      bottom + row("│ 4│    0.400 │   40.000 │"),
      blank + row("│ 5│    0.500 │   50.000 │"),
      blank + row("│ 6│    0.600 │   60.000 │"),
      blank + row("│ 7│    0.700 │   70.000 │"),
      blank + row("│ 8│    0.800 │   80.000 │"),
      blank + row("│ 9│    0.900 │   90.000 │"),
      blank + row("│10│    1.000 │  100.000 │"),
      blank + bottom,
  };
  ASSERT_GT(lines.size(), 9 + pair.size());
  EXPECT_EQ(lines[1], "        PACЧETHAЯ  ФOPMУЛA  MOДEЛИ   ");
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 9, lines.begin() + 9 + 14), pair);
  // The single block of the third contour: its table ends after its two vectors.
  const std::vector<std::string> single = {
      kTop, "│           M2 = 2              │    ", "│            ( 4, 5)            │    ",
      "│         Пл0  (  4   4 )       │    ", kBlankLine, kBottom, "", top, heading, rule,
      row("│ 4│    0.400 │   40.000 │"), row("│ 5│    0.500 │   50.000 │"), bottom,
      "", "  Связи векторов",
      "  L2   = A7   * 2.5        ",
      "  A2   =  Функция 1   контура A3   + 30         ",
      "  L3   =  0   агумент модели  Функция 1   контура L1   (i=0.5       ) "};
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 23, lines.end()), single);
}

TEST(Formula, SpatialTablesHaveThreeColumnsAndLinkLinesOfLinkedParametersOnly) {
  MODEL m;
  m.space_mode = 1;
  m.n_contur = 1;
  m.contur_order[0] = 4;
  set_contour(m, 4, {7, 8});
  m.conturs[4].module = 11;
  m.conturs[4].unk_par = {0, 1, 2};
  m.conturs[4].unk_vec = {7, 7, 7};
  m.vectors[7].par = {0.25, 90 * kDeg, -45 * kDeg};
  m.vectors[7].link_par[1] = 2;
  m.vectors[7].link_vec[1] = 9;
  m.vectors[7].link_op[1] = kLinkAdd;
  m.vectors[7].link_k[1] = 15 * kDeg;
  m.vectors[7].link_par[2] = 0;
  m.vectors[7].link_vec[2] = 9;
  m.vectors[7].link_op[2] = kLinkSub;
  m.vectors[7].link_k[2] = 2 * kDeg;  // an angle operand, shown in the angle unit
  m.n_arg = 1;
  build_used_vec(m);
  const std::vector<std::string> expected = {
      "",
      "        PACЧETHAЯ  ФOPMУЛA  MOДEЛИ   ",
      kTop,
      "│           M4 = 2              │    ",
      "│            ( 7, 8)            │    ",
      "│       Пp11 ( R7  A7  B7 )     │    ",
      kBlankLine,
      kBottom,
      "",
      "┌──┬──────────┬──────────┬──────────┐",
      "│N │   R,м    │  A,гpад  │  B,гpад  │",
      "├──┼──────────┼──────────┼──────────┤",
      "│ 7│    0.250 │   90.000 │  -45.000 │",
      "│ 8│    0.000 │    0.000 │    0.000 │",
      "└──┴──────────┴──────────┴──────────┘",
      "",
      "  Связи векторов",
      // L of 7 and all of 8 have no link: no lines, though L7 is a function.
      "  A7   =  Функция 4   контура B9   + 15         ",
      "  B7   =  Функция 4   контура L9   - 2          ",
  };
  EXPECT_EQ(lines_of(formula(m, FormulaKind::kCalculated)), expected);
}

TEST(Formula, LinksOfAModelWithoutLinksAreAbsentAndBadCodesPrintBlanks) {
  MODEL m;
  m.n_contur = 1;
  m.contur_order[0] = 0;
  set_contour(m, 0, {1, 60, 2});  // 60 is no user vector
  m.conturs[0].unk_par = {7, -1, 3};
  // A link code without a user vector to link to is no link.
  m.vectors[1].link_par[0] = 0;
  m.vectors[1].link_vec[0] = 0;
  m.vectors[2].link_par[1] = 1;
  m.vectors[2].link_vec[1] = 51;
  build_used_vec(m);
  const std::vector<std::string> lines = lines_of(formula(m, FormulaKind::kCalculated));
  EXPECT_EQ(lines[4], "│         ( 1,60, 2)            │    ");
  EXPECT_EQ(lines[5], "│         Пл0  (  1   1 )       │    ");
  EXPECT_EQ(lines[13], "│60│          │          │           ");
  EXPECT_EQ(lines.back(), "  Связи векторов отсутствуют");
}

}  // namespace
}  // namespace arkn
