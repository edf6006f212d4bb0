// The kinematic model editor: its lines for planar and spatial models, the
// walk over its fields and tables, the units of what is typed, and models
// with counts and numbers out of range.
#include <cmath>
#include <numbers>

#include "editors/kin_model_text.h"
#include "model/cp866.h"
#include "model/model_file.h"
#include "shell_fixture.h"

namespace arkn::shell {
namespace {

// The four-bar of the examples: one contour of vectors 1..4, the angles of
// 2 and 3 unknown, the crank angle of vector 1 the argument.
void four_bar(MODEL& m) {
  // Assigning a fresh model first keeps leftovers of the running shell's model out of the fixture;
  // what is not set below has its default value.
  m = MODEL();
  m.n_contur = 1;
  m.n_arg = 1;
  m.args[0].vec = 1;
  m.args[0].par = 1;
  m.args[0].value[71] = 2 * std::numbers::pi;
  m.time_arg.value[71] = 1.0;
  CONTUR& c = m.conturs[0];
  c.n_vec = 4;
  c.module = 4;
  c.variant[0] = 1;
  // Parameter codes are 0 for L, 1 for A, 2 for B and 3 for none. The unknowns are therefore A2
  // and A3, and the third entry is unused; it appears only in spatial models, as "_2".
  c.unk_vec = {2, 3, 2};
  c.unk_par = {1, 1, 3};
  const double len[] = {0.1, 0.35, 0.3, 0.4};
  // Vectors are numbered from 1 and the lengths from 0, hence v − 1. Vector 4 is turned by π below
  // so that it points back to the start and closes the contour.
  for (int v = 1; v <= 4; ++v) m.vectors[static_cast<std::size_t>(v)].par[0] = len[v - 1];
  m.vectors[4].par[1] = std::numbers::pi;
}

std::string utf8(const std::string& cp) { return cp866_to_utf8(cp); }
// Cells col .. col + n - 1 of a line, as UTF-8.
std::string cut(const std::string& cp, std::size_t col, std::size_t n) {
  // The cut must come before the conversion: in CP866 one byte is one cell, while Cyrillic letters
  // and box lines take several bytes in UTF-8 and would shift the columns.
  return cp866_to_utf8(cp.substr(col, n));
}

TEST(KinModelLines, PlanarModelsShowNeitherBNorZoAndSpatialOnesDo) {
  MODEL m;
  four_bar(m);
  // The link arrays are indexed by the parameter that is linked, and link_par holds the parameter
  // it follows. Index 1 with value 0 and vector 1 thus makes A2 follow L1, although A2 is also an
  // unknown of the contour.
  m.vectors[2].link_par[1] = 0;  // an unknown that is linked too
  m.vectors[2].link_vec[1] = 1;
  KinView v;
  KinLines l = kin_model_lines(m, v);
  EXPECT_EQ(utf8(l[0]), " Тип модели:  (*)2-х мерная  ( )3-х мерная ");
  EXPECT_EQ(cut(l[1], 0, 12), " Контуpы: 0 ");
  EXPECT_EQ(utf8(l[3]), "                0-й  КОНТУР                ");
  EXPECT_EQ(utf8(l[4]), " Функции: A2  , A3            модуль Пл4   ");
  EXPECT_EQ(utf8(l[6]), " Вариант решения: 1   Положение смены: 0   ");
  EXPECT_EQ(utf8(l[12]), "  Координаты: Xo= 0            м           ");
  EXPECT_EQ(utf8(l[14]), std::string(43, ' ')) << "no Zo";
  v.tab = kTabParams;
  l = kin_model_lines(m, v);
  EXPECT_EQ(utf8(l[10]), " вект. │     L,м        A,гpад             ");
  EXPECT_EQ(utf8(l[12]), "   1   │ 0.1        Аргум.Мод.             ");
  EXPECT_EQ(utf8(l[13]), "   2   │ 0.35        Аргумент              ") << "linked wins over unknown";
  EXPECT_EQ(utf8(l[14]), "   3   │ 0.3         Функция               ");
  EXPECT_EQ(utf8(l[15]), "   4   │ 0.4        180                    ");
  EXPECT_EQ(utf8(l[16]), "       │                                   ");

  // The same model switched to spatial gains the third unknown, the B column and the Zo line. B4
  // is given as π/2 and appears as 90.
  m.space_mode = 1;
  m.vectors[4].par[2] = std::numbers::pi / 2;
  m.conturs[0].zo = 0.5;
  l = kin_model_lines(m, v);
  EXPECT_EQ(cut(l[4], 0, 28), " Функции: A2  , A3   , _2   ");
  EXPECT_EQ(cut(l[10], 35, 8), "B,гpад  ");
  EXPECT_EQ(utf8(l[15]), "   4   │ 0.4        180        90          ");
  v.tab = kTabStart;
  EXPECT_EQ(utf8(kin_model_lines(m, v)[14]), "              Zo= 0.5          м           ");
}

TEST(KinModelLines, TheLinksTableShowsEveryParameterOfTheList) {
  MODEL m;
  four_bar(m);
  Vector& v4 = m.vectors[4];
  v4.link_par[0] = 0;
  v4.link_vec[0] = 1;
  v4.link_op[0] = 5;
  v4.link_k[0] = 0.25;
  m.units.u_len = 0;  // millimetres: Delta of an L row in them
  KinView v{0, kTabLinks, 0};
  // Each vector has a row for L and one for A, so four vectors make 8 rows; a spatial model adds B
  // and has 12.
  EXPECT_EQ(kin_link_rows(m, m.conturs[0]), 8);
  KinLines l = kin_model_lines(m, v);
  EXPECT_EQ(utf8(l[12]), "           L1    =  _связь отсутствует_    ");
  EXPECT_EQ(utf8(l[13]), "           A1    =  __Аргумент модели__    ");
  EXPECT_EQ(utf8(l[15]), "           A2    =  __Функция контура__    ");
  m.vectors[3].link_par[1] = 1;  // A3 = A4 * 2
  m.vectors[3].link_vec[1] = 4;
  m.vectors[3].link_op[1] = 2;
  m.vectors[3].link_k[1] = std::numbers::pi;
  // Code 3 takes A3 out of the contour's unknowns while its link is shown. The factor π of an
  // angle row is converted like an angle and reads 180.
  m.conturs[0].unk_par[1] = 3;
  EXPECT_EQ(utf8(kin_model_lines(m, {0, kTabLinks, 2})[15]),
            "           A3    =  A4   * 180             ");
  v.first = 6;
  l = kin_model_lines(m, v);
  EXPECT_EQ(utf8(l[12]), "           L4    =  L1  (i=250       )     ");
  EXPECT_EQ(utf8(l[14]), std::string(43, ' ')) << "rows beyond the list are blank";
  m.space_mode = 1;
  EXPECT_EQ(kin_link_rows(m, m.conturs[0]), 12);
}

TEST(KinModelLines, AModuleWithoutVariantsBlanksTheVariantLine) {
  for (int module : {2, 11, 12, 13, 21}) EXPECT_FALSE(kin_has_variant(module)) << module;
  for (int module : {0, 1, 3, 4, 14, 30}) EXPECT_TRUE(kin_has_variant(module)) << module;
  MODEL m;
  four_bar(m);
  m.conturs[0].module = 2;
  EXPECT_EQ(kin_model_lines(m, {})[6], std::string(43, ' '));
}

class KinModelWindow : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
  }
  // Opening sets the current position to 0 and solves it, so a test that needs a certain mechanism
  // has to fill the model before this call.
  void open() { play("key Alt+H\nkey Alt+3"); }
  // Line `r` of the editor's body (screen row 4 + r, from column 3).
  std::string line(int r) const { return cells(4 + r, 3, 43); }
  void keys(const std::string& name, int n) {
    for (int i = 0; i < n; ++i) play("key " + name);
  }
};

TEST_F(KinModelWindow, OpensOnTheFirstContourWithPositionZeroSolved) {
  four_bar(root().model);
  root().model.cur_pos = 5;
  open();
  ASSERT_EQ(stack().front(), 11);
  EXPECT_NE(row(3).find("Кинематическая модель"), std::string::npos);
  EXPECT_EQ(root().model.cur_pos, 0);
  EXPECT_EQ(line(4), " Функции: A2  , A3            модуль Пл4   ");
  // Crank at 0: the four-bar closes with the coupler and rocker angles solved.
  const auto& v = root().model.vectors;
  // This is the closure of the contour along x: with the crank at angle 0 its full length counts,
  // and 0.1 + 0.35·cos A2 + 0.3·cos A3 must equal the 0.4 of the fixed vector.
  EXPECT_NEAR(v[1].par[0] + v[2].par[0] * std::cos(v[2].par[1]) + v[3].par[0] * std::cos(v[3].par[1]) -
                  0.4, 0.0, 1e-9);
}

TEST_F(KinModelWindow, TheUnknownsAreTypedAndTheModuleFollows) {
  four_bar(root().model);
  open();
  keys("Down", 2);  // unknown 1 parameter
  // The fields of the row alternate between parameter and vector number, so the keys visit the
  // first parameter, its vector and the second parameter. B is refused in a planar model, but the
  // field does not keep its old A: it falls back to code 3, none.
  play("key L\nkey Right\nkey 3\nkey Right\nkey B");
  const CONTUR& c = root().model.conturs[0];
  EXPECT_EQ(c.unk_par[0], 0);
  EXPECT_EQ(c.unk_vec[0], 3);
  EXPECT_EQ(c.unk_par[1], 3) << "B is no parameter of a planar model";
  play("key Space");
  EXPECT_EQ(c.unk_par[1], 0) << "Space goes on from _ to L";
  play("key Right\nkey Backspace\nkey 2");
  EXPECT_EQ(c.unk_vec[1], 2);
  EXPECT_EQ(c.module, 2) << "L of two vectors";
  EXPECT_EQ(line(4), " Функции: L3  , L2            модуль Пл2   ");
  EXPECT_EQ(line(6), std::string(43, ' '));
  play("key Down\nkey Right\nkey Space");
  EXPECT_EQ(line(7), " ( )Начало     (*)Параметры  ( )Связь      ")
      << "without variants Down goes from the unknowns to the tab";
}

TEST_F(KinModelWindow, TenVectorsScrollSixRowsAtATime) {
  open();  // the default model: contours of vectors 1..10
  keys("Down", 4);
  play("key Right\nkey Space\nkey Down");
  EXPECT_EQ(line(12).substr(0, 6), "   1  ");
  keys("Down", 6);
  EXPECT_EQ(line(12).substr(0, 6), "   2  ") << "the seventh row scrolls the table";
  EXPECT_EQ(line(17).substr(0, 6), "   7  ");
  keys("Down", 3);
  EXPECT_EQ(line(17).substr(0, 6), "   10 ");
  keys("Up", 9);
  EXPECT_EQ(line(12).substr(0, 6), "   1  ");
  play("key Up");
  play("key Right\nkey Space");
  EXPECT_EQ(line(7), " ( )Начало     ( )Параметры  (*)Связь      ") << "Up at the top reached the tab";
  play("key Down");
  // Row 1 is already in focus, so 19 steps lead to row 20. Ten vectors with an L and an A row each
  // make 20 rows, and the last is A10.
  keys("Down", 19);
  EXPECT_EQ(line(17).substr(0, 16), "           A10  ") << "20 rows in a planar model";
}

TEST_F(KinModelWindow, ValuesAreTypedAndShownInTheDisplayUnits) {
  four_bar(root().model);
  root().model.units.u_len = 0;  // millimetres
  open();
  keys("Down", 4);
  // Down lands on the vector column of row 1, and three more reach vector 4. Tab then moves to L,
  // and after the input the next Tab moves to A.
  play("key Right\nkey Space\nkey Down\nkey Down\nkey Down\nkey Down");
  play("key Tab");
  play("key 4\nkey 5\nkey 0\nkey Enter");
  EXPECT_NEAR(root().model.vectors[4].par[0], 0.45, 1e-12) << "450 mm";
  play("key Tab\nkey 9\nkey 0\nkey Del\nkey Enter");
  EXPECT_NEAR(root().model.vectors[4].par[1], std::numbers::pi / 2, 1e-12) << "90 degrees";
  EXPECT_EQ(line(15), "   4   │ 450        90                     ");
  // The unit is changed behind the closed display text and the window is opened again. The stored
  // length is in metres whatever the unit, so neither closing nor reopening may convert it.
  root().model.units.u_len = 1;
  play("key Alt+F4");
  open();
  EXPECT_NEAR(root().model.vectors[4].par[0], 0.45, 1e-12) << "another unit leaves the value";
}

TEST_F(KinModelWindow, AnotherUnitInTheUnitsWindowChangesWhatTheEditorShowsNotTheModel) {
  four_bar(root().model);
  open();
  keys("Down", 4);
  play("key Right\nkey Space");
  EXPECT_EQ(line(15), "   4   │ 0.4        180                    ");
  play("key Esc\nkey Alt+H\nkey Alt+7");
  ASSERT_EQ(stack().front(), 15);
  play("key Space\nkey Right\nkey 3\nkey Enter");  // millimetres, radians
  // Every window opened again: the units window closes onto the new numbers.
  play("key Alt+F4");
  EXPECT_EQ(line(10), " вект. │     L,мм       A,pад              ");
  EXPECT_EQ(line(15), "   4   │ 400        3.1416                 ");
  EXPECT_DOUBLE_EQ(root().model.vectors[4].par[0], 0.4);
  // The screen shows only 3.1416, yet the stored angle must still be π to double precision. It
  // would not be if the shown text were read back into the model when the unit changes.
  EXPECT_DOUBLE_EQ(root().model.vectors[4].par[1], std::numbers::pi);
}

TEST_F(KinModelWindow, ALinkIsTypedRowByRowWithItsDeltaInTheRowsUnit) {
  four_bar(root().model);
  root().model.units.u_len = 0;  // millimetres
  open();
  keys("Down", 4);
  play("key Right\nkey Right\nkey Space");  // tab "Связь"
  // The first Down enters the list at L1, and the rows go L1, A1, L2, A2, L3, A3, L4, so the
  // seventh press reaches L4. Only six rows are visible, which is why L4 appears on the bottom
  // line, 17.
  keys("Down", 7);                           // the row of L4
  play("key L\nkey Right");
  const Vector& v4 = root().model.vectors[4];
  EXPECT_EQ(v4.link_par[0], 0) << "L4 linked to an L";
  play("key 1\nkey Right\ntext *\nkey Right\ntext 2.5\nkey Enter");
  EXPECT_EQ(v4.link_vec[0], 1);
  EXPECT_EQ(v4.link_op[0], 2);
  // Delta takes the unit of the row's own parameter even when the operation is a multiplication:
  // 2.5 in a length row shown in millimetres is stored as 0.0025.
  EXPECT_DOUBLE_EQ(v4.link_k[0], 0.0025) << "2.5 mm";
  EXPECT_EQ(line(17), "           L4    =  L1   * 2.5             ");
  // Up moves to the row of A3, and three steps left return from Delta to the parameter field. A
  // refused B stores code 3, no link.
  play("key Up\nkey Left\nkey Left\nkey Left\nkey B");
  EXPECT_EQ(root().model.vectors[3].link_par[1], 3) << "B in a planar model is no link";
}

TEST_F(KinModelWindow, ASpatialModelOffersTheThirdUnknownZoAndB) {
  four_bar(root().model);
  root().model.space_mode = 1;
  open();
  keys("Down", 2);
  // From the first parameter, four steps pass two pairs of parameter and vector and stop on the
  // third parameter, which a planar model does not offer.
  keys("Right", 4);
  play("key B\nkey Right\nkey Backspace\nkey 4");
  const CONTUR& c = root().model.conturs[0];
  EXPECT_EQ(c.unk_par[2], 2);
  EXPECT_EQ(c.unk_vec[2], 4);
  keys("Down", 3);  // past the variant to Начало's start vector
  // From the start vector the next three fields are Xo, Yo and Zo. The four Up presses further on
  // retrace them and end on the tab row.
  keys("Down", 3);
  play("text 0.5\nkey Enter");
  EXPECT_DOUBLE_EQ(c.zo, 0.5);
  keys("Up", 4);
  play("key Right\nkey Space\nkey Down");  // the first row of "Параметры"
  play("key Tab\nkey Tab\nkey Tab\ntext 90\nkey Enter");
  EXPECT_NEAR(root().model.vectors[1].par[2], std::numbers::pi / 2, 1e-12) << "B of vector 1";
}

TEST_F(KinModelWindow, AClickFocusesTheFieldUnderThePointer) {
  four_bar(root().model);
  open();
  const auto click = [&](int col, int row) {
    play("click " + std::to_string(cell_px(col)) + " " + std::to_string(cell_py(row)));
  };
  click(3 + 30, 11);  // "Связь", then once more to choose it
  click(3 + 30, 11);
  EXPECT_EQ(line(7), " ( )Начало     ( )Параметры  (*)Связь      ");
  click(3 + 16, 11);
  click(3 + 16, 11);
  click(3 + 9, 4 + 15);  // the length of vector 4
  play("text 0.45\nkey Enter");
  EXPECT_DOUBLE_EQ(root().model.vectors[4].par[0], 0.45);
  EXPECT_EQ(line(15), "   4   │ 0.45       180                    ");
}

TEST_F(KinModelWindow, PgUpAndPgDnGoThroughTheContoursInSolvingOrder) {
  MODEL& m = root().model;
  m.n_contur = 3;
  // The pages follow this list and not the contour numbers: 2, then 0, then 1. Contour 0 is
  // therefore the second page, where its start vector 7 must show up. With three contours in use
  // the later entries are not reached, and extra PgDn or PgUp presses stay at the ends.
  m.contur_order = {2, 0, 1, 3, 4, 5};
  m.conturs[0].start_vec = 7;
  open();
  EXPECT_EQ(line(3), "                2-й  КОНТУР                ");
  play("key PgDn");
  EXPECT_EQ(line(3), "                0-й  КОНТУР                ");
  EXPECT_EQ(line(10), "         вектором 7                        ");
  play("key PgDn\nkey PgDn");
  EXPECT_EQ(line(3), "                1-й  КОНТУР                ") << "not beyond the last";
  keys("PgUp", 4);
  EXPECT_EQ(line(3), "                2-й  КОНТУР                ");
}

// Values out of range must be limited for display only. As no key here types anything, opening the
// window and walking through it has to leave the damaged numbers as they were, so that looking at
// a model does not alter it.
TEST_F(KinModelWindow, BadCountsAndNumbersOpenClampedAndAreNotWritten) {
  MODEL& m = root().model;
  m.space_mode = 7;
  m.n_contur = 99;
  m.contur_order[0] = 9;
  m.contur_order[1] = 1;
  m.n_arg = -3;
  CONTUR& c = m.conturs[1];
  c.n_vec = 40;
  c.vec[0] = 99;
  c.vec[1] = -5;
  c.unk_par = {9, -1, 3};
  c.unk_vec = {77, 0, 1};
  c.variant[0] = 30;
  m.vectors[3].link_par = {8, 2, 3};
  m.vectors[3].link_op[1] = 40;
  // The copy is taken after the bad values are planted and before the window opens, so the
  // comparisons below detect any silent correction.
  const MODEL before = m;
  open();
  EXPECT_EQ(stack().front(), 11);
  // Walk every field of every tab and contour without typing.
  const std::string walk[] = {"Down", "Right", "Left", "PgDn", "PgUp", "Up", "Tab", "Home", "End"};
  const auto click_tab = [&](int tab) {
    // The tabs are 14 cells apart, which gives columns 5, 19 and 33 on screen row 11. Clicking
    // works from wherever the previous walk left the focus.
    const std::string at = std::to_string(cell_px(3 + 2 + 14 * tab)) + " " + std::to_string(cell_py(11));
    play("click " + at + "\nclick " + at);
  };
  for (int contour = 0; contour < 2; ++contour) {
    for (int tab = 0; tab < 3; ++tab) {
      click_tab(tab);
      // Twelve presses of one key run into the edges of the six-row tables and make them scroll;
      // the diagonal walk after it then mixes rows and columns. A bad count or index used without
      // a limit would be reached on the way.
      for (const std::string& k : walk) keys(k, 12);
      for (int i = 0; i < 30; ++i) play("key Down\nkey Right");
    }
    play("key PgDn");
  }
  EXPECT_EQ(stack().front(), 11);
  EXPECT_EQ(m.space_mode, 7);
  EXPECT_EQ(m.n_contur, 99);
  EXPECT_EQ(m.contur_order, before.contur_order);
  EXPECT_EQ(c.n_vec, 40);
  EXPECT_EQ(c.vec, before.conturs[1].vec);
  EXPECT_EQ(c.unk_par, before.conturs[1].unk_par);
  EXPECT_EQ(c.unk_vec, before.conturs[1].unk_vec);
  EXPECT_EQ(c.variant, before.conturs[1].variant);
  EXPECT_EQ(m.vectors[3].link_par, before.vectors[3].link_par);
  EXPECT_EQ(m.vectors[3].link_op, before.vectors[3].link_op);
}

}  // namespace
}  // namespace arkn::shell
