// The window table's moves and the raise and close that redraw only the
// windows that must be redrawn, in the order that keeps every saved picture
// right.
#include <gtest/gtest.h>

#include "app/spase_dat.h"
#include "fake_windows.h"

namespace arkn::shell {
namespace {

using fake::install;
using fake::joined_log;
using fake::order;

class WindowTableTest : public ::testing::Test {
 protected:
  SPASE_DAT root;
};

// win_remove takes a place in the table, not a window: after the move, place 1 holds window 0, so
// that is the window that goes.
TEST_F(WindowTableTest, MovesKeepTheListTerminated) {
  install({0, 1, 2, 3}, {{0, 0, 9, 9}, {20, 0, 9, 9}, {40, 0, 9, 9}, {60, 0, 9, 9}});
  win_to_front(2);
  EXPECT_EQ(order(), (std::vector<int>{2, 0, 1, 3}));
  win_remove(1);
  EXPECT_EQ(order(), (std::vector<int>{2, 1, 3}));
  win_insert();
  EXPECT_EQ(windows().count(), 0) << "entry 0 is empty until the caller fills it";
  // win_insert has already moved the others down, and the empty entry 0 ends the list for count().
  // Filling it brings back all four windows.
  windows()[0] = {fake::kHandlers[4], &fake::windows_[4].okno};
  fake::windows_[4].okno.number = 104;
  EXPECT_EQ(order(), (std::vector<int>{4, 2, 1, 3}));
  win_remove_front();
  EXPECT_EQ(order(), (std::vector<int>{2, 1, 3}));
  // Three windows are left in places 0 to 2, so place 3 must hold the null handler that ends the
  // list.
  EXPECT_EQ(windows()[3].handler, nullptr);
}

TEST_F(WindowTableTest, OverlapCountsTouchingEdgesAndShadows) {
  tui::Okno a, b;
  a.px = 0, a.py = 0, a.pw_total = 10, a.ph_total = 10;
  b.px = 10, b.py = 10, b.pw_total = 5, b.ph_total = 5;
  // Edges are inclusive: a reaches 0 + 10 = 10, where b begins. At 11 there is a gap.
  EXPECT_TRUE(windows_overlap(a, b)) << "the corners touch";
  b.px = 11;
  EXPECT_FALSE(windows_overlap(a, b));
  EXPECT_FALSE(windows_overlap(b, a));
  b.px = 3, b.py = 11;
  EXPECT_FALSE(windows_overlap(a, b)) << "one pixel below";
}

TEST_F(WindowTableTest, RaisingAWindowNothingCoversOnlyReordersTheTable) {
  install({0, 1, 2}, {{0, 0, 10, 10}, {100, 0, 10, 10}, {200, 0, 10, 10}});
  win_raise(2, root);
  EXPECT_EQ(order(), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(joined_log(), "") << "nothing is drawn";
}

TEST_F(WindowTableTest, RaisingPeelsOffTheTouchingWindowsAndReopensThemBottomUp) {
  // 1 covers 3; 0 touches 1 only; 2 touches nothing.
  install({0, 1, 2, 3}, {{0, 0, 50, 50}, {40, 40, 50, 50}, {300, 300, 10, 10}, {80, 80, 50, 50}});
  const auto marks = redraw_marks(3);
  // Marks spread through neighbours: 3 starts at 80 and meets 1, which ends at 90. Window 0 ends
  // at 50 and misses 3, but it touches 1, which starts at 40.
  EXPECT_TRUE(marks[0] && marks[1] && marks[3]);
  EXPECT_FALSE(marks[2]);
  win_raise(3, root);
  EXPECT_EQ(order(), (std::vector<int>{3, 0, 1, 2}));
  // Log entries are window:event, with 2 for a close and 0 for an open. Closing runs 0, 1, 3 from
  // the front; 1 and 0 then reopen from below, and 3 comes last as the new front.
  EXPECT_EQ(joined_log(), "0:2 1:2 3:2 1:0 0:0 3:0");
}

TEST_F(WindowTableTest, ClosingAWindowUnderTwoOverlappingOnesRedrawsBothInStackOrder) {
  install({0, 1, 2}, {{0, 0, 50, 50}, {30, 30, 50, 50}, {20, 20, 60, 60}});
  win_close(2, root);
  EXPECT_EQ(order(), (std::vector<int>{0, 1}));
  // There is no 2:0 at the end, because the closed window does not come back.
  EXPECT_EQ(joined_log(), "0:2 1:2 2:2 1:0 0:0");
}

TEST_F(WindowTableTest, ClosingAWindowNothingCoversClosesOnlyIt) {
  install({0, 1, 2}, {{0, 0, 10, 10}, {100, 0, 10, 10}, {200, 0, 10, 10}});
  win_close(1, root);
  EXPECT_EQ(order(), (std::vector<int>{0, 2}));
  EXPECT_EQ(joined_log(), "1:2");
}

TEST_F(WindowTableTest, ReopenAllClosesFrontFirstAndOpensBottomUp) {
  install({0, 1, 2}, {{0, 0, 10, 10}, {100, 0, 10, 10}, {200, 0, 10, 10}});
  win_reopen_all(root);
  EXPECT_EQ(order(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(joined_log(), "0:2 1:2 2:2 2:0 1:0 0:0");
}

TEST_F(WindowTableTest, RaiseByNumberFindsTheWindow) {
  install({0, 1, 2}, {{0, 0, 10, 10}, {100, 0, 10, 10}, {200, 0, 10, 10}});
  EXPECT_TRUE(win_raise_number(102, root));
  EXPECT_EQ(order(), (std::vector<int>{2, 0, 1}));
  EXPECT_FALSE(win_raise_number(999, root));
  // The result is a place in the table: raising 102 pushed window 1 from place 1 to place 2.
  EXPECT_EQ(win_find_number(101), 2);
}

}  // namespace
}  // namespace arkn::shell
