#pragma once
// The graph of a per-position table over the positions: the argument, force
// and moment editors show the table they edit with it, to the right of their
// text. It is drawn from a completed copy of the table, so drawing never
// changes the model.
#include <array>
#include <cstdint>

#include "graphs/frame_fit.h"
#include "model/arg.h"
#include "tui/draw.h"
#include "tui/okno.h"

namespace arkn::editors {

// Colours of the graph: the panel and the series.
inline constexpr int kGraphPanel = 7;
inline constexpr int kGraphSeries = 0;

// Sets the current point of the table's series to (pos, value[pos] * factor);
// the ranges start from it at pos 0 and are widened by it later.
void set_graph_point(Arg& arg, int pos, double factor);
// Draws the step from the previous to the current point in the style `mark`
// of the table; nothing at pos 0.
void draw_graph_point(Arg& arg, int pos);
// Fills `graph_box` and draws the frame of the series: axes, grid, labels.
SeriesFrame draw_graph(Arg& arg);

// A table as the graph shows it: completed over `n_pos` positions, its
// series fitted into `box` (left, right, top, bottom).
struct ArgGraph {
  Arg arg;
  SeriesFrame frame;
};
ArgGraph plan_arg_graph(const Arg& table, int n_pos, double factor,
                        const std::array<std::int16_t, 4>& box);

// The whole graph in `box` on `page`: the panel, the frame, and one point per
// position, the point of position `selected` with a marker.
void show_arg_graph(const Arg& table, int n_pos, double factor, int selected,
                    const std::array<std::int16_t, 4>& box, int page);

// What a window's graph was last drawn from.
struct GraphShown {
  bool valid = false;
  Arg table;
  int n_pos = 0;
  double factor = 0;
  int selected = 0;
  std::array<std::int16_t, 4> box{};
};

// The graph in window `w`, right of its first `text_width` columns (nothing
// when the window leaves it too little room); unless `fresh`, only when it
// differs from what `shown` says is on the screen.
void show_graph_beside(const tui::Okno& w, int text_width, const Arg& table, int n_pos,
                       double factor, int selected, const Control& c, GraphShown& shown,
                       bool fresh);

// The pixel box of the graph in a window: from body column `from_col` to the
// right edge, over the whole body.
std::array<std::int16_t, 4> graph_box_in(int col, int body_row, int width, int height, int from_col,
                                         const Control& c);

}  // namespace arkn::editors
