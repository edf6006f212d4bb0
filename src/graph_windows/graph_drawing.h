#pragma once
// The pixels of a graph panel: the filled panel with its axes, grid, end
// labels and legend per series, and the step of a series from its previous to
// its current point. Everything is clipped to the panel rectangle, so that a
// series out of range, a corrupt value or a panel too small never draws over
// the window around it.
#include <array>
#include <vector>

#include "graphs/frame_fit.h"
#include "graphs/graf.h"
#include "tui/draw.h"

namespace arkn::graph_windows {

// Colours of series 0..5: black, blue, red, magenta, light blue, light magenta.
inline constexpr std::array<int, kMaxSeries> kSeriesColors{0, 1, 4, 5, 9, 13};
// Colour of the panel's fill.
inline constexpr int kPanelColor = 7;

// The panel rectangle of a family record, inclusive pixels.
struct PanelBox {
  int left = 0, right = 0, top = 0, bottom = 0;
};
PanelBox panel_box(const ZAV& zav);

// True when the panel leaves room for the axes inside its margins.
bool panel_has_room(const ZAV& zav);

// True when the scale and origin of a fitted series are finite numbers.
bool series_fitted(const Graf& g);

// The windows lying over a panel: nothing is drawn where they are.
using Covering = std::vector<tui::PixelRect>;

// Fits the scales to the panel (`box` of the record) and draws the panel with
// every series' axes, grid, end labels and legend. `any_drawn` false: no
// position was collected, so the panel shows only the legend.
void draw_frame(ZAV& zav, int space_mode, bool any_drawn, const Covering& covering = {});

// Draws the step of series i to its current point (`draw` 0: the first drawn
// position, which only sets the previous point) in the record's style.
void draw_series_step(ZAV& zav, int i, int draw, const Covering& covering = {});

}  // namespace arkn::graph_windows
