// The calculation windows and the calculation-parameters dialog, end to end.
#include "shell_fixture.h"

namespace arkn::shell {
namespace {

class CalcWindows : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
  }
  // A model of `n` positions whose first contour has a module the
  // calculation cannot solve, so that every solved position says so.
  void model_of(int n) {
    MODEL& m = root().model;
    m.n_pos = static_cast<std::int16_t>(n);
    m.n_contur = 1;
    // The contour is looked up through contur_order, so the module lands on the one that is
    // calculated first whatever its index is.
    m.conturs[static_cast<std::size_t>(m.contur_order[0])].module = 11;
  }
  bool module_message_shown() const {
    return bottom_row().find("Модуль не описан в пpогpамме") != std::string::npos;
  }
};

TEST_F(CalcWindows, TheContinuousCalculationRunsOnePositionPerPassToTheEnd) {
  model_of(4);
  play("key Alt+G\nkey Down\nkey Enter");
  ASSERT_EQ(stack(), (std::vector<int>{41, 0, 23}));
  EXPECT_NE(cells(3, 3, 19).find("Расчет"), std::string::npos);
  for (int pos = 0; pos < 4; ++pos) {
    ASSERT_TRUE(idle_pass());
    // The number is right-aligned in three cells: 2 blanks, "  0", then 14 characters of text make
    // the 19 cells read.
    EXPECT_EQ(cells(4, 3, 19), "  " + std::string(pos < 10 ? "  " : " ") + std::to_string(pos) +
                                   " - положение  ")
        << "position " << pos;
    EXPECT_EQ(root().model.cur_pos, pos);
  }
  EXPECT_EQ(cells(5, 3, 19), " прекратить  - ESC ");
  EXPECT_TRUE(module_message_shown()) << "the calculation's message on the bottom row";
  // Four passes took positions 0 to 3; this fifth one computes nothing new, closes the window and
  // puts cur_pos back to 0.
  ASSERT_TRUE(idle_pass());
  EXPECT_EQ(stack(), (std::vector<int>{0, 23})) << "closed at the end";
  EXPECT_EQ(root().model.cur_pos, 0);
}

TEST_F(CalcWindows, EscapeStopsAfterThePositionInProgress) {
  model_of(72);
  play("key Alt+G\nkey Down\nkey Enter");
  // Three passes do positions 0, 1 and 2, so Esc arrives with most of the 72 still to come.
  for (int i = 0; i < 3; ++i) idle_pass();
  ASSERT_EQ(root().model.cur_pos, 2);
  play("key Esc");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  EXPECT_EQ(root().model.cur_pos, 0);
  // No Down this time: the menu cursor still stands on the second item, so Enter alone must open
  // window 41 and not 40.
  play("key Alt+G\nkey Enter");
  EXPECT_EQ(stack().front(), 41) << "the item is remembered and starts the calculation again";
  idle_pass();
  EXPECT_EQ(root().model.cur_pos, 0);
}

TEST_F(CalcWindows, TheFirstDeadCentreOfTheCycleIsSaidOnTheBottomRow) {
  // A crank 1 m and a rod 2 m driven by the slider from 3 m (stretched) to
  // 1 m (folded) at position 3 and back: dead centres at positions 0 and 3.
  MODEL& m = root().model;
  m.n_pos = 6;
  m.n_contur = 1;
  m.n_arg = 1;
  m.deriv_mode = 1;
  m.time_arg.value[5] = 1;
  Arg& a = m.args[0];
  a.vec = 3;
  a.par = kParL;
  a.value = {};
  a.given = {};
  // Crank and rod lie in line at slider lengths 1 + 2 = 3 and 2 - 1 = 1. Those lengths are given
  // at positions 0, 3 and 5; the other positions keep `given` at 0.
  a.value[0] = 3, a.value[3] = 1, a.value[5] = 3;
  a.given[0] = a.given[3] = a.given[5] = 1;
  m.vectors[1].par = {1, 0.5, 0};
  m.vectors[2].par = {2, -0.3, 0};
  m.vectors[3].par = {3, 3.141592653589793, 0};
  CONTUR& c = m.conturs[static_cast<std::size_t>(m.contur_order[0])];
  c.n_vec = 3;
  c.vec[0] = 1, c.vec[1] = 2, c.vec[2] = 3;
  c.unk_vec = {1, 2, 1};
  // The unknowns are the angles of vectors 1 and 2; kNoPar marks the third slot as unused.
  c.unk_par = {kParA, kParA, kNoPar};
  c.module = 4;
  c.variant[0] = 1;
  const std::string said = " Положение 0: мертвая точка, контур " +
                           std::to_string(m.contur_order[0]) + " ";
  play("key Alt+G\nkey Down\nkey Enter");
  ASSERT_TRUE(idle_pass());
  EXPECT_NE(bottom_row().find(said), std::string::npos) << bottom_row();
  // Five passes do positions 1 to 5 and the sixth closes the window. The folded position 3 is
  // passed on the way and must not replace the message about position 0.
  for (int i = 0; i < 6; ++i) idle_pass();
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  EXPECT_NE(bottom_row().find(said), std::string::npos) << "the first event stays";
}

TEST_F(CalcWindows, TheStepWindowComputesOnePositionPerKey) {
  model_of(3);
  play("key Alt+G\nkey Enter");
  ASSERT_EQ(stack(), (std::vector<int>{40, 0, 23}));
  EXPECT_EQ(cells(3, 2, 28), "         0 - положение      ");
  EXPECT_EQ(cells(4, 2, 28), " продолжить - любая клавиша ");
  for (int i = 0; i < 5; ++i) idle_pass();
  EXPECT_FALSE(module_message_shown()) << "it waits for a key";
  play("key Space");
  EXPECT_TRUE(module_message_shown()) << "the first key computes position 0";
  EXPECT_EQ(root().model.cur_pos, 0);
  // A letter instead of Space, since the window promises to go on at any key.
  play("key A");
  EXPECT_EQ(cells(3, 2, 28), "         1 - положение      ");
  play("key Esc");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23})) << "closed after position 2";
  EXPECT_EQ(root().model.cur_pos, 0);
}

TEST_F(CalcWindows, TheStepWindowClosesAfterTheLastPosition) {
  model_of(2);
  // Two keys compute positions 0 and 1 and leave the window open on the last result; it takes a
  // third to close it.
  play("key Alt+G\nkey Enter\nkey Space\nkey Space");
  EXPECT_EQ(root().model.cur_pos, 1);
  EXPECT_EQ(stack().front(), 40);
  play("key Space");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  EXPECT_EQ(root().model.cur_pos, 0);
}

TEST_F(CalcWindows, TheParametersDialogWritesAChoiceAtOnce) {
  play("key Alt+R\nkey Enter");
  ASSERT_EQ(stack(), (std::vector<int>{30, 0, 23}));
  EXPECT_EQ(cells(3, 2, 37), " Расчет кинематических производных:  ");
  EXPECT_EQ(cells(4, 2, 37), "  ( ) численным дифференцированием   ");
  EXPECT_EQ(cells(5, 2, 37), "  (*) по точным формулам             ");
  EXPECT_EQ(cells(7, 2, 37), "  (*) с учетом \"нулевого\" положения  ");
  // The cursor starts on the first option, row 4, so Space alone moves the mark there from row 5.
  play("key Space");
  EXPECT_EQ(root().model.deriv_mode, 0) << "no confirming key";
  EXPECT_EQ(cells(4, 2, 37), "  (*) численным дифференцированием   ");
  EXPECT_EQ(cells(5, 2, 37), "  ( ) по точным формулам             ");
  // The options on rows 4, 5, 7 and 8 form one ring across both groups: Up from row 4 lands on row
  // 8.
  play("key Up\nkey Space");
  EXPECT_EQ(root().model.zero_pos, 1) << "Up from the first option wraps to the last";
  EXPECT_EQ(cells(8, 2, 37), "  (*) без учета \"нулевого\" положения ");
  // A script click is in pixels, so the cell at column 8, row 5 is converted first.
  play("click " + std::to_string(cell_px(8)) + " " + std::to_string(cell_py(5)));
  EXPECT_EQ(root().model.deriv_mode, 1) << "a click chooses";
  play("key Esc");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  EXPECT_EQ(root().model.deriv_mode, 1) << "Esc leaves what was chosen";
}

}  // namespace
}  // namespace arkn::shell
