// The graph of a per-position table over the positions.
#include "editors/arg_graph.h"

#include <algorithm>
#include <cstring>

#include "graphs/series.h"
#include "model/access.h"
#include "model/model_ops.h"
#include "platform/graphics.h"
#include "tui/events.h"
#include "tui/series_frame.h"

namespace arkn::editors {

void set_graph_point(Arg& arg, int pos, double factor) {
  // The position indexes arg.value below, so one outside the table is dropped without touching the
  // series.
  if (!valid_pos(pos)) return;
  arg.graf.x_cur = pos;
  arg.graf.y_cur = arg.value[static_cast<std::size_t>(pos)] * factor;
  extend_range(arg.graf, pos == 0);
}

// Call set_graph_point for the same pos first: the step ends at the current point which that call
// stored.
void draw_graph_point(Arg& arg, int pos) {
  tui::draw_series_step(take_step(arg.graf, pos), arg.mark);
}

SeriesFrame draw_graph(Arg& arg) {
  const SeriesFrame f = fit_graf(arg.graf, arg.graph_box, std::clamp<int>(arg.text_rows, 0, 10),
                                 arg.same_scale != 0, 0);
  setfillstyle(SOLID_FILL, kGraphPanel);
  // The box is ordered left, right, top, bottom, but bar takes left, top, right, bottom; hence the
  // indices 0, 2, 1, 3.
  bar(arg.graph_box[0], arg.graph_box[2], arg.graph_box[1], arg.graph_box[3]);
  tui::draw_series_axes(arg.graf, f, arg.grid != 0, kGraphSeries);
  return f;
}

ArgGraph plan_arg_graph(const Arg& table, int n_pos, double factor,
                        const std::array<std::int16_t, 4>& box) {
  ArgGraph g{table, {}};
  const int n = std::clamp(n_pos, 1, kMaxPos);
  // Completion must come before the loop, which reads the value of every position, given or not.
  // It works on the copy in g, so the caller's table keeps its gaps.
  complete(g.arg, n);
  g.arg.graph_box = box;
  for (int pos = 0; pos < n; ++pos) set_graph_point(g.arg, pos, factor);
  // Fitted only after the loop, when the ranges cover all n points.
  g.frame =
      fit_graf(g.arg.graf, box, std::clamp<int>(g.arg.text_rows, 0, 10), g.arg.same_scale != 0, 0);
  return g;
}

// Goes over the points twice. plan_arg_graph runs through them first, so that the frame is fitted
// to the whole range before anything is drawn; the loop here then sets each point again and draws
// the step leading to it. The positions must rise from 0, because position 0 restarts the ranges.
void show_arg_graph(const Arg& table, int n_pos, double factor, int selected,
                    const std::array<std::int16_t, 4>& box, int page) {
  if (box[1] - box[0] < 2 || box[3] - box[2] < 2) return;
  tui::GraphicsGuard keep(page);
  ArgGraph g = plan_arg_graph(table, n_pos, factor, box);
  draw_graph(g.arg);
  setcolor(kGraphSeries);
  const int n = std::clamp(n_pos, 1, kMaxPos);
  for (int pos = 0; pos < n; ++pos) {
    // A `selected` outside 0..n-1 matches no position, and the graph then has no marker.
    g.arg.mark = static_cast<std::int16_t>(pos == selected ? tui::kStepBoth : tui::kStepLine);
    set_graph_point(g.arg, pos, factor);
    draw_graph_point(g.arg, pos);
  }
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
}

std::array<std::int16_t, 4> graph_box_in(int col, int body_row, int width, int height, int from_col,
                                         const Control& c) {
  // Pixel positions are held in 16 bits, so they are clamped rather than wrapped. The right and
  // bottom edges are the start of the next cell minus 1: with cells 8 pixels wide counted from 0,
  // col 1, from_col 23 and width 46 give 192 to 375.
  auto px = [](int v) { return static_cast<std::int16_t>(std::clamp(v, -32768, 32767)); };
  return {px(tui::cell_x(c, col + from_col)), px(tui::cell_x(c, col + width) - 1),
          px(tui::cell_y(c, body_row)), px(tui::cell_y(c, body_row + height) - 1)};
}

}  // namespace arkn::editors

namespace arkn::editors {

namespace {

// True when the graph of these inputs is the one `shown` drew: the same
// given positions and values (to the bit), count, factor, selection and box.
bool same_graph(const GraphShown& shown, const Arg& table, int n_pos, double factor, int selected,
                const std::array<std::int16_t, 4>& box) {
  // Comparing bytes lets a NaN equal itself, where == would force a redraw every time. A table
  // member that comes to affect the drawing must be added here, or changing it leaves the old
  // graph on the screen.
  return shown.valid && shown.n_pos == n_pos && shown.selected == selected && shown.box == box &&
         std::memcmp(&shown.factor, &factor, sizeof factor) == 0 &&
         shown.table.given == table.given &&
         std::memcmp(shown.table.value.data(), table.value.data(), sizeof table.value) == 0 &&
         shown.table.text_rows == table.text_rows && shown.table.grid == table.grid &&
         shown.table.same_scale == table.same_scale;
}

}  // namespace

void show_graph_beside(const tui::Okno& w, int text_width, const Arg& table, int n_pos,
                       double factor, int selected, const Control& c, GraphShown& shown,
                       bool fresh) {
  constexpr int kMinColumns = 14;  // less leaves the curve no width to speak of
  // With 23 text columns the window must be at least 37 wide. This return leaves `shown` as it
  // was.
  if (w.width < text_width + kMinColumns) return;
  const auto box = graph_box_in(w.col, w.body_row(), w.width, w.height, text_width, c);
  if (!fresh && same_graph(shown, table, n_pos, factor, selected, box)) return;
  show_arg_graph(table, n_pos, factor, selected, box, w.page);
  // Keeps a copy of the table, not a reference, so that later edits of the model can be told from
  // what was drawn.
  shown = {true, table, n_pos, factor, selected, box};
}

}  // namespace arkn::editors
