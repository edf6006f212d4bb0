// The integer fields: a single number, a list on one line, a column.
#include <array>
#include <string>
#include <vector>

#include "platform/cells.h"
#include "tui/fields/int_column.h"
#include "tui/fields/int_field.h"
#include "tui/fields/int_list_field.h"
#include "tui/fields/number_text.h"
#include "tui_fixture.h"

namespace arkn::tui {
namespace {

// Feeds scripts to the three integer editors and compares the stored numbers, the answers of the
// polls and the drawn cells. The single field parses its text into one variable; the list and the
// column edit an array and a count owned by the test through an IntList, and keep their scroll
// position and current item in a ListView that the caller must hold between polls. An answer of 0
// means the field lets go of the input. The release after a click is a poll of its own, so a click
// that leaves gives 0 and then 1.
struct IntCase {
  const char* name;
  std::int16_t min, max;
  bool minus;
  std::int16_t start;
  const char* script;
  std::int16_t want;
  std::vector<int> results;
};

// The value is parsed again as the text grows: 40000 passes through 4, 40, 400 and 4000, and only
// the fifth digit runs over the limit and gives 32766. End moves to the last of the 6 cells, not
// behind the text, so Backspace there meets a blank and 123 survives. The click at (178, 168)
// falls on column 22, the third cell, so typing 7 turns 123 into 127.
const IntCase kIntCases[] = {
    {"above 32767 stores 32766", -32767, 32767, false, 0, "text 40000", 32766, {2, 2, 2, 2, 2}},
    {"32767 itself is kept", -32767, 32767, false, 0, "text 32767", 32767, {2, 2, 2, 2, 2}},
    {"below -32767 stores -32766", -32767, 32767, true, 0, "text -50000", -32766,
     {2, 2, 2, 2, 2, 2}},
    {"- not allowed is ignored: -5 stores 5", 0, 100, false, 0, "text -5", 5, {1, 2}},
    {"- allowed makes it negative", -100, 100, true, 0, "text -5", -5, {2, 2}},
    {"a - anywhere makes it negative", -100, 100, true, 0, "text 4-", -4, {2, 2}},
    {"punctuation is ignored", 0, 100, false, 7, "text .,:;_", 7, {1, 1, 1, 1, 1}},
    {"the value is clamped when the field takes the focus", 1, 72, false, 100, "wait 10", 72,
     {1}},
    {"Del deletes at the cursor", 0, 999, false, 123, "key Del", 23, {2}},
    {"End then Backspace at the last cell deletes nothing there", 0, 999, false, 123,
     "key End\nkey Backspace", 123, {1, 2}},
    {"Home and typing write over the first digit", 0, 999, false, 123, "key End\nkey Home\ntext 9",
     923, {1, 1, 2}},
    {"a click moves the cursor", 0, 999, false, 123, "click 178 168\ntext 7", 127, {1, 1, 2}},
    {"Left leaves", 0, 999, false, 5, "key Left", 5, {0}},
    {"Right leaves", 0, 999, false, 5, "key Right", 5, {0}},
    {"Tab leaves", 0, 999, false, 5, "key Tab", 5, {0}},
    {"Shift held leaves", 0, 999, false, 5, "key Shift+5", 5, {0}},
    {"Alt held leaves", 0, 999, false, 5, "key Alt+5", 5, {0}},
    {"a click elsewhere leaves", 0, 999, false, 5, "click 10 10", 5, {0, 1}},
    {"a right click leaves", 0, 999, false, 5, "click 178 168 right", 5, {0, 1}},
};

class IntField : public TuiTest, public ::testing::WithParamInterface<IntCase> {};

TEST_P(IntField, TypesAndParses) {
  const IntCase& t = GetParam();
  std::int16_t value = t.start;
  const FieldPlace place{0, 10, 20, 6};
  const auto results = run(t.script, [&](Control& k) {
    return int_field(place, FieldColors::of(cfg), t.min, t.max, t.minus, value, k);
  });
  // Read after the run: the field writes through the reference, so no separate step is needed to
  // store the number.
  EXPECT_EQ(value, t.want) << t.name;
  EXPECT_EQ(results, t.results) << t.name;
}

INSTANTIATE_TEST_SUITE_P(Keys, IntField, ::testing::ValuesIn(kIntCases));

TEST_F(TuiTest, IntFieldDrawsFocusedWithItsCursorThenPlain) {
  std::int16_t value = 42;
  const FieldPlace place{0, 10, 20, 6};
  const FieldColors colors = FieldColors::of(cfg);
  run("key End", [&](Control& k) { return int_field(place, colors, 0, 99, false, value, k); });
  EXPECT_EQ(cells(10, 20, 6), "42    ");
  EXPECT_EQ(screen_attr(0, 10, 20), colors.focus);
  // Column 25 is the last cell of the field, three cells behind the end of "42".
  EXPECT_EQ(screen_attr(0, 10, 25), colors.cursor);
  // Drawn without a poll, the field loses both its focus colour and its cursor.
  show_int_field(place, colors, value, c);
  EXPECT_EQ(screen_attr(0, 10, 25), colors.normal);
}

TEST(ParseIntText, SignDigitsAndLimits) {
  EXPECT_EQ(parse_int_text("12a3"), 123);
  // Characters other than digits are skipped, and a minus at any place negates the whole number,
  // so this is -(12).
  EXPECT_EQ(parse_int_text("1-2"), -12);
  EXPECT_EQ(parse_int_text(""), 0);
  // Twenty digits would overflow any integer type used to collect them; the limit has to act
  // before that. Note that overflow gives 32766, while 32767 itself can still be typed.
  EXPECT_EQ(parse_int_text("99999999999999999999"), 32766);
  EXPECT_EQ(parse_int_text("-32767"), -32767);
}

// --- the list on one line ---

struct ListCase {
  const char* name;
  // Copied into an array of six, so a case may start with at most six values.
  std::vector<std::int16_t> start;
  // Limits for the stored values only; the typed text stays as it is, so 99 is stored as 72 but
  // still shown as 99.
  std::int16_t min, max;
  bool minus;
  const char* script;
  std::vector<std::int16_t> want;
  const char* shown;  // the field's 12 cells afterwards: the line as typed
};

// Storing follows the text key by key. 40000 stores 4, 40, 400 and 4000; the fifth digit makes the
// number too large, so the slot stays at 4000 while the line shows 40000. In "typing never shrinks
// the list", Right puts the cursor on the blank after 1 and Ins turns on overwriting, so the comma
// replaces that blank and three values remain. In the last case the seventh number finds all six
// slots taken.
const ListCase kListCases[] = {
    {"1,2,,3 gives three values", {}, 1, 72, false, "text 1,2,,3", {1, 2, 3}, "1,2,,3      "},
    {"blanks and other separators split numbers", {}, 1, 72, false, "text 4 5.6:7;8_9",
     {4, 5, 6, 7, 8, 9}, "4 5.6:7;8_9 "},
    {"values are clamped", {}, 1, 72, false, "text 99,0", {72, 1}, "99,0        "},
    {"32768 or more leaves its slot alone", {}, -100, 32767, false, "text 40000",
     {4000}, "40000       "},
    {"a - before a number makes it negative", {}, -100, 100, true, "text -3 4", {-3, 4},
     "-3 4        "},
    {"insert mode puts digits before the cursor", {5}, 1, 99, false, "text 1", {15},
     "15          "},
    {"a separator typed inside a number splits it", {12}, 1, 99, false, "key Right\ntext ,",
     {1, 2}, "1,2         "},
    {"typing never shrinks the list", {1, 2, 3}, 1, 99, false, "key Right\nkey Ins\ntext ,",
     {1, 2, 3}, "1,2 3       "},
    {"Del removes the current item", {1, 2, 3}, 1, 99, false, "key Del", {2, 3},
     "2 3         "},
    {"Backspace removes the item before the current one", {1, 2, 3}, 1, 99, false,
     "key Right\nkey Right\nkey Backspace", {2, 3}, "2 3         "},
    {"a number past the capacity is not taken; the line scrolls by an item", {}, 1, 99, false, "text 1 2 3 4 5 6 7",
     {1, 2, 3, 4, 5, 6}, "2 3 4 5 6   "},
};

class IntListField : public TuiTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(IntListField, EditsTheLineAsText) {
  const ListCase& t = GetParam();
  std::array<std::int16_t, 6> values{};
  std::int16_t count = static_cast<std::int16_t>(t.start.size());
  std::copy(t.start.begin(), t.start.end(), values.begin());
  // Kept outside the lambda: a view made anew at each poll would lose the scroll position and the
  // current item.
  ListView view;
  const FieldPlace place{0, 10, 20, 12};
  // The list refers to the test's count and array rather than to copies, which is how the checks
  // below can see the edits.
  const IntList list{values, count, t.min, t.max, t.minus};
  run(t.script, [&](Control& k) {
    return int_list_field(place, FieldColors::of(cfg), list, view, true, k);
  });
  // Slots past count are not compared, since they may hold leftovers of removed items.
  EXPECT_EQ(std::vector<std::int16_t>(values.begin(), values.begin() + count), t.want) << t.name;
  EXPECT_EQ(cells(10, 20, 12), t.shown) << t.name;
}

INSTANTIATE_TEST_SUITE_P(Typing, IntListField, ::testing::ValuesIn(kListCases));

TEST_F(TuiTest, IntListFieldScrollsByItems) {
  // Each item takes four cells with its blank, so the 8 cells show two items, and the first shown
  // can go from 0 to 2.
  std::array<std::int16_t, 8> values{100, 200, 300, 400};
  std::int16_t count = 4;
  ListView view;
  const FieldPlace place{0, 10, 20, 8};
  const IntList list{values, count, 0, 999, false};
  const auto field = [&](Control& k) {
    return int_list_field(place, FieldColors::of(cfg), list, view, true, k);
  };
  run("key End", field);
  EXPECT_EQ(view.first, 2) << "the last item is shown at the right edge";
  EXPECT_EQ(cells(10, 20, 8), "300 400 ");
  EXPECT_EQ(view.current, 3);
  run("key PgUp", field);
  EXPECT_EQ(view.first, 1);
  run("key Home", field);
  EXPECT_EQ(view.first, 0);
  EXPECT_EQ(view.current, 0);
  run("key PgDn\nkey PgDn", field);
  EXPECT_EQ(cells(10, 20, 8), "300 400 ");
  // Walking right past the edge scrolls by one item.
  run("key Home\nkey Right\nkey Right\nkey Right\nkey Right\nkey Right\nkey Right\nkey Right\nkey Right",
      field);
  // Eight steps from the first cell reach text offset 8, the first digit of 300. That is one past
  // the right edge, so the line scrolls by one item, to 200 and 300.
  EXPECT_EQ(view.first, 1);
  EXPECT_EQ(view.current, 2);
  EXPECT_EQ(cells(10, 20, 8), "200 300 ");
  run("key Home\nkey Left", field);
  EXPECT_EQ(view.first, 0) << "Left at the start stays";
}

TEST_F(TuiTest, IntListFieldShowsTheValuesWhenItLetsGo) {
  std::array<std::int16_t, 6> values{};
  std::int16_t count = 0;
  ListView view;
  const FieldPlace place{0, 10, 20, 12};
  const FieldColors colors = FieldColors::of(cfg);
  const IntList list{values, count, 1, 72, false};
  const auto results = run("text 7,,8\nkey Tab", [&](Control& k) {
    return int_list_field(place, colors, list, view, true, k);
  });
  EXPECT_EQ(results, (std::vector<int>{2, 2, 2, 2, 0}));
  // On leaving, the line is drawn anew from the stored values, so the typed "7,,8" becomes "7 8"
  // with single blanks.
  EXPECT_EQ(cells(10, 20, 12), "7 8         ");
  EXPECT_EQ(screen_attr(0, 10, 20), colors.normal);
}

TEST_F(TuiTest, IntListFieldWithoutEditingLetsEveryKeyGo) {
  std::array<std::int16_t, 4> values{1, 2};
  std::int16_t count = 2;
  ListView view;
  const FieldPlace place{0, 10, 20, 8};
  const IntList list{values, count, 0, 9, false};
  // The false turns editing off: even Del and Home are answered with 0 and the list stays as it
  // was.
  const auto results = run("text 5\nkey Del\nkey Home", [&](Control& k) {
    return int_list_field(place, FieldColors::of(cfg), list, view, false, k);
  });
  EXPECT_EQ(results, (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(count, 2);
}

// --- the column ---

struct ColumnCase {
  const char* name;
  std::vector<std::int16_t> start;
  // How many values the column may hold; when count reaches it there is no empty row to append in.
  int capacity;
  int current;
  const char* script;
  std::vector<std::int16_t> want;
  // May equal the number of values, which means the empty row below the last one.
  int want_current;
  std::vector<int> results;
};

// The empty row has index count. With {5} in 6 slots, Down goes to row 1, and typing there makes
// count 2; with 3 values in 3 slots, Down stops at row 2. Removing the last value leaves current
// on the row that is now empty, as with Del on 9. Clicks count rows of 16 pixels from row 10: y =
// 184 is index 1, y = 216 is index 3, beyond the empty row of a one-item list.
const ColumnCase kColumnCases[] = {
    {"deleting the last digit removes the value", {5, 7, 9}, 6, 1, "key Backspace", {5, 9}, 1,
     {2}},
    {"Del on the only digit removes it too", {5, 7, 9}, 6, 2, "key Del", {5, 7}, 2, {2}},
    {"typing writes over the digit at the cursor", {5, 7, 9}, 6, 0, "text 34", {34, 7, 9}, 0,
     {2, 2}},
    {"Backspace in a longer number keeps the rest", {123}, 6, 0, "key Right\nkey Right\nkey Backspace",
     {13}, 0, {1, 1, 2}},
    {"Down to the empty row, then typing appends", {5}, 6, 0, "key Down\ntext 42", {5, 42}, 1,
     {2, 2, 2}},
    {"Down stops at the empty row", {5}, 6, 0, "key Down\nkey Down\nkey Down", {5}, 1,
     {2, 1, 1}},
    {"Down never goes past the capacity", {1, 2, 3}, 3, 1, "key Down\nkey Down", {1, 2, 3}, 2,
     {1, 1}},
    {"Up on the first row leaves", {1, 2}, 6, 0, "key Up", {1, 2}, 0, {0}},
    {"Up moves back", {1, 2}, 6, 1, "key Up", {1, 2}, 0, {1}},
    {"Home and End", {1, 2, 3}, 6, 1, "key End\nkey Home", {1, 2, 3}, 0, {2, 2}},
    {"Left at the first cell leaves", {1, 2}, 6, 1, "key Left", {1, 2}, 1, {0}},
    {"Left on the empty row stays", {1}, 6, 1, "key Left", {1}, 1, {1}},
    {"- not allowed is ignored", {1}, 6, 0, "text -", {1}, 0, {1}},
    {"separators, Tab, PgDn and F-keys leave", {1}, 6, 0, "key Space", {1}, 0, {0}},
    {"values are clamped when drawn", {500, -3}, 6, 0, "wait 10", {100, 0}, 0, {1}},
    {"a click makes a row current", {1, 2, 3}, 6, 0, "click 164 184\ntext 9", {1, 9, 3}, 1,
     {1, 1, 2}},
    {"a click below the empty row leaves", {1}, 6, 0, "click 164 216", {1}, 0, {0, 1}},
    {"a right click leaves", {1}, 6, 0, "click 164 168 right", {1}, 0, {0, 1}},
};

class IntColumn : public TuiTest, public ::testing::WithParamInterface<ColumnCase> {};

TEST_P(IntColumn, EditsRowByRow) {
  const ColumnCase& t = GetParam();
  std::array<std::int16_t, 6> values{};
  std::int16_t count = static_cast<std::int16_t>(t.start.size());
  std::copy(t.start.begin(), t.start.end(), values.begin());
  ListView view{0, static_cast<std::int16_t>(t.current)};
  const FieldPlace place{0, 10, 20, 6};
  // Cuts the array down to the case's capacity, so the column cannot grow into the remaining
  // slots.
  const IntList list{std::span(values).first(static_cast<std::size_t>(t.capacity)), count, 0, 100,
                     false};
  const auto results = run(t.script, [&](Control& k) {
    // The 4 is the number of rows shown at once; the capacity may be larger.
    return int_column(place, FieldColors::of(cfg), list, 4, view, k);
  });
  EXPECT_EQ(std::vector<std::int16_t>(values.begin(), values.begin() + count), t.want) << t.name;
  EXPECT_EQ(view.current, t.want_current) << t.name;
  EXPECT_EQ(results, t.results) << t.name;
}

INSTANTIATE_TEST_SUITE_P(Keys, IntColumn, ::testing::ValuesIn(kColumnCases));

TEST_F(TuiTest, IntColumnScrollsAndShowsTheEmptyRow) {
  std::array<std::int16_t, 8> values{10, 20, 30, 40, 50, 60};
  std::int16_t count = 6;
  ListView view;
  const FieldPlace place{0, 10, 20, 4};
  const FieldColors colors = FieldColors::of(cfg);
  const IntList list{values, count, 0, 99, false};
  const auto column = [&](Control& k) { return int_column(place, colors, list, 3, view, k); };
  run("key End", column);
  EXPECT_EQ(view.current, 5);
  // Three rows are shown, so with item 5 at the bottom the first is 5 - 3 + 1 = 3.
  EXPECT_EQ(view.first, 3);
  EXPECT_EQ(cells(10, 20, 4) + cells(11, 20, 4) + cells(12, 20, 4), "40  50  60  ");
  EXPECT_EQ(screen_attr(0, 12, 21), colors.focus);
  EXPECT_EQ(screen_attr(0, 12, 20), colors.cursor);
  // Six values in eight slots leave room for the empty row, index 6.
  run("key Down", column);
  EXPECT_EQ(view.first, 4) << "scrolled by one row to the empty row";
  EXPECT_EQ(cells(12, 20, 4), "    ");
  // From 6 the selection passes 5 and 4, which are already visible; only the step to 3 goes above
  // the first shown row and scrolls.
  run("key Up\nkey Up\nkey Up", column);
  EXPECT_EQ(view.current, 3);
  EXPECT_EQ(view.first, 3);
}

}  // namespace
}  // namespace arkn::tui
