// The arrowhead: two strokes back from the tip, none on a short segment.
#include "tui/arrowhead.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/graphics.h"
#include "tui_fixture.h"

namespace arkn::tui {
namespace {

class Arrowhead : public TuiTest {};

// Pixels of colour `color` inside the box around (x, y) of half-size r.
int count_around(int x, int y, int r, int color) {
  int n = 0;
  for (int yy = y - r; yy <= y + r; ++yy)
    for (int xx = x - r; xx <= x + r; ++xx) n += static_cast<int>(arkn::getpixel(xx, yy)) == color;
  return n;
}

TEST_F(Arrowhead, StrokesPointBackAlongTheShaft) {
  setcolor(WHITE);
  draw_arrowhead(10, 100, 100, 200, 100);  // a shaft pointing right
  // Both stroke ends sit about 10 px behind the tip, one above and one below.
  const double bx = 200 + 10 * std::cos(kArrowTurn), by = 10 * std::sin(kArrowTurn);
  EXPECT_EQ(getpixel(static_cast<int>(std::lround(bx)), 100 + static_cast<int>(std::lround(by))), WHITE);
  EXPECT_EQ(getpixel(static_cast<int>(std::lround(bx)), 100 - static_cast<int>(std::lround(by))), WHITE);
  EXPECT_EQ(getpixel(200, 100), WHITE);
  EXPECT_EQ(count_around(215, 100, 4, WHITE), 0) << "nothing beyond the tip";
}

TEST_F(Arrowhead, ShortSegmentsGetNoHead) {
  setcolor(WHITE);
  draw_arrowhead(10, 100, 100, 120, 100);  // exactly twice the size: no head
  EXPECT_EQ(count_around(115, 100, 8, WHITE), 0);
}

}  // namespace
}  // namespace arkn::tui
