// The argument and work-time editors, end to end.
#include <cmath>
#include <cstdio>
#include <numbers>

#include "editors/arg_graph.h"
#include "graphs/frame_fit.h"
#include "model/model_ops.h"
#include "platform/graphics.h"
#include "shell/window_table.h"
#include "shell_fixture.h"

namespace arkn::shell {
namespace {

// A row of the value table: a given position and its value as shown.
std::string table_row(int pos, const std::string& value) {
  char buf[64];
  // The row is exactly the 23 cells the tests cut out: 8 for the position, 1 for the bar, 14 for
  // the padded value. The bar takes three bytes in UTF-8, so the buffer must be longer than the
  // cell count.
  std::snprintf(buf, sizeof buf, "  %-3d   │ %-12s ", pos, value.c_str());
  return buf;
}

class ArgEditor : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
  }
  // Opens the argument editor from the Editor menu.
  void open_args() {
    play("key Alt+H\nkey Alt+1");
    ASSERT_EQ(stack().front(), 10);
  }
  // This is a reference into the running shell's model, so a test can prepare the model before the
  // window opens and read back what the keys changed.
  MODEL& m() { return root().model; }
};

// Only given positions get a row: with 0 and 9 given, rows 9 and 10 are filled and row 11 is
// blank. The stored angle π is listed as 180 because u_ang 0 shows degrees.
TEST_F(ArgEditor, ShowsTheCountsTheArgumentAndItsGivenValuesInDisplayUnits) {
  m().n_pos = 10;
  m().n_arg = 2;
  m().units.u_ang = 0;
  Arg& a = m().args[0];
  a.par = 1;
  a.vec = 2;
  a.given.fill(0);
  a.given[0] = a.given[9] = 1;
  a.value[0] = 0;
  a.value[9] = std::numbers::pi;
  open_args();
  EXPECT_EQ(cells(2, 1, 23), " Число положений : 10  ");
  EXPECT_EQ(cells(3, 1, 23), " Число аргументов: 2   ");
  EXPECT_EQ(cells(4, 1, 23), "       1-й аргумент    ");
  EXPECT_EQ(cells(5, 1, 23), " Тип и вектор :  A 2   ");
  EXPECT_EQ(cells(7, 1, 23), " Положе-│   гpад       ");
  EXPECT_EQ(cells(9, 1, 23), table_row(0, "0"));
  EXPECT_EQ(cells(10, 1, 23), table_row(9, "180"));
  EXPECT_EQ(cells(11, 1, 23), "        │              ");
  play("key PgDn");
  EXPECT_EQ(cells(4, 1, 23), "       2-й аргумент    ");
  play("key PgDn");
  EXPECT_EQ(cells(4, 1, 23), "       2-й аргумент    ") << "no third argument in use";
}

// With zero_pos set, the field shows n_pos − 1 and adds the one back on input: 10 is shown as 9,
// and a typed 4 is stored as 5.
TEST_F(ArgEditor, ZeroPositionIsNotCountedWhenTheModelSaysSo) {
  m().n_pos = 10;
  m().zero_pos = 1;
  open_args();
  EXPECT_EQ(cells(2, 1, 23), " Число положений : 9   ");
  play("key Del\nkey Del\ntext 4\nkey Down");
  EXPECT_EQ(m().n_pos, 5) << "four positions for the user, and the zero one";
}

TEST_F(ArgEditor, ATypedValueIsStoredInInternalUnitsAndTheTypeKeepsTheNumbersShown) {
  m().units.u_len = 0;  // millimetres
  m().units.u_ang = 0;  // degrees
  Arg& a = m().args[0];
  a.par = 0;
  a.value[0] = 0.25;
  open_args();
  EXPECT_EQ(cells(9, 1, 23), table_row(0, "250"));
  // Down to the type, then to the list, Right to the value of position 0.
  play("key Down\nkey Down\nkey Down\nkey Right\ntext 300\nkey Enter");
  EXPECT_DOUBLE_EQ(a.value[0], 0.3);
  EXPECT_EQ(stack().front(), 10);
  // Up goes to the type row (the value field steps first, but 0 is the
  // first given position); Space makes the type A.
  play("key Up\nkey Space");
  EXPECT_EQ(a.par, 1);
  // The type change keeps the shown 300 and converts it anew: the stored 0.3 (300 mm) becomes 300
  // / 57.2958 ≈ 5.236 rad.
  EXPECT_NEAR(a.value[0], 300 / (180 / std::numbers::pi), 1e-12) << "300 degrees";
  EXPECT_EQ(cells(9, 1, 23), table_row(0, "300"));
}

// No Enter is sent here: PgDn alone must evaluate 2*3, store 6 degrees in the first argument and
// only then turn the page. Two arguments are in use so that there is a page to turn to.
TEST_F(ArgEditor, ANumberTypedAndLeftByPagingIsKept) {
  m().n_arg = 2;
  m().args[0].par = 1;
  m().units.u_ang = 0;
  open_args();
  play("key Down\nkey Down\nkey Down\nkey Right\ntext 2*3\nkey PgDn");
  EXPECT_DOUBLE_EQ(m().args[0].value[0] * 180 / std::numbers::pi, 6) << "2*3 degrees";
  EXPECT_EQ(cells(4, 1, 23), "       2-й аргумент    ");
}

TEST_F(ArgEditor, PlanarTypesSkipTheSecondAngleAndItsDerivatives) {
  m().space_mode = 0;
  open_args();
  play("key Down\nkey Down");
  std::string seen;
  for (int i = 0; i < 9; ++i) {
    // The type is read before each Space, so the string starts with the initial type 0. The six
    // planar types are 0, 1, 3, 4, 6 and 7; 2, 5 and 8 are stepped over, and after 7 the walk
    // wraps to 0.
    seen += static_cast<char>(m().args[0].par + '0');
    play("key Space");
  }
  EXPECT_EQ(seen, "013467013");
}

TEST_F(ArgEditor, TypedPositionsBecomeTheGivenPositionsOfTheTable) {
  m().n_pos = 20;
  Arg& a = m().args[0];
  a.given.fill(0);
  a.given[0] = a.given[19] = 1;
  a.value[0] = 0;
  a.value[19] = 19;
  open_args();
  // To the list, End to its last value, Down to the empty row, type 7.
  play("key Down\nkey Down\nkey Down\nkey End\nkey Down\ntext 7");
  EXPECT_EQ(a.given[7], 1);
  // Typing 7 into the empty row makes position 7 given, and its value is taken from the line
  // between 0 at position 0 and 19 at position 19, that is 19 · 7 / 19 = 7.
  EXPECT_DOUBLE_EQ(a.value[7], 7) << "completed from its neighbours";
  play("key Enter");
  EXPECT_EQ(cells(10, 1, 23), table_row(7, "7")) << "listed in order after Enter";
  // Deleting the digit of position 7 removes it.
  play("click " + std::to_string(cell_px(3)) + " " + std::to_string(cell_py(10)) + "\nkey Del");
  EXPECT_EQ(a.given[7], 0);
}

// The count passes through 1 on the way to 10, so applying it at each digit would resample the
// curves down to one position. Down leaves the field and applies it once; the end time 10 then
// sits at position 9, the new last one, which is given.
TEST_F(ArgEditor, FewerPositionsResampleTheTimeAndTheArgumentsOnceTheFieldIsLeft) {
  open_args();
  play("key Del\nkey Del\ntext 1");
  EXPECT_EQ(m().n_pos, 72) << "nothing is resampled while the number is typed";
  play("text 0\nkey Down");
  EXPECT_EQ(m().n_pos, 10);
  EXPECT_EQ(m().time_arg.given[9], 1);
  EXPECT_DOUBLE_EQ(m().time_arg.value[9], 10.0);
  EXPECT_EQ(m().args[0].given[9], 1);
}

TEST_F(ArgEditor, EnterCompletesTheModelAndTellsEveryWindow) {
  Arg& a = m().args[0];
  a.given.fill(0);
  a.given[0] = a.given[71] = 1;
  a.value[0] = 0;
  a.value[71] = 71;
  // Position 30 is not given, so this 5 is a stale number that completion must replace: the line
  // from 0 to 71 passes through 30 there.
  a.value[30] = 5;
  open_args();
  play("key Enter");
  EXPECT_DOUBLE_EQ(a.value[30], 30);
}

TEST_F(ArgEditor, TheGraphDrawsEveryValueWhereTheScaleOfTheGraphPutsIt) {
  m().n_pos = 12;
  m().units.u_ang = 0;
  Arg& a = m().args[0];
  a.par = 1;
  a.given.fill(0);
  a.given[0] = a.given[5] = a.given[11] = 1;
  a.value[0] = 0;
  a.value[5] = 1;
  a.value[11] = -0.5;
  open_args();
  const tui::Okno* w = windows()[0].win;
  ASSERT_NE(w, nullptr);
  const auto box =
      editors::graph_box_in(w->col, w->body_row(), w->width, w->height, 23, root().control);
  const double factor = 180 / std::numbers::pi;
  editors::ArgGraph g = editors::plan_arg_graph(a, 12, factor, box);
  // The limits are in display units: the largest value, 1 rad at position 5, gives about 57.3, and
  // the horizontal axis ends at the last position, 11.
  EXPECT_DOUBLE_EQ(g.arg.graf.y_max, 180 / std::numbers::pi);
  EXPECT_DOUBLE_EQ(g.arg.graf.x_max, 11);
  Arg done = a;
  // The positions between the given ones need values before they can be looked up on the screen.
  // The copy is completed by straight lines, for example 0.2 rad at position 1 and 0.25 rad at
  // position 8, and the model's own argument stays untouched.
  complete(done, 12);
  for (int pos = 1; pos < 12; ++pos) {
    const auto p =
        screen_point(g.arg.graf, pos, done.value[static_cast<std::size_t>(pos)] * factor);
    EXPECT_EQ(static_cast<int>(getpixel(p[0], p[1])), editors::kGraphSeries) << "position " << pos;
  }
  // Elements 0 and 2 of the box are its left and top edges, so this samples the background just
  // inside the corner.
  EXPECT_EQ(static_cast<int>(getpixel(box[0] + 2, box[2] + 2)), editors::kGraphPanel);
  EXPECT_EQ(a.graph_box, (std::array<std::int16_t, 4>{})) << "drawing leaves the model alone";
}

TEST_F(ArgEditor, TheWorkTimeWindowEditsTheTimeOfTheGivenPositions) {
  m().n_pos = 5;
  m().time_arg.given.fill(0);
  m().time_arg.given[0] = m().time_arg.given[4] = 1;
  m().time_arg.value[4] = 2;
  play("key Alt+H\nkey Alt+2");
  ASSERT_EQ(stack().front(), 24);
  EXPECT_EQ(cells(3, 2, 23), " Число положений : 5   ");
  EXPECT_EQ(cells(5, 2, 23), " Положе-│   c          ");
  EXPECT_EQ(cells(8, 2, 23), table_row(4, "2"));
  play("key Right\nkey Down\ntext 4\nkey Enter");
  EXPECT_DOUBLE_EQ(m().time_arg.value[4], 4);
  // Position 2 is not given and lies halfway between 0 and the new 4 at position 4, hence 2.
  EXPECT_DOUBLE_EQ(m().time_arg.value[2], 2) << "completed by Enter";
}

}  // namespace
}  // namespace arkn::shell
