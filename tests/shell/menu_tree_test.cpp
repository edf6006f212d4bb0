// The menu bar and its pull-downs, end to end: hot keys, clicks, Escape, the
// walk along the bar, disabled items, the Windows and exit menus.
#include <string>
#include <vector>

#include "model/cp866.h"
#include "platform/cells.h"
#include "shell_fixture.h"

namespace arkn::shell {
namespace {

struct PullDownCase {
  const char* name;
  const char* alt_key;  // the script's name of its hot key
  int bar_col;          // first column of its item on the bar
  int number;           // window number of the pull-down
  int col;              // column of its first item
  const char* first;    // its first item, as shown
};

// The rows stand in the order of the bar, since the walk with Left and Right finds the next
// pull-down by index. Help needs both columns: its bar item starts at 62 but its first item at 60.
const PullDownCase kPullDowns[] = {
    {"File", "Alt+A", 0, 1, 1, " 1. Новый                   ... "},
    {"Editor", "Alt+H", 7, 2, 7, " 1 Аргументы модели        "},
    {"Run", "Alt+G", 17, 3, 17, " Дискретное движение "},
    {"Laws", "Alt+P", 23, 7, 23, " 1 Створка сопла (задание 14)  "},
    {"Windows", "Alt+J", 40, 4, 40, " Развернуть/Свернуть F5 "},
    {"Configuration", "Alt+R", 46, 5, 46, " Параметры расчета  "},
    {"Help", "Alt+C", 62, 6, 60, " 1 О программе "},
};

class MenuTree : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
  }
  // The first item of the pull-down shows on row 1.
  void expect_open(const PullDownCase& p) {
    // An open pull-down lies in front of the bar (0), with the clock (23) behind.
    EXPECT_EQ(stack(), (std::vector<int>{p.number, 0, 23})) << p.name;
    // The width is counted in CP866, where a character is one byte and one cell: " Дискретное
    // движение " is 21 cells but 39 bytes in UTF-8.
    EXPECT_EQ(cells(1, p.col, static_cast<int>(cp866(p.first).size())), p.first) << p.name;
  }
  // Only the bar and the clock, the bar's selection on the pull-down's item.
  void expect_closed(const PullDownCase& p) {
    EXPECT_EQ(stack(), (std::vector<int>{0, 23})) << p.name;
    EXPECT_EQ(cells(1, p.col + 1, 1), "░") << p.name << ": the desktop is back";
    // Two columns in is past the leading blank, inside the item's name; the click in the test
    // below aims at the same cell.
    EXPECT_EQ(screen_attr(0, 0, p.bar_col + 2), root().config.menu_selected) << p.name;
  }
};

TEST_F(MenuTree, TheScreenStartsWithTheBarAndTheClockOnTheDesktop) {
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  EXPECT_EQ(cells(0, 0, 6), " Файл ");
  EXPECT_EQ(cells(0, 7, 10), " Редактор ");
  EXPECT_EQ(cells(0, 62, 9), " Справка ");
  EXPECT_EQ(cells(2, 62, 16), "Время: 10:20:30 ");
  EXPECT_EQ(cells(10, 10, 3), "░░░");
}

TEST_F(MenuTree, EveryPullDownOpensByItsAltKeyAndByAClickAndClosesWithEscape) {
  for (const PullDownCase& p : kPullDowns) {
    play(std::string("key ") + p.alt_key);
    expect_open(p);
    play("key Esc");
    expect_closed(p);
    // y = 8 is the middle of row 0, the bar. For File, x is cell_px(2) = 20. The round before
    // ended closed, so the click starts from the bar.
    play("click " + std::to_string(cell_px(p.bar_col + 2)) + " 8");
    expect_open(p);
    play("key Esc");
    expect_closed(p);
  }
}

TEST_F(MenuTree, LeftAndRightWalkTheBarFromPullDownToPullDown) {
  play("key Alt+A");
  for (std::size_t k = 1; k <= std::size(kPullDowns); ++k) {
    play("key Right");
    // k runs to 7, and 7 % 7 = 0: the last Right goes round from Help to File.
    expect_open(kPullDowns[k % std::size(kPullDowns)]);
  }
  play("key Left");
  // Left goes round the other way, from File to Help (6); two more steps lead over Configuration
  // to Windows (4).
  expect_open(kPullDowns[6]);
  play("key Left\nkey Left");
  expect_open(kPullDowns[4]);
}

TEST_F(MenuTree, AnAltDigitInAPullDownChoosesItsItem) {
  play("key Alt+A\nkey Alt+2");
  // Window 100 takes the place of the pull-down: 1 is no longer in the stack.
  EXPECT_EQ(stack(), (std::vector<int>{100, 0, 23}));
  EXPECT_TRUE(on_screen(" Открыть файл "));
}

TEST_F(MenuTree, DisabledItemsCanBeSelectedButNotChosen) {
  play("key Alt+H\nkey End\nkey Up");
  EXPECT_EQ(screen_attr(0, 16, 8), root().config.menu_sel_disabled) << "item 15 highlighted";
  play("key Enter");
  // Enter on a disabled item leaves the pull-down open, unlike the Alt+6 below, after which it is
  // gone.
  EXPECT_EQ(stack(), (std::vector<int>{2, 0, 23}));
  play("key Esc\nkey Alt+C\nkey Alt+6");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23})) << "Alt+6 chooses nothing; the pull-down lets go";
  play("key Esc\nkey Alt+R\nkey Down\nkey Enter\nkey Down\nkey Enter");
  EXPECT_EQ(stack(), (std::vector<int>{5, 0, 23})) << "colours and video come from the file only";
}

TEST_F(MenuTree, TheHelpKeyMarksTheScreen) {
  play("key Alt+A\nkey ;");
  EXPECT_EQ(cells(15, 15, 9), "СПРАВКА  ");
  play("key Esc\nkey Alt+P\nkey ;");
  EXPECT_EQ(cells(root().control.rows - 1, 2, 47), "Введите параметры закона, а потом нажмите Enter");
  // The hint on the last row depends on the selected item, so moving down and asking again changes
  // its text.
  play("key Down\nkey ;");
  EXPECT_EQ(cells(root().control.rows - 1, 2, 46), "Введите параметры цикла, а потом нажмите Enter");
}

TEST_F(MenuTree, TheLawSubMenusOpenInPlaceOfTheirPullDown) {
  play("key Alt+P\nkey Alt+1");
  // 7, the pull-down it came from, is gone from the stack. The sub-menu of the second item starts
  // one row lower than that of the first, on row 3 instead of 2.
  EXPECT_EQ(stack(), (std::vector<int>{71, 0, 23}));
  EXPECT_EQ(cells(2, 23, 27), " 1. Открыть файл   L14 ... ");
  play("key Esc\nkey Alt+P\nkey Alt+2");
  EXPECT_EQ(stack(), (std::vector<int>{72, 0, 23}));
  EXPECT_EQ(cells(3, 23, 27), " 1. Открыть файл   DVS ... ");
}

TEST_F(MenuTree, TheEditorsClockItemRaisesTheOpenClock) {
  play("key Alt+H\nkey Alt+K");
  EXPECT_EQ(stack(), (std::vector<int>{23, 0})) << "raised, not opened twice";
}

TEST_F(MenuTree, WindowsCloseOneThenCloseAllAndTheListOfWindows) {
  // Inside the Windows pull-down Alt+P, Alt+F and Alt+C choose its items; on the bar Alt+P and
  // Alt+C open Laws and Help. The leading Alt+J therefore decides what the second key means.
  play("key Alt+J\nkey Alt+P");
  EXPECT_EQ(stack(), (std::vector<int>{0})) << "the clock, below the bar, closed";
  play("key Alt+J\nkey Alt+P");
  EXPECT_EQ(stack(), (std::vector<int>{0})) << "the bar alone cannot be closed";
  play("key Alt+C\nkey Alt+1\nkey Esc\nkey Alt+C\nkey Alt+2\nkey Esc");
  // Escape puts the bar in front and leaves the help window just below it, so the one used last,
  // 310, comes before 31.
  EXPECT_EQ(stack(), (std::vector<int>{0, 310, 31}));
  play("key Alt+J\nkey Alt+F");
  EXPECT_EQ(stack(), (std::vector<int>{0}));
  play("key Alt+J\nkey Alt+C");
  EXPECT_EQ(stack(), (std::vector<int>{2, 0})) << "the list of windows is the Editor";
}

TEST_F(MenuTree, WindowsMoveGivesTheLastWindowTheKeyboardMove) {
  play("key Alt+C\nkey Alt+1");
  ASSERT_EQ(cells(2, 11, 13), " О программе ");
  // The title starts at row 2, column 11; two steps right and one down bring it to row 3, column
  // 13, and Enter ends the move.
  play("key Esc\nkey Alt+J\nkey Alt+L\nkey Right\nkey Right\nkey Down\nkey Enter");
  EXPECT_EQ(stack().front(), 31) << "raised to take the key";
  EXPECT_EQ(cells(3, 13, 13), " О программе ");
  EXPECT_EQ(cells(2, 11, 2), "░░") << "the old place is desktop again";
}

TEST_F(MenuTree, TheExitMenuGoesOnOrLeaves) {
  play("key Alt+A\nkey Alt+6");
  EXPECT_EQ(stack(), (std::vector<int>{103, 0, 23}));
  EXPECT_EQ(cells(10, 30, 19), " Продолжить работу ");
  EXPECT_EQ(cells(12, 30, 19), " Выйти  без записи ");
  play("key Enter");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  // Pixel 600, 400 is column 75, row 25, far from the menu's items at column 30, rows 10 to 12.
  play("key Alt+A\nkey Alt+6\nclick 600 400");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23})) << "a stray click goes back to work";
  EXPECT_FALSE(play("key Alt+A\nkey Alt+6\nkey Alt+D"));
  // The test's directory is new and is the current one, so a model saved under its stored name
  // would show up here.
  EXPECT_FALSE(std::filesystem::exists(at("14-1p.dat"))) << "left without writing";
}

TEST_F(MenuTree, ClosingTheWindowOpensTheExitMenu) {
  play("key Alt+C\nkey Alt+1\nclose");
  // Unlike the way through the File menu, this keeps 31 above the bar, so going on returns to it
  // and not to the bar.
  EXPECT_EQ(stack(), (std::vector<int>{103, 31, 0, 23}));
  play("close");
  EXPECT_EQ(stack(), (std::vector<int>{103, 31, 0, 23})) << "still one exit menu";
  play("key Enter");
  EXPECT_EQ(stack(), (std::vector<int>{31, 0, 23})) << "back to the window worked in";
  // Up from the first item goes round to the last, which leaves without writing.
  EXPECT_FALSE(play("close\nkey Up\nkey Enter"));
}

}  // namespace
}  // namespace arkn::shell
