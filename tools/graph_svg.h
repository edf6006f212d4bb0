#pragma once
// A graph family's panel as an SVG picture: the panel, per series its axes,
// grid, end labels and legend with the units of its axes, and its points or
// curve, in the program's colours.
#include <string>

#include "graph_points.h"

namespace arkn::batch {

std::string graph_svg(const MODEL& model, int family, const GraphPoints& g);

}  // namespace arkn::batch
