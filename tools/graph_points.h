#pragma once
// The points a graph family's panel plots over one cycle, with the panel's
// fitted scales: what the graph subcommand writes as CSV, SVG or PNG.
#include <array>
#include <string>
#include <vector>

#include "graphs/frame_fit.h"
#include "model/model.h"

namespace arkn::batch {

// Family codes of the --family names: deps sums angles reduced indicators.
int family_of_name(const std::string& name);

struct PlotPoint {
  int pos = 0;
  std::array<double, kMaxSeries> x{}, y{};  // display units, per series
};

struct GraphPoints {
  ZAV zav;  // the family's record, fitted to the panel
  std::array<SeriesFrame, kMaxSeries> frames{};
  std::vector<PlotPoint> points;  // the drawn positions in order
  int n_series = 0;
};

// Runs the family's recomputation with its panel at (0, 0)-(width-1,
// height-1), then collects every drawn position as the panel draws it.
GraphPoints graph_points(MODEL& model, int family, int width, int height);

// The label of an axis of a series: its code, vector and unit, UTF-8
// ("A1, град"); the position number is "N".
std::string axis_label(const MODEL& model, int family, const Graf& g, bool x);

}  // namespace arkn::batch
