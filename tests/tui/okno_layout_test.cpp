// Where windows land on the 80 x 25 and 80 x 30 screens: the layout rules
// that keep them on the screen and the pixel geometry they give.
#include <string>

#include "model/cp866.h"
#include "tui/okno.h"
#include "tui_fixture.h"

namespace arkn::tui {
namespace {

// Opens one window for each table row and compares the cell geometry it ends up with, and in some
// rows its pixel rectangle, with worked numbers. A row goes through setup and open, and the values
// are read from the window afterwards. Two screen limits are then checked for each row, so a new
// case is covered by them without extra columns in the table.
struct LayoutCase {
  const char* name;
  int rows;                 // screen rows
  const char* title;
  int frame, shadow;
  // Column, row, width and height in cells. The height counts body rows only; a title row comes on
  // top of it.
  CellGeometry in, out;
  // The p values cover the frame, the totals add the shadow. For the first case, with 14-pixel
  // rows: px 10*8-4 = 76, pw 20*8+8 = 168, ph (5+1)*14+8 = 92, and 4 more each way for the shadow.
  int px, py, pw, ph, pw_total, ph_total;  // kAny: not checked
};

// Lies far from real results: 0 and -4 are expected pixel positions in the table, so neither could
// mark an unchecked value.
constexpr int kAny = -9999;

const LayoutCase kCases[] = {
    {"fits: unchanged, frame and shadow around the cells", 25, " Окно ", 1, 1,
     {10, 5, 20, 5}, {10, 5, 20, 5}, 76, 66, 168, 92, 172, 96},
    {"no frame, no shadow: the cells alone", 30, " Окно ", 0, 0,
     {10, 5, 20, 5}, {10, 5, 20, 5}, 80, 80, 160, 96, 160, 96},
    {"negative position goes to 0", 25, " Окно ", 1, 0, {-3, -2, 10, 3}, {0, 0, 10, 3},
     -4, -4, 88, 64, 88, 64},
    {"wider than 77 columns: column 0, 78 wide", 25, " Окно ", 1, 1, {5, 2, 79, 3},
     {0, 2, 78, 3}, kAny, kAny, kAny, kAny, kAny, kAny},
    {"exactly 77 wide keeps its width, moves left to end at column 77", 25, " Окно ", 1, 1,
     {5, 2, 77, 3}, {1, 2, 77, 3}, kAny, kAny, kAny, kAny, kAny, kAny},
    {"past the right edge moves left", 30, " Окно ", 1, 1, {70, 2, 10, 3}, {68, 2, 10, 3},
     kAny, kAny, kAny, kAny, kAny, kAny},
    {"past the bottom moves up (25 rows)", 25, " Окно ", 1, 1, {10, 20, 10, 6},
     {10, 18, 10, 6}, kAny, kAny, kAny, kAny, kAny, kAny},
    {"past the bottom moves up (30 rows)", 30, " Окно ", 1, 1, {10, 28, 10, 6},
     {10, 23, 10, 6}, kAny, kAny, kAny, kAny, kAny, kAny},
    {"taller than the screen, titled: row 0, 24 body rows", 25, " Окно ", 1, 1,
     {10, 3, 10, 40}, {10, 0, 10, 24}, kAny, kAny, kAny, kAny, kAny, kAny},
    {"taller than the screen, untitled: row 0, 25 rows", 25, "ab", 1, 1, {10, 3, 10, 40},
     {10, 0, 10, 25}, kAny, kAny, kAny, kAny, kAny, kAny},
    {"taller than the screen on 30 rows: 29 body rows", 30, " Окно ", 0, 0,
     {10, 3, 10, 30}, {10, 0, 10, 29}, 80, 0, 80, 480, 80, 480},
    {"every row may be used: 24 body rows under a title fit", 25, " Окно ", 0, 0,
     {0, 0, 10, 24}, {0, 0, 10, 24}, 0, 0, 80, 350, 80, 350},
    {"a two-character title gives no title row", 25, "ab", 1, 0, {10, 5, 20, 5},
     {10, 5, 20, 5}, 76, 66, 168, 78, 168, 78},
    {"the maximised size on 25 rows ends at column 0", 25, " Окно ", 1, 1, {1, 1, 78, 23},
     {0, 1, 78, 23}, kAny, kAny, kAny, kAny, kAny, kAny},
};

class OknoLayout : public TuiTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(OknoLayout, KeepsTheWindowOnTheScreen) {
  const LayoutCase& t = GetParam();
  start_screen(t.rows);
  Okno w;
  const std::string title = cp866(t.title);
  // setup takes the shadow before the frame, the reverse of their order in LayoutCase.
  w.setup(7, static_cast<std::int16_t>(t.shadow), static_cast<std::int16_t>(t.frame), t.in.col,
          t.in.row, t.in.width, t.in.height, kNormalSize, title, "", cfg);
  ASSERT_EQ(w.handle(kOknoOpen, c), 1);
  EXPECT_EQ(w.geometry(), t.out) << t.name << ": got " << w.col << ", " << w.row << ", "
                                 << w.width << ", " << w.height;
  // px alone decides for the six pixel values, so a row gives either all of them or none.
  if (t.px != kAny) {
    EXPECT_EQ(w.px, t.px) << t.name;
    EXPECT_EQ(w.py, t.py) << t.name;
    EXPECT_EQ(w.pw, t.pw) << t.name;
    EXPECT_EQ(w.ph, t.ph) << t.name;
    EXPECT_EQ(w.pw_total, t.pw_total) << t.name;
    EXPECT_EQ(w.ph_total, t.ph_total) << t.name;
  }
  // Never past the two columns kept free, never below the last row.
  EXPECT_LE(w.col + w.width - 1, c.cols - 3) << t.name;
  // total_rows() includes the title row: a height of 6 moved up to row 18 ends at 18+7-1 = 24, the
  // last of 25 rows.
  EXPECT_LE(w.row + w.total_rows() - 1, c.rows - 1) << t.name;
}

INSTANTIATE_TEST_SUITE_P(Screens, OknoLayout, ::testing::ValuesIn(kCases));

}  // namespace
}  // namespace arkn::tui
