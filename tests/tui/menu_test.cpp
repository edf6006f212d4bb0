// Menus: the menu bar and a pull-down, moved by the arrows, Home and End,
// chosen by Enter, Alt + hot key and the mouse; disabled items; the fitting
// of the window to the items.
#include <string>

#include "model/cp866.h"
#include "platform/cells.h"
#include "tui/codes.h"
#include "tui/menu.h"
#include "tui_fixture.h"

namespace arkn::tui {
namespace {

// Alt + the Latin key under the first letter of each bar item.
const MenuItemDef kBar[] = {
    {" Файл ", 0, 0, 0x1E},
    {" Редактор ", 7, 0, 0x23},
    {" Пуск ", 17, 0, 0x22},
    {" Законы движения ", 23, 0, 0x19},
    {" Окна ", 40, 0, 0x24},
    {" Конфигурация ", 46, 0, 0x13},
    {" Справка ", 62, 0, 0x2E},
    kMenuEnd,
};

// Item 3 is disabled and has enabled neighbours, so the cases can step onto it, click it and try
// its hot key while the others stay available.
const MenuItemDef kPull[] = {
    {" 1 Первый  ", 0, 0, 0x78},
    {" 2 Второй  ", 0, 1, 0x79},
    {" 3 Третий  ", 0, 2, 0x7A},
    {" 4 Нельзя  ", 0, 3, 0x7B, 1, kItemDisabled},
    {" 5 Пятый   ", 0, 4, 0x7C},
    kMenuEnd,
};

enum class Which { Bar, Pull };

class MenuTest : public TuiTest {
 protected:
  void SetUp() override {
    TuiTest::SetUp();
    // Each table ends with kMenuEnd, which closes it without becoming an item.
    bar_items = MenuItems::from_table(kBar);
    pull_items = MenuItems::from_table(kPull);
  }
  // Sets the menu up and opens it, so a test starts with a drawn window. It can be called again
  // after a close, since setup leaves the selection alone.
  Menu& open(Which which, int col = 1) {
    if (which == Which::Bar) {
      // The width of 21 is far too small for the bar; the menu has to widen it to its items.
      m.setup(0, 0, 0, 0, 0, 21, 1, " ", bar_items, kFixedSize, cfg);
    } else {
      // 11 columns and 5 rows match the pull-down's labels and count exactly. col can be set near
      // the right edge to make the menu shift.
      m.setup(1, 1, 1, static_cast<std::int16_t>(col), 1, 11, 5, " ", pull_items, kFixedSize,
              cfg);
    }
    EXPECT_EQ(m.handle(kMenuOpen, c), 1);
    return m;
  }

  MenuItems bar_items, pull_items;
  Menu m;
};

TEST_F(MenuTest, TablesGiveTheItemArrays) {
  EXPECT_EQ(bar_items.count, 7);
  // One byte per character in this code page, so the length is also the number of cells: the item
  // starts at 23 and the next at 23 + 17 = 40.
  EXPECT_EQ(bar_items.len[3], 17);
  EXPECT_EQ(bar_items.texts, cp866(" Файл  Редактор  Пуск  Законы движения  Окна  Конфигурация  Справка "));
  EXPECT_EQ(pull_items.disabled[3], 1);
  EXPECT_EQ(pull_items.disabled[2], 0);
}

TEST_F(MenuTest, BarWidensToItsItemsAndDrawsHotLetters) {
  open(Which::Bar);
  // The last item starts at column 62 and is 9 cells long: 62 + 9 = 71.
  EXPECT_EQ(m.okno.width, 71);
  EXPECT_EQ(cells(0, 0, 6), " Файл ");
  EXPECT_EQ(cells(0, 7, 16), " Редактор  Пуск ");
  EXPECT_EQ(cells(0, 62, 9), " Справка ");
  EXPECT_EQ(screen_attr(0, 0, 0), cfg.menu_selected) << "item 0 is selected";
  // The hot letter keeps the background of its item, the high four bits, and takes only the letter
  // colour from menu_hot. It is the first letter, one cell after the item's start: column 1 here,
  // column 8 for the item at 7.
  EXPECT_EQ(screen_attr(0, 0, 1), (cfg.menu_selected & 0xF0) | cfg.menu_hot);
  EXPECT_EQ(screen_attr(0, 0, 8), (cfg.menu_body & 0xF0) | cfg.menu_hot);
  EXPECT_EQ(screen_attr(0, 0, 9), cfg.menu_body);
  EXPECT_EQ(screen_attr(0, 0, 71), 0) << "nothing past the last item";
}

TEST_F(MenuTest, PullDownReachingPastColumn77MovesLeft) {
  open(Which::Pull, 70);
  // Opened at 70, the 11 cells would end at column 80; from 67 they end at 77.
  EXPECT_EQ(m.okno.col, 67) << "its last item ends at column 77";
  EXPECT_EQ(cells(1, 67, 11), " 1 Первый  ");
}

struct NavCase {
  const char* name;
  Which which;
  int start;
  const char* script;
  int result;
  // Expected even where the menu is left or nothing is chosen, so a case also shows that the
  // selection did not move by accident.
  int selected;
};

// The bar wraps within items 0 to 6, the pull-down within 0 to 4. The pull-down starts at text row
// 1, so with 16 pixels a row y = 56 is row 3, item 2, and y = 72 is row 4, the disabled item 3. x
// = 6 lies in column 0, on the frame. Enter on the disabled item is still handled, but its hot key
// is passed back as kNotMine with the selection unchanged.
const NavCase kNav[] = {
    {"bar: Right", Which::Bar, 0, "key Right", kDone, 1},
    {"bar: Left on the first item wraps to the last", Which::Bar, 0, "key Left", kDone, 6},
    {"bar: Right on the last item wraps to the first", Which::Bar, 6, "key Right", kDone, 0},
    {"bar: Home", Which::Bar, 4, "key Home", kDone, 0},
    {"bar: End", Which::Bar, 2, "key End", kDone, 6},
    {"bar: Down stays on its one row", Which::Bar, 2, "key Down", kDone, 2},
    {"bar: Enter chooses", Which::Bar, 3, "key Enter", kChosen, 3},
    {"bar: Alt + hot key chooses", Which::Bar, 0, "key Alt+J", kChosen, 4},
    {"pull-down: Down", Which::Pull, 0, "key Down", kDone, 1},
    {"pull-down: Up on the first item wraps to the last", Which::Pull, 0, "key Up", kDone, 4},
    {"pull-down: Down on the last item wraps to the first", Which::Pull, 4, "key Down", kDone, 0},
    {"pull-down: Left leaves for the bar", Which::Pull, 2, "key Left", kLeaveMenu, 2},
    {"pull-down: Right leaves for the bar", Which::Pull, 2, "key Right", kLeaveMenu, 2},
    {"pull-down: End", Which::Pull, 1, "key End", kDone, 4},
    {"a disabled item can be highlighted", Which::Pull, 2, "key Down", kDone, 3},
    {"Enter on a disabled item chooses nothing", Which::Pull, 3, "key Enter", kDone, 3},
    {"Alt + digit chooses", Which::Pull, 0, "key Alt+3", kChosen, 2},
    {"Alt + the hot key of a disabled item chooses nothing", Which::Pull, 0, "key Alt+4",
     kNotMine, 0},
    {"Alt+F4", Which::Pull, 0, "key Alt+F4", kCloseMe, 0},
    {"Escape leaves", Which::Pull, 1, "key Esc", kLeaveMenu, 1},
    {"the semicolon asks for help", Which::Pull, 1, "key ;", kSemicolon, 1},
    {"another character is handled by the window", Which::Pull, 1, "key q", kDone, 1},
    {"a click on an item chooses it", Which::Pull, 0, "click 40 56", kChosen, 2},
    {"a click on a disabled item only selects it", Which::Pull, 0, "click 40 72", kDone, 3},
    {"the highlight follows the pointer", Which::Pull, 0, "move 60 88", kDone, 4},
    {"a right click leaves", Which::Pull, 1, "click 40 64 right", kLeaveMenu, 1},
    {"a click outside is not for the menu", Which::Pull, 1, "click 400 400", kNotMine, 1},
    {"a click on the frame goes to the window", Which::Pull, 1, "click 6 50", kDone, 1},
};

class MenuNav : public MenuTest, public ::testing::WithParamInterface<NavCase> {};

TEST_P(MenuNav, MovesChoosesAndLeaves) {
  const NavCase& t = GetParam();
  open(t.which);
  m.selected = static_cast<std::int16_t>(t.start);
  // Setting selected alone changes no cell; without this redraw the old highlight would stay on
  // item 0 and spoil the colour checks.
  m.handle(kMenuDrawItems, c);
  play(t.script);
  ASSERT_TRUE(next_event());
  EXPECT_EQ(m.handle(kMenuRun, c), t.result) << t.name;
  EXPECT_EQ(m.selected, t.selected) << t.name;
  // The highlight is where the selection is.
  const Cell at = m.item_cell(m.selected);
  const bool on = m.enabled(m.selected);
  // Checks the item's first cell, a blank, because the hot letter after it has a colour of its
  // own.
  EXPECT_EQ(screen_attr(0, at.row, at.col), on ? cfg.menu_selected : cfg.menu_sel_disabled)
      << t.name;
  // All other items must be drawn plain, which catches a highlight left behind by a move.
  for (int k = 0; k < m.count; ++k) {
    if (k == m.selected) continue;
    const Cell other = m.item_cell(k);
    EXPECT_EQ(screen_attr(0, other.row, other.col), m.enabled(k) ? cfg.menu_body : cfg.menu_disabled)
        << t.name << ": item " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, MenuNav, ::testing::ValuesIn(kNav));

TEST_F(MenuTest, EscapeAndRightClickAreConsumed) {
  open(Which::Pull);
  play("key Esc\nclick 40 64 right");
  next_event();
  EXPECT_EQ(m.handle(kMenuRun, c), kLeaveMenu);
  EXPECT_EQ(c.key_event, 0) << "the window below must not see the Escape";
  next_event();
  EXPECT_EQ(m.handle(kMenuRun, c), kLeaveMenu);
  EXPECT_EQ(c.btn_right, 0);
}

TEST_F(MenuTest, AltWithoutASecondCodeLeaves) {
  open(Which::Pull);
  // The event is written straight into the control block instead of being played, to give an
  // ordinary character together with alt_up at 0.
  c.key_event = 1;
  c.key = 'a';
  c.alt_up = 0;
  EXPECT_EQ(m.handle(kMenuRun, c), kLeaveMenu);
}

TEST_F(MenuTest, NoEventIsHandled) {
  open(Which::Pull);
  // Nothing has been played, so running the menu without input must neither leave nor choose.
  EXPECT_EQ(m.handle(kMenuRun, c), kDone);
  EXPECT_EQ(m.handle(kMenuNothing, c), kDone);
  EXPECT_EQ(m.handle(kMenuIsOpen, c), 1);
  EXPECT_EQ(m.handle(kMenuIsOpenToo, c), 1);
}

TEST_F(MenuTest, SelectionSurvivesClosingAndSettingUpAgain) {
  open(Which::Pull);
  m.selected = 2;
  EXPECT_EQ(m.handle(kMenuClose, c), 1);
  EXPECT_EQ(m.handle(kMenuIsOpen, c), 0);
  // A closed menu refuses to draw and answers 0, so nothing is painted over the screen.
  EXPECT_EQ(m.handle(kMenuDrawItems, c), 0);
  open(Which::Pull);
  EXPECT_EQ(m.selected, 2);
  // Item 2 stands on row 1 + 2 = 3, and opening already draws it highlighted.
  EXPECT_EQ(screen_attr(0, 3, 1), cfg.menu_selected);
}

TEST_F(MenuTest, DraggingTheMenuRedrawsItsItems) {
  open(Which::Pull);
  // Fixed size: a press on the bottom-left corner moves the window.
  play("down 12 96\nmove 92 128\nup 92 128");
  // One event is fetched here, the press; the menu follows the drag itself and returns once the
  // window has moved.
  next_event();
  EXPECT_EQ(m.handle(kMenuRun, c), kMenuMoved);
  // The pointer went 80 pixels right and 32 down, 10 columns and 2 rows: from (1, 1) to column 11,
  // row 3.
  EXPECT_EQ(m.okno.col, 11);
  EXPECT_EQ(m.okno.row, 3);
  EXPECT_EQ(cells(3, 11, 11), " 1 Первый  ");
  EXPECT_EQ(screen_attr(0, 3, 11), cfg.menu_selected);
}

TEST_F(MenuTest, AShrunkWindowShowsOnlyWhatFitsAndTakesNoClicksOutside) {
  // kNormalSize rather than kFixedSize, so the window may be resized from the keyboard.
  m.setup(1, 1, 1, 1, 1, 11, 5, " ", pull_items, kNormalSize, cfg);
  ASSERT_EQ(m.handle(kMenuOpen, c), 1);
  // Shift+F5, then four columns and two rows less.
  play("key Shift+F5\nkey Left\nkey Left\nkey Left\nkey Left\nkey Up\nkey Up\nkey Enter");
  // Starts at a value other than kMenuMoved so that the loop runs; it also ends when the script
  // has no more events, and the ASSERT below then reports it.
  std::int16_t r = kDone;
  while (r != kMenuMoved && next_event()) r = m.handle(kMenuRun, c);
  ASSERT_EQ(r, kMenuMoved);
  ASSERT_LT(m.okno.width, 11);
  ASSERT_EQ(m.okno.height, 3);
  const int body = m.okno.body_row(), w = m.okno.width;
  // Counts bytes of UTF-8: the first three characters take one byte each and the Cyrillic letters
  // two. For w = 7 that is 3 + 2 * 4 = 11 bytes, the text " 1 Перв".
  EXPECT_EQ(cells(body, 1, w), std::string(" 1 Первый  ").substr(0, 3 + 2 * (w - 3)));
  // Nothing of the items past the right edge or below the last row.
  for (int r2 = body; r2 < body + 5; ++r2)
    EXPECT_EQ(cells(r2, 1 + w, 11 - w).find("й"), std::string::npos) << r2;
  EXPECT_EQ(cells(body + 3, 1, 11).find("Нельзя"), std::string::npos);
  EXPECT_EQ(cells(body + 4, 1, 11).find("Пятый"), std::string::npos);
  // A click where a hidden item would lie chooses nothing.
  const int y = (body + 4) * 16 + 8;
  // y is the middle of the row where item 4 would lie, two rows below the last one shown.
  play("down 20 " + std::to_string(y) + "\nup 20 " + std::to_string(y));
  ASSERT_TRUE(next_event());
  EXPECT_NE(m.handle(kMenuRun, c), kChosen);
}

}  // namespace
}  // namespace arkn::tui
