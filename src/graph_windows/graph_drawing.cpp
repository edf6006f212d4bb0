/*
 * Draws a graph panel in two stages that share the series records of a ZAV. The frame comes first:
 * it fills the panel, fits the scales and draws axes and legends. The steps then follow one
 * position at a time, using those scales and moving each series' previous point along. Both stages
 * clip to the panel less its covering windows and check for finite numbers before placing
 * anything.
 */
#include "graph_windows/graph_drawing.h"

#include <cmath>

#include "model/access.h"
#include "platform/graphics.h"
#include "tui/series_frame.h"

namespace arkn::graph_windows {
namespace {

// The panel less what covers it.
tui::ClipArea clip_of(const PanelBox& b, const Covering& covering) {
  // PanelBox stores left, right, top, bottom, while the clip rectangle takes both coordinates of
  // one corner and then the other.
  return {{b.left, b.top, b.right, b.bottom}, covering};
}

// The legend line of series i: its codes and a sample of its style.
void draw_legend(const tui::ClipArea& clip, const ZAV& zav, int i, int y, int space_mode) {
  const Graf& g = zav.graf[static_cast<std::size_t>(i)];
  tui::clipped_text(clip, clip.box.x1 + 40, y, legend_text(zav, g, space_mode));
  const int x = clip.box.x1 + 160;
  if (zav.view == tui::kStepLine || zav.view == tui::kStepBoth)
    tui::clipped_line(clip, x, y, x + 40, y);
  if (zav.view == tui::kStepMarker || zav.view == tui::kStepBoth) {
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    tui::clipped_line(clip, x, y, x + 4, y);
    tui::clipped_line(clip, x + 2, y - 2, x + 2, y + 2);
    // Back to the width draw_frame set, so the thick marker style does not carry over to the next
    // series.
    setlinestyle(SOLID_LINE, 0, 2);
  }
}

// True when a point value can be placed on the screen.
bool finite_point(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

}  // namespace

PanelBox panel_box(const ZAV& z) { return {z.box[0], z.box[1], z.box[2], z.box[3]}; }

bool panel_has_room(const ZAV& z) {
  const PanelBox b = panel_box(z);
  // With three series the panel must be more than 80 pixels wide and more than 27 + 30 = 57 high.
  return b.right - b.left - 80 > 0 && b.bottom - b.top - 27 - 10 * graf_count(z) > 0;
}

bool series_fitted(const Graf& g) {
  return std::isfinite(g.kx) && std::isfinite(g.ky) && std::isfinite(g.x0) && std::isfinite(g.y0) &&
         std::isfinite(g.x_shift) && std::isfinite(g.y_shift);
}

void draw_frame(ZAV& zav, int space_mode, bool any_drawn, const Covering& covering) {
  const PanelBox box = panel_box(zav);
  if (box.right < box.left || box.bottom < box.top) return;
  setcolor(WHITE);
  setlinestyle(SOLID_LINE, 0, 2);
  settextjustify(LEFT_TEXT, CENTER_TEXT);
  settextstyle(SMALL_FONT, HORIZ_DIR, 1);
  const tui::ClipArea clip = clip_of(box, covering);
  tui::clipped_bar(clip, kPanelColor);
  const bool room = panel_has_room(zav);
  // The fit must precede the loop, because series_fitted and the axes read the scales it leaves in
  // the series.
  const auto frames = fit_frame(zav);
  for (int i = 0; i < graf_count(zav); ++i) {
    const Graf& g = zav.graf[static_cast<std::size_t>(i)];
    const SeriesFrame& f = frames[static_cast<std::size_t>(i)];
    const int color = kSeriesColors[static_cast<std::size_t>(i)];
    if (room && any_drawn && series_fitted(g))
      tui::draw_series_axes(g, f, zav.grid != 0, color, clip);
    setcolor(color);
    draw_legend(clip, zav, i, f.legend_y, space_mode);
  }
}

void draw_series_step(ZAV& zav, int i, int draw, const Covering& covering) {
  if (i < 0 || i >= graf_count(zav)) return;
  Graf& g = zav.graf[static_cast<std::size_t>(i)];
  const bool placeable =
      series_fitted(g) && finite_point(g.x_prev, g.y_prev) && finite_point(g.x_cur, g.y_cur);
  // A step with a non-finite end is taken as draw 0, so nothing is drawn but the previous point
  // still advances. One bad point thus leaves a gap of two steps, into it and out of it.
  const Step s = take_step(g, placeable ? draw : 0);
  if (!s.drawn || !panel_has_room(zav)) return;
  setcolor(kSeriesColors[static_cast<std::size_t>(i)]);
  tui::draw_series_step(s, zav.view, clip_of(panel_box(zav), covering));
}

}  // namespace arkn::graph_windows
