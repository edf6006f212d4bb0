#include "graph_windows/graph_drawing.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <string_view>

#include "model/access.h"
#include "platform/graphics.h"
#include "tui/arrowhead.h"

namespace arkn::graph_windows {
namespace {

constexpr int kArrowSize = 7;
constexpr int kCharW = 8;  // the small font at size 1

// Liang-Barsky: cuts the segment to the rectangle; false when nothing is left.
bool clip_segment(const PanelBox& b, double& x1, double& y1, double& x2, double& y2) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - b.left, b.right - x1, y1 - b.top, b.bottom - y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  const double ox = x1, oy = y1;
  x1 = ox + t0 * dx, y1 = oy + t0 * dy;
  x2 = ox + t1 * dx, y2 = oy + t1 * dy;
  return true;
}

// The panel shrunk by the half-width of the current line.
PanelBox line_box(const PanelBox& b) {
  const int in = getlinesettings().thickness >= THICK_WIDTH ? 1 : 0;
  return {b.left + in, b.right - in, b.top + in, b.bottom - in};
}

// A line in the current style, the part inside the panel only.
void panel_line(const PanelBox& box, int x1, int y1, int x2, int y2) {
  double a = x1, b = y1, c = x2, d = y2;
  if (!clip_segment(line_box(box), a, b, c, d)) return;
  line(static_cast<int>(std::lround(a)), static_cast<int>(std::lround(b)),
       static_cast<int>(std::lround(c)), static_cast<int>(std::lround(d)));
}

// An axis with its arrowhead; the head only when its strokes stay inside.
void panel_arrow(const PanelBox& box, int x1, int y1, int x2, int y2) {
  panel_line(box, x1, y1, x2, y2);
  const PanelBox in{box.left + kArrowSize, box.right - kArrowSize, box.top + kArrowSize,
                    box.bottom - kArrowSize};
  if (x2 >= in.left && x2 <= in.right && y2 >= in.top && y2 <= in.bottom)
    tui::draw_arrowhead(kArrowSize, x1, y1, x2, y2);
}

// Text left-aligned and vertically centred at (x, y), cut at the panel's
// right edge; nothing when it would start or stand outside the panel.
void panel_text(const PanelBox& box, int x, int y, std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.empty() || x < box.left || y - 4 < box.top || y + 4 > box.bottom) return;
  const int room = (box.right - x + 1) / kCharW;
  if (room <= 0) return;
  if (static_cast<int>(s.size()) > room) s = s.substr(0, static_cast<std::size_t>(room));
  outtextxy(x, y, s);
}

// A number as the labels print it.
std::string label(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%-10.5g", v);
  return buf;
}

// The dotted grid of a fitted series with its value labels.
void draw_grid(const PanelBox& box, const Graf& g, const SeriesFrame& f) {
  setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
  const int y0 = to_pixel(g.y0), x0 = to_pixel(g.x0);
  for (const GridLine& l : grid_x(g, f)) {
    panel_line(box, l.at, f.yb, l.at, f.yt);
    panel_text(box, l.at - 4, y0 + 6, label(l.value));
  }
  for (const GridLine& l : grid_y(g, f)) {
    if (l.at < f.yb && l.at > f.yt) panel_line(box, f.xl, l.at, f.xr, l.at);
    panel_text(box, x0 - 54, l.at + 2, label(l.value));
  }
  setlinestyle(SOLID_LINE, 0, 2);
}

// The end labels and ticks of both axes.
void draw_ends(const PanelBox& box, const Graf& g, const SeriesFrame& f) {
  const int x0 = to_pixel(g.x0), y0 = to_pixel(g.y0);
  if (std::fabs(g.x_min) > 0.001) panel_text(box, f.xl - 4, y0 + 6, label(g.x_min));
  panel_line(box, f.xl, y0 + 3, f.xl, y0 - 3);
  panel_text(box, f.xr - 4, y0 + 6, label(g.x_max));
  panel_line(box, f.xr, y0 + 3, f.xr, y0 - 3);
  panel_text(box, x0 - 54, f.yb + 2, label(g.y_min));
  panel_line(box, x0 + 3, f.yb, x0 - 3, f.yb);
  panel_text(box, x0 - 54, f.yt + 2, label(g.y_max));
  panel_line(box, x0 + 3, f.yt, x0 - 3, f.yt);
}

// Axes, grid and end labels of one fitted series.
void draw_axes(const PanelBox& box, const ZAV& zav, const Graf& g, const SeriesFrame& f) {
  const int x0 = to_pixel(g.x0), y0 = to_pixel(g.y0);
  panel_arrow(box, f.xl, y0, f.xr + 20, y0);
  panel_arrow(box, x0, f.yb, x0, f.yt - 10);
  panel_text(box, f.xr + 10, y0 - 8, "X");
  panel_text(box, x0 + 5, f.yt - 5, "Y");
  if (zav.grid) draw_grid(box, g, f);
  draw_ends(box, g, f);
}

// The legend line of series i: its codes and a sample of its style.
void draw_legend(const PanelBox& box, const ZAV& zav, int i, int y, int space_mode) {
  const Graf& g = zav.graf[static_cast<std::size_t>(i)];
  panel_text(box, box.left + 40, y, legend_text(zav, g, space_mode));
  if (zav.view != 0) panel_line(box, box.left + 160, y, box.left + 200, y);
  if (zav.view != 1) {
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    panel_line(box, box.left + 160, y, box.left + 164, y);
    panel_line(box, box.left + 162, y - 2, box.left + 162, y + 2);
    setlinestyle(SOLID_LINE, 0, 2);
  }
}

// True when a point value can be placed on the screen.
bool finite_point(double x, double y) { return std::isfinite(x) && std::isfinite(y); }

}  // namespace

PanelBox panel_box(const ZAV& z) { return {z.box[0], z.box[1], z.box[2], z.box[3]}; }

bool panel_has_room(const ZAV& z) {
  const PanelBox b = panel_box(z);
  return b.right - b.left - 80 > 0 && b.bottom - b.top - 27 - 10 * graf_count(z) > 0;
}

bool series_fitted(const Graf& g) {
  return std::isfinite(g.kx) && std::isfinite(g.ky) && std::isfinite(g.x0) &&
         std::isfinite(g.y0) && std::isfinite(g.x_shift) && std::isfinite(g.y_shift);
}

void draw_frame(ZAV& zav, int space_mode, bool any_drawn) {
  const PanelBox box = panel_box(zav);
  if (box.right < box.left || box.bottom < box.top) return;
  setcolor(WHITE);
  setlinestyle(SOLID_LINE, 0, 2);
  settextjustify(LEFT_TEXT, CENTER_TEXT);
  settextstyle(SMALL_FONT, HORIZ_DIR, 1);
  setfillstyle(SOLID_FILL, kPanelColor);
  bar(box.left, box.top, box.right, box.bottom);
  const bool room = panel_has_room(zav);
  const auto frames = fit_frame(zav);
  for (int i = 0; i < graf_count(zav); ++i) {
    const Graf& g = zav.graf[static_cast<std::size_t>(i)];
    const SeriesFrame& f = frames[static_cast<std::size_t>(i)];
    setcolor(kSeriesColors[static_cast<std::size_t>(i)]);
    if (room && any_drawn && series_fitted(g)) draw_axes(box, zav, g, f);
    draw_legend(box, zav, i, f.legend_y, space_mode);
  }
}

void draw_series_step(ZAV& zav, int i, int draw) {
  if (i < 0 || i >= graf_count(zav)) return;
  Graf& g = zav.graf[static_cast<std::size_t>(i)];
  const bool placeable =
      series_fitted(g) && finite_point(g.x_prev, g.y_prev) && finite_point(g.x_cur, g.y_cur);
  const Step s = take_step(g, placeable ? draw : 0);
  if (!s.drawn || !panel_has_room(zav)) return;
  const PanelBox box = panel_box(zav);
  setcolor(kSeriesColors[static_cast<std::size_t>(i)]);
  if (zav.view != 1) {
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    panel_line(box, s.x2 - 2, s.y2, s.x2 + 2, s.y2);
    panel_line(box, s.x2, s.y2 - 2, s.x2, s.y2 + 2);
  }
  setlinestyle(SOLID_LINE, 0, 2);
  if (zav.view != 0) panel_line(box, s.x1, s.y1, s.x2, s.y2);
}

}  // namespace arkn::graph_windows
