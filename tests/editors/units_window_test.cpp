// The units editor, end to end: the marks, the walk over the groups, and
// choosing a unit.
#include <algorithm>

#include "shell_fixture.h"

namespace arkn::shell {
namespace {

// The fixture opens the units window in SetUp, so tests begin with the length group focused. A
// group's choice is a zero-based index in ED_IZM, drawn as the (*) mark, and keys or a click
// change the index at once.
class UnitsWindow : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
    play("key Alt+H\nkey Alt+7");
  }
  // Line `r` of the window's body, `n` cells from body column `c`.
  std::string body(int r, int c, int n) const { return cells(3 + r, 2 + c, n); }
};

TEST_F(UnitsWindow, OpensWithTheChosenUnitOfEveryGroupMarked) {
  ASSERT_EQ(stack().front(), 15);
  EXPECT_NE(row(2).find("Единицы измерения"), std::string::npos);
  EXPECT_EQ(body(0, 0, 58), " Длина:            Угол:               Масса:             ");
  // Defaults: metre, degree, kilogram; newton, N·m, kg·m·m; m/s, rad/s.
  EXPECT_EQ(body(3, 0, 19), " (*) метp     /м / ");
  EXPECT_EQ(body(1, 19, 20), " (*) гpадус /град/  ");
  EXPECT_EQ(body(2, 39, 19), " (*) килогpамм/кг/ ");
  EXPECT_EQ(body(1, 0, 19), " ( ) миллиметp/мм/ ");
  EXPECT_EQ(body(15, 0, 58), " (*) Ньютон        / Н /  (*) Н∙м       (*) кг∙м∙м        ");
  EXPECT_EQ(body(7, 19, 20), " (*) м/с            ");
}

TEST_F(UnitsWindow, SpaceAndDigitsChooseInTheFocusedGroupAndTheArrowsWalkTheGroups) {
  const ED_IZM& u = root().model.units;
  play("key Space");
  EXPECT_EQ(u.u_len, 0) << "after the last option Space takes the first";
  EXPECT_EQ(body(1, 0, 5), " (*) ");
  EXPECT_EQ(body(3, 0, 5), " ( ) ");
  // Digits count from one, so 3 stores index 2.
  play("key Right\nkey 3");
  EXPECT_EQ(u.u_ang, 2) << "radians";
  play("key Up\nkey Up\nkey 2");
  EXPECT_EQ(u.u_len, 0) << "Up left the angle group";
  EXPECT_EQ(u.u_inertia, 1) << "Up from the first group wraps to the last";
  // From inertia the three presses pass length and angle and stop at mass.
  play("key Down\nkey Down\nkey Down\nkey 1");
  EXPECT_EQ(u.u_mass, 0) << "Down from the last group wraps to the first";
  EXPECT_EQ(body(13, 39, 19), " ( ) г∙см∙см       ");
  EXPECT_EQ(body(14, 39, 19), " (*) кг∙см∙см      ");
}

TEST_F(UnitsWindow, AChoiceOutOfRangeShowsNoMarkAndStaysUntilAUnitIsChosen) {
  ED_IZM& u = root().model.units;
  u.u_len = 9;
  u.u_ang = -2;
  // SetUp opened the window before the bad values were written, so it is closed and opened again
  // to start from them.
  play("key Alt+F4\nkey Alt+H\nkey Alt+7");
  for (int r = 1; r <= 3; ++r) EXPECT_EQ(body(r, 0, 5), " ( ) ") << "line " << r;
  // Ten presses return to length and the eleventh lands on angle; passing through a group must not
  // correct its value.
  for (int i = 0; i < 11; ++i) play("key Down");  // round all the groups to the angle
  EXPECT_EQ(u.u_len, 9);
  EXPECT_EQ(u.u_ang, -2);
  play("key Space");
  // Counting on from -2 would give -1, so a value out of range has to be treated as no choice.
  EXPECT_EQ(u.u_ang, 0) << "Space from no unit takes the first";
}

TEST_F(UnitsWindow, AClickChoosesTheUnitUnderThePointer) {
  play("click " + std::to_string(cell_px(2 + 30)) + " " + std::to_string(cell_py(3 + 14)));
  EXPECT_EQ(root().model.units.u_moment, 1);
  EXPECT_EQ(body(14, 25, 14), " (*) кг∙мм    ");
}

TEST_F(UnitsWindow, EnterOpensEveryWindowAgainEscapeLeavesThisOneOpen) {
  play("key Space\nkey Enter");
  EXPECT_EQ(stack().front(), 15);
  play("key Esc");
  EXPECT_EQ(root().model.units.u_len, 0);
  // The whole stack is searched because the window needs only to be open, not in front.
  EXPECT_NE(std::find(stack().begin(), stack().end(), 15), stack().end());
}

}  // namespace
}  // namespace arkn::shell
