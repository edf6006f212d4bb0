// The help windows and the clock, end to end; the raising of windows below.
#include "shell/clock.h"
#include "shell_fixture.h"

namespace arkn::shell {
namespace {

struct HelpCase {
  const char* key;     // its hot key in the Help pull-down
  int number;
  const char* title;
  const char* line1;   // the second line of the body
};

const HelpCase kHelp[] = {
    {"Alt+1", 31, " О программе ", "              A R K N              "},
    {"Alt+2", 310, " Общая справка ", "   Программа  ARKN  основана на     "},
    {"Alt+3", 34, " Правила ввода массивов аргументов, сил и моментов ",
     " первым - вводить значения для всех расчетных положений,       "},
    {"Alt+4", 32, " Обозначения, принятые в программе ", " N  - расчетные положения;              "},
    {"Alt+5", 33, " Клавиши управления окном ", " F5       - текущий/максимальный       "},
};

class HelpAndClock : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
  }
};

TEST_F(HelpAndClock, EveryHelpWindowShowsItsTextsAndEscapeGoesBackToTheBar) {
  for (const HelpCase& h : kHelp) {
    play(std::string("key Alt+C\nkey ") + h.key);
    EXPECT_EQ(stack(), (std::vector<int>{h.number, 0, 23})) << h.title;
    EXPECT_NE(row(2).find(h.title), std::string::npos) << h.title;
    EXPECT_NE(row(4).find(h.line1), std::string::npos) << h.title;
    play("key Esc");
    EXPECT_EQ(stack(), (std::vector<int>{0, h.number, 23})) << "the help window stays below";
    play("key Alt+J\nkey Alt+P");  // Windows: close the window worked in last
  }
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
}

TEST_F(HelpAndClock, AnOpenHelpWindowIsRaisedNotOpenedTwice) {
  play("key Alt+C\nkey Alt+2\nkey Esc\nkey Alt+C\nkey Alt+2");
  EXPECT_EQ(stack(), (std::vector<int>{310, 0, 23}));
}

TEST_F(HelpAndClock, AClickOnAWindowBelowRaisesItAndReachesIt) {
  play("key Alt+C\nkey Alt+3\nkey Esc\nkey Alt+C\nkey Alt+1");
  ASSERT_EQ(stack(), (std::vector<int>{31, 0, 34, 23}));
  play("click 300 450");
  EXPECT_EQ(stack(), (std::vector<int>{31, 0, 34, 23})) << "a click on the desktop is ignored";
  // The close box of the rules, right of the about box.
  play("click " + std::to_string(cell_px(8 + 63 - 2)) + " " + std::to_string(cell_py(2)));
  EXPECT_EQ(stack(), (std::vector<int>{31, 0, 23})) << "raised, then closed by the same click";
  EXPECT_NE(row(1).find("ЧАСЫ"), std::string::npos) << "the clock it covered is back";
}

TEST_F(HelpAndClock, TheClockShowsTheTimeAndFollowsTheSeconds) {
  EXPECT_EQ(cells(2, 62, 16), "Время: 10:20:30 ");
  idle_pass();
  set_test_second(31);
  idle_pass();
  EXPECT_EQ(cells(2, 62, 16), "Время: 10:20:31 ");
}

TEST_F(HelpAndClock, TheClockDoesNotDrawOverAWindowAboveIt) {
  play("key Alt+C\nkey Alt+3");
  const std::string covered = cells(2, 62, 16);
  set_test_second(31);
  idle_pass();
  EXPECT_EQ(cells(2, 62, 16), covered);
  play("key Alt+F4");
  // The tick comes first in a pass and sees the poll before it: Alt was held.
  idle_pass();
  idle_pass();
  EXPECT_EQ(cells(2, 62, 16), "Время: 10:20:31 ") << "uncovered, it catches up";
}

TEST_F(HelpAndClock, TheClockSwitchesToTheDateAtOnce) {
  play("click " + std::to_string(cell_px(63)) + " " + std::to_string(cell_py(2)));
  EXPECT_EQ(stack(), (std::vector<int>{23, 0})) << "the click raised the clock";
  EXPECT_EQ(cells(2, 62, 16), "Дата:  25- 6-126") << "the year counted from 1900";
  play("key Space");
  EXPECT_EQ(cells(2, 62, 16), "Время: 10:20:30 ");
  play("key Esc");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
}

}  // namespace
}  // namespace arkn::shell
