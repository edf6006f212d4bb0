// The fields that choose: check box, choice grid, cycler and button.
#include <array>
#include <string>
#include <vector>

#include "model/cp866.h"
#include "platform/cells.h"
#include "tui/fields/choice_fields.h"
#include "tui_fixture.h"

namespace arkn::tui {
namespace {

// Drives the choosing fields with scripted keys and clicks and checks their answers, the stored
// choice and the drawn cells. The cycler, check box and button are polled through a small lambda
// that keeps the same place and variable across several run calls, so each script continues from
// the focus and value the one before it left. In these answers 2 reports a changed choice and 0
// that the field lets go, while a button press has its own code. The grid tests share a fixture
// that lays out four items, and a table of cases starts each walk from a chosen item.
TEST_F(TuiTest, CyclerShowsOptionZeroAfterTheLast) {
  const std::string options = cp866("Время:Дата: Год:  ");
  std::int16_t value = 0;
  const FieldPlace place{0, 3, 10, 6};
  const FieldColors colors = FieldColors::of(cfg);
  // The options stand end to end in one string, each as wide as the field: 3 options of 6
  // characters, so value 1 shows characters 6 to 11.
  const auto field = [&](Control& k) { return cycler(place, colors, options, 3, value, k); };
  EXPECT_EQ(run("key Space", field), (std::vector<int>{2}));
  EXPECT_EQ(cells(3, 10, 6), "Дата: ");
  // The value was 1 after the first Space, so these two take it to 2 and then round to 0.
  EXPECT_EQ(run("key Space\nkey Space", field), (std::vector<int>{2, 2}));
  EXPECT_EQ(value, 0);
  EXPECT_EQ(cells(3, 10, 6), "Время:");
  EXPECT_EQ(screen_attr(0, 3, 10), colors.focus);
  // With cells of 8 by 16 pixels, (90, 56) is column 11 of row 3, inside the field; x = 300
  // further down is column 37, outside it.
  EXPECT_EQ(run("click 90 56", field), (std::vector<int>{2, 1})) << "a click advances too";
  EXPECT_EQ(value, 1);
  EXPECT_EQ(run("key Enter", field), (std::vector<int>{0}));
  EXPECT_EQ(run("click 90 56 right", field), (std::vector<int>{0, 1}));
  EXPECT_EQ(run("click 300 56", field), (std::vector<int>{0, 1}));
  EXPECT_EQ(value, 1);
}

TEST_F(TuiTest, CheckBoxTogglesWithSpaceAndWithASecondClick) {
  const std::string label = cp866("[ ] Скорости");
  std::int16_t flag = 0;
  const FieldPlace place{0, 4, 10, 12};
  const FieldColors colors = FieldColors::of(cfg);
  const auto field = [&](Control& k) { return check_box(place, colors, label, 1, flag, k); };
  EXPECT_EQ(run("key Space", field), (std::vector<int>{2}));
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(cells(4, 10, 12), "[x] Скорости");
  // A key the box has no use for makes it let go, which is why the next line finds it drawn
  // without focus.
  EXPECT_EQ(run("key a", field), (std::vector<int>{0}));
  EXPECT_EQ(screen_attr(0, 4, 10), colors.normal);
  // The first click only gives the focus, a further one toggles.
  EXPECT_EQ(run("click 100 72\nclick 100 72", field), (std::vector<int>{1, 1, 2, 1}));
  EXPECT_EQ(flag, 0);
  EXPECT_EQ(cells(4, 10, 12), "[ ] Скорости");
  EXPECT_EQ(run("click 300 72", field), (std::vector<int>{0, 1}));
}

TEST_F(TuiTest, ButtonIsPressedByEnterOrAClick) {
  const std::string label = cp866(" Готово ");
  const FieldPlace place{0, 5, 30, 8};
  const FieldColors colors = FieldColors::of(cfg);
  const auto field = [&](Control& k) { return button(place, colors, label, k); };
  // The mouse press answers 12 just as Enter does, its release is the quiet 1, and Esc leaves with
  // 0.
  EXPECT_EQ(run("key Enter\nclick 250 88\nkey Esc", field), (std::vector<int>{12, 12, 1, 0}));
  EXPECT_EQ(cells(5, 30, 8), " Готово ");
  EXPECT_EQ(screen_attr(0, 5, 30), colors.normal);
}

// A grid of four items in two rows and two columns; item 3 is disabled.
class Grid : public TuiTest {
 protected:
  // The grid is given pointers into the fixture's own arrays, so these must stay in place as long
  // as g is used.
  void SetUp() override {
    TuiTest::SetUp();
    g.page = 0;
    g.attr_item = 0x70;
    g.attr_item_cur = 0x30;
    g.attr_item_off = 0x78;
    g.attr_item_off_cur = 0x38;
    g.labels = labels;
    g.off = off.data();
    g.count = 4;
    g.col = 10;
    g.row = 5;
    g.item_col = cols.data();
    g.item_row = rows.data();
    g.item_len = lens.data();
    g.item_mark = marks.data();
    g.gap = 1;
  }
  std::string labels = cp866("( ) один|( ) два|( ) три|( ) четыре");
  // Positions are offsets from g.col and g.row: item 3 stands at column 10 + 15 = 25, row 5 + 1 =
  // 6. The lengths match the labels between the bars, and the mark goes to character 1, between
  // the parentheses.
  std::array<std::uint8_t, 4> off{0, 0, 0, 1};
  std::array<std::int16_t, 4> cols{0, 15, 0, 15}, rows{0, 0, 1, 1}, lens{8, 7, 7, 10},
      marks{1, 1, 1, 1};
  ChoiceGrid g;
};

struct GridCase {
  const char* name;
  int start;
  const char* script;
  int result, current, chosen;
};

// Items 0 and 1 form the upper row, 2 and 3 the lower. SetUp leaves chosen alone, so the 0
// expected where nothing is chosen is the grid's initial value.
const GridCase kGridCases[] = {
    {"Right along the row", 0, "key Right", 1, 1, 0},
    {"Right at the end of a row goes on to the next", 1, "key Right", 1, 2, 0},
    {"Right after the last item wraps to the first", 3, "key Right", 1, 0, 0},
    {"Left before the first item wraps to the last", 0, "key Left", 1, 3, 0},
    {"Down to the nearest item of the next row", 1, "key Down", 1, 3, 0},
    {"Up from the top row wraps to the bottom", 0, "key Up", 1, 2, 0},
    {"Home and End", 2, "key Home\nkey End", 1, 3, 0},
    {"Space chooses the current item", 2, "key Space", 2, 2, 2},
    {"Space on a disabled item chooses nothing", 3, "key Space", 1, 3, 0},
    {"F1 asks for help", 0, "key F1", 3, 0, 0},
    {"Enter leaves", 0, "key Enter", 0, 0, 0},
    {"F2 leaves", 0, "key F2", 0, 0, 0},
    {"a click on another item makes it current", 0, "click 210 88", 1, 1, 0},
    {"a click on the current item chooses it", 1, "click 210 88", 2, 1, 1},
    {"a click on the disabled current item does not", 3, "click 210 104", 1, 3, 0},
    {"a click elsewhere leaves", 0, "click 400 400", 0, 0, 0},
};

class GridNav : public Grid, public ::testing::WithParamInterface<GridCase> {};

TEST_P(GridNav, MovesAndChooses) {
  const GridCase& t = GetParam();
  g.current = static_cast<std::int16_t>(t.start);
  // A click's release is a quiet poll: only polls with an event count.
  std::vector<int> results;
  run(t.script, [&](Control& k) {
    const int r = choice_grid(g, k);
    if (k.key_event || k.mouse_event) results.push_back(r);
    return r;
  });
  // Only the answer to the last event counts: in "Home and End" that is End, which moves from item
  // 0 to 3.
  EXPECT_EQ(results.back(), t.result) << t.name;
  EXPECT_EQ(g.current, t.current) << t.name;
  EXPECT_EQ(g.chosen, t.chosen) << t.name;
}

INSTANTIATE_TEST_SUITE_P(Keys, GridNav, ::testing::ValuesIn(kGridCases));

TEST_F(Grid, MarksTheChosenItemAndColoursTheCurrentOne) {
  g.chosen = 1;
  g.current = 3;
  // A poll without input is enough to draw the grid.
  run("wait 10", [&](Control& k) { return choice_grid(g, k); });
  EXPECT_EQ(cells(5, 10, 8), "( ) один");
  EXPECT_EQ(cells(5, 25, 7), "(*) два");
  EXPECT_EQ(cells(6, 25, 10), "( ) четыре");
  EXPECT_EQ(screen_attr(0, 6, 25), g.attr_item_off_cur);
  EXPECT_EQ(screen_attr(0, 5, 25), g.attr_item);
  // Drawing without a poll drops the highlight, so the disabled item 3 goes back to its plain
  // disabled colour.
  show_choice_grid(g, c);
  EXPECT_EQ(screen_attr(0, 6, 25), g.attr_item_off);
}

}  // namespace
}  // namespace arkn::tui
