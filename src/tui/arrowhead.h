#pragma once
// The arrowhead of a drawn segment: the plans draw one at the end of every
// vector and the graph windows at the tips of their axes.

namespace arkn::tui {

// Half-opening of the head: each stroke turns back from the shaft's direction
// by this angle (about 167.4 degrees), so the two strokes point along the shaft.
inline constexpr double kArrowTurn = 2.9216811678385;

// Draws an arrowhead at (x1, y1) of the segment from (x0, y0): two strokes of
// `size` pixels in the current colour, line style and write mode. A segment
// not longer than twice the size gets no head.
void draw_arrowhead(int size, int x0, int y0, int x1, int y1);

}  // namespace arkn::tui
