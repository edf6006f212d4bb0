// The arrowhead of a drawn segment.
#include "tui/arrowhead.h"

#include <cmath>

#include "platform/graphics.h"

namespace arkn::tui {

void draw_arrowhead(int size, int x0, int y0, int x1, int y1) {
  const double dx = x1 - x0, dy = y1 - y0;
  if (std::hypot(dx, dy) <= 2.0 * size) return;
  const double shaft = std::atan2(dy, dx);
  // Each stroke leaves the tip at shaft ± turn: cos/sin of that direction
  // times the size gives its far end.
  for (const double side : {kArrowTurn, -kArrowTurn}) {
    const double a = shaft + side;
    line(x1, y1, x1 + static_cast<int>(std::lround(size * std::cos(a))),
         y1 + static_cast<int>(std::lround(size * std::sin(a))));
  }
}

}  // namespace arkn::tui
