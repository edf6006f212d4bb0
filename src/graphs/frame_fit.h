#pragma once
// Fitting the series of a family into its panel: scales, origins, the axis
// extents, grid lines and legend texts. Pure geometry, computed once and used
// by the graph windows for drawing and by nothing else on screen.
#include <array>
#include <string>
#include <vector>

#include "graphs/graf.h"

namespace arkn {

// Grid step for a range r: a round number about a tenth of it; -1 for no grid.
double nice(double r);

// Screen layout of one series after fitting, pixels.
struct SeriesFrame {
  int xl = 0, xr = 0;  // horizontal extent of the X axis
  int yb = 0, yt = 0;  // vertical extent of the Y axis (bottom, top)
  int zx = 0, zy = 0;  // screen position of the value 0
  int legend_y = 0;    // baseline of the series' legend line
};

// One grid line: its screen coordinate and the value it is labelled with.
struct GridLine {
  int at = 0;
  double value = 0;
};

// A double truncated toward zero to a screen coordinate (16-bit range; 0 for NaN).
int to_pixel(double v);

// Sets kx, ky, x0, y0, x_shift, y_shift of one series from its ranges, fitted
// into the pixel rectangle `box` (left, right, top, bottom) above `text_rows`
// rows of 10 pixels; the layout as legend line `index` of its panel.
SeriesFrame fit_graf(Graf& g, const std::array<std::int16_t, 4>& box, int text_rows,
                     bool equal_xy, int index);

// Sets kx, ky, x0, y0, x_shift, y_shift of series i from its ranges and the
// panel `box`, and returns its layout.
SeriesFrame fit_series(ZAV& zav, int i);

// Fits every series in use; entries past n_graf stay empty.
std::array<SeriesFrame, kMaxSeries> fit_frame(ZAV& zav);

// Vertical grid lines of a fitted series, each drawn from yb to yt and labelled.
std::vector<GridLine> grid_x(const Graf& g, const SeriesFrame& f);

// Horizontal grid lines of a fitted series, each drawn from xl to xr and labelled.
std::vector<GridLine> grid_y(const Graf& g, const SeriesFrame& f);

// Screen point of the value (x, y) of a fitted series.
std::array<int, 2> screen_point(const Graf& g, double x, double y);

// The step from the previous to the current point of a series.
struct Step {
  bool drawn = false;  // false: too short, or the first drawn position
  int x1 = 0, y1 = 0;  // previous point, pixels
  int x2 = 0, y2 = 0;  // current point, pixels
};

// The step to draw for the current point (`draw` 0 for the first drawn
// position); the current point then becomes the previous one.
Step take_step(Graf& g, int draw);

// Legend text of a series in code page 866: its codes, vectors and operation.
std::string legend_text(const ZAV& zav, const Graf& g, int space_mode);

}  // namespace arkn
