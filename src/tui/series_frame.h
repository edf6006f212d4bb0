#pragma once
// Drawing one fitted graph series: its axes with arrowheads, the dotted grid
// with its labels, the end labels and ticks, and the step to each new point.
// The argument, force and moment editors draw their graphs with it, and so can
// every graph panel.
#include <string_view>
#include <vector>

#include "graphs/frame_fit.h"
#include "graphs/graf.h"
#include "tui/draw.h"

namespace arkn::tui {

// Size of the arrowheads at the ends of the axes, pixels.
inline constexpr int kAxisArrow = 7;

// Point styles of a step: a cross at the new point, a line from the previous
// one, or both.
inline constexpr int kStepMarker = 0;
inline constexpr int kStepLine = 1;
inline constexpr int kStepBoth = 2;

// Axes, labels "X" and "Y", the grid when `grid` and the end labels of a
// series fitted by fit_graf, in colour `color`, on the active page.
void draw_series_axes(const Graf& g, const SeriesFrame& f, bool grid, int color);

// Draws step `s` in the current colour in `style` (nothing when the step is
// not drawn); lines are left solid, two pixels thick.
void draw_series_step(const Step& s, int style);

// Where a clipped drawing may go: a rectangle, less the rectangles of the
// windows that lie over it.
struct ClipArea {
  PixelRect box;
  std::vector<PixelRect> covered;

  // True when the rectangle lies inside the box and meets nothing covered.
  bool shows(const PixelRect& r) const;
};

// The same, with nothing drawn outside `clip`: lines are cut at its edges and
// around what covers it, an arrowhead or a label that would leave it is left
// out (a label running past the right edge is cut there).
void draw_series_axes(const Graf& g, const SeriesFrame& f, bool grid, int color,
                      const ClipArea& clip);
void draw_series_step(const Step& s, int style, const ClipArea& clip);

// A line in the current style, only its parts inside `clip`.
void clipped_line(const ClipArea& clip, int x1, int y1, int x2, int y2);
// A label as above: left-aligned, vertically centred at (x, y).
void clipped_text(const ClipArea& clip, int x, int y, std::string_view s);
// The box filled in colour `color`, but for what covers it.
void clipped_bar(const ClipArea& clip, int color);

}  // namespace arkn::tui
