// The text field: typing in insert and overwrite mode, the scroll window over
// a longer buffer, deleting, Enter and Escape, the mouse, the Ins indicator.
#include <array>
#include <string>
#include <vector>

#include "model/cp866.h"
#include "platform/cells.h"
#include "tui/fields/text_field.h"
#include "tui_fixture.h"

namespace arkn::tui {
namespace {

// Feeds scripted events to the text field function and checks the buffer, the view and the answer
// to each event. The buffer, scroll and cursor belong to the test and are changed in place, so
// they carry an edit from one call to the next. The character being edited is at scroll + cursor:
// scroll says which part of the buffer is visible, cursor is the cell within it. Two further tests
// look at the drawing and at a buffer padded with NULs.
struct TextCase {
  const char* name;
  const char* start;  // UTF-8, padded with blanks to 10 characters
  const char* script;
  const char* want;   // the whole buffer afterwards
  // With 10 characters in 6 cells, scroll ends at 4 and cursor at 5. After eight typed characters
  // the position is 8, shown as 3 + 5; End goes to 9, the last one, as 4 + 5.
  int scroll, cursor;
  // One answer per event: 2 for changed text, 1 for an event used without a change, 0 for leaving,
  // 11 for Enter, 5 for Escape. A click makes two events, which is why those rows have two
  // numbers.
  std::vector<int> results;
};

// A field of 6 cells over a buffer of 10 characters at (10, 20).
const TextCase kCases[] = {
    {"insert mode moves the rest right", "abc", "text XY", "XYabc     ", 0, 2, {2, 2}},
    {"Ins switches to overwrite", "abc", "key Ins\ntext XY", "XYc       ", 0, 2, {1, 2, 2}},
    {"typing past the right edge scrolls", "", "text 12345678", "12345678  ", 3, 5,
     std::vector<int>(8, 2)},
    {"at the maximum length each key replaces the last character", "",
     "text 1234567890AB", "123456789B", 4, 5,
     std::vector<int>(12, 2)},
    {"Cyrillic is typed in code page 866", "", "text Вал", "Вал       ", 0, 3, {2, 2, 2}},
    {"End shows the end of the maximum length", "abc", "key End", "abc       ", 4, 5, {1}},
    {"Home goes back to the start", "abc", "key End\nkey Home", "abc       ", 0, 0, {1, 1}},
    {"Right and Left move the cursor", "abc", "key Right\nkey Right\nkey Left", "abc       ",
     0, 1, {1, 1, 1}},
    {"Left at the very start leaves", "abc", "key Left", "abc       ", 0, 0, {0}},
    {"Left at the left edge scrolls back", "abcdefgh", "key End\nkey Left\nkey Left\nkey Left\nkey Left\nkey Left\nkey Left",
     "abcdefgh  ", 3, 0, {1, 1, 1, 1, 1, 1, 1}},
    {"Del deletes at the cursor", "abc", "key Del", "bc        ", 0, 0, {2}},
    {"Backspace deletes before the cursor", "abc", "key Right\nkey Right\nkey Backspace",
     "ac        ", 0, 1, {1, 1, 2}},
    {"Backspace at the very start does nothing", "abc", "key Backspace", "abc       ", 0, 0,
     {1}},
    {"Backspace at the left edge scrolls back", "abcdefgh",
     "key End\nkey Left\nkey Left\nkey Left\nkey Left\nkey Left\nkey Backspace", "abcefgh   ",
     3, 0, {1, 1, 1, 1, 1, 1, 2}},
    {"Enter", "abc", "key Enter", "abc       ", 0, 0, {11}},
    {"Escape", "abc", "key Esc", "abc       ", 0, 0, {5}},
    {"a right click is Escape", "abc", "click 180 168 right", "abc       ", 0, 0, {5, 1}},
    {"a click on the field moves the cursor", "abc", "click 180 168", "abc       ", 0, 2,
     {1, 1}},
    {"a click elsewhere leaves", "abc", "click 10 10", "abc       ", 0, 0, {0, 1}},
    {"Tab leaves", "abc", "key Tab", "abc       ", 0, 0, {0}},
    {"F3 leaves", "abc", "key F3", "abc       ", 0, 0, {0}},
    {"Alt held leaves", "abc", "key Alt+A", "abc       ", 0, 0, {0}},
};

class TextField : public TuiTest, public ::testing::WithParamInterface<TextCase> {};

TEST_P(TextField, EditsTheBufferInPlace) {
  const TextCase& t = GetParam();
  std::string buf = cp866(t.start);
  // Done after the conversion to one byte per character: Cyrillic letters take two bytes each in
  // UTF-8, and 10 would count those.
  buf.resize(10, ' ');
  std::int16_t scroll = 0, cursor = 0;
  const FieldPlace place{0, 10, 20, 6};
  const auto results = run(t.script, [&](Control& k) {
    return text_field(place, FieldColors::of(cfg), buf, scroll, cursor, k);
  });
  EXPECT_EQ(cp866_to_utf8(buf), t.want) << t.name;
  EXPECT_EQ(scroll, t.scroll) << t.name;
  EXPECT_EQ(cursor, t.cursor) << t.name;
  EXPECT_EQ(results, t.results) << t.name;
}

INSTANTIATE_TEST_SUITE_P(Keys, TextField, ::testing::ValuesIn(kCases));

TEST_F(TuiTest, TextFieldShowsItsWindowTheCursorAndTheInsertIndicator) {
  std::string buf = "abcdefghij";
  std::int16_t scroll = 0, cursor = 0;
  const FieldPlace place{0, 10, 20, 6};
  const FieldColors colors = FieldColors::of(cfg);
  const auto field = [&](Control& k) { return text_field(place, colors, buf, scroll, cursor, k); };
  // End gives scroll 4 and cursor 5: characters 4 to 9 are visible and the cursor is in column 20
  // + 5 = 25.
  run("key End", field);
  EXPECT_EQ(cells(10, 20, 6), "efghij");
  EXPECT_EQ(screen_attr(0, 10, 25), colors.cursor);
  EXPECT_EQ(screen_attr(0, 10, 24), colors.focus);
  EXPECT_EQ(cells(29, 76, 3), "Ins");
  EXPECT_EQ(screen_attr(0, 29, 76), 0x5E);
  run("key Ins", field);
  EXPECT_EQ(cells(29, 76, 3), "Owr");
  run("key Tab", field);
  EXPECT_EQ(screen_attr(0, 10, 25), colors.normal) << "left: drawn without focus";
}

TEST_F(TuiTest, TextFieldKeepsANulPaddedBufferNulPadded) {
  std::array<char, 6> buf{'a', 'b', 'c', 0, 0, 0};
  std::int16_t scroll = 0, cursor = 0;
  const FieldPlace place{0, 10, 20, 6};
  run("key Del", [&](Control& k) {
    return text_field(place, FieldColors::of(cfg), buf, scroll, cursor, k);
  });
  // The length is given because the literal contains NULs, at which the conversion from a plain
  // char pointer would stop. The freed last place is filled with NUL, though the screen shows a
  // blank.
  EXPECT_EQ(std::string(buf.data(), 6), std::string("bc\0\0\0\0", 6));
  EXPECT_EQ(cells(10, 20, 6), "bc    ");
}

}  // namespace
}  // namespace arkn::tui
