// Drawing one fitted graph series.
#include "tui/series_frame.h"

#include <cmath>
#include <cstdio>

#include "platform/graphics.h"
#include "tui/arrowhead.h"

namespace arkn::tui {

namespace {

constexpr int kThin = 1, kThick2 = 2;

// A number of the axes, printed as the graphs print it.
void label(int x, int y, double v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%-10.5g", v);
  outtextxy(x, y, buf);
}

// The dotted grid lines of both axes, each with its value.
void draw_grid(const Graf& g, const SeriesFrame& f) {
  setlinestyle(DOTTED_LINE, 0, kThin);
  for (const GridLine& l : grid_x(g, f)) {
    line(l.at, f.yb, l.at, f.yt);
    label(l.at - 4, to_pixel(g.y0) + 6, l.value);
  }
  for (const GridLine& l : grid_y(g, f)) {
    line(f.xl, l.at, f.xr, l.at);
    label(to_pixel(g.x0) - 54, l.at + 2, l.value);
  }
  setlinestyle(SOLID_LINE, 0, kThick2);
}

// The smallest and largest values at the ends of the axes, with their ticks.
void draw_ends(const Graf& g, const SeriesFrame& f) {
  const int x0 = to_pixel(g.x0), y0 = to_pixel(g.y0);
  if (std::fabs(g.x_min) > 0.001) label(f.xl - 4, y0 + 6, g.x_min);
  line(f.xl, y0 + 3, f.xl, y0 - 3);
  label(f.xr - 4, y0 + 6, g.x_max);
  line(f.xr, y0 + 3, f.xr, y0 - 3);
  label(x0 - 54, f.yb + 2, g.y_min);
  line(x0 + 3, f.yb, x0 - 3, f.yb);
  label(x0 - 54, f.yt + 2, g.y_max);
  line(x0 + 3, f.yt, x0 - 3, f.yt);
}

}  // namespace

void draw_series_axes(const Graf& g, const SeriesFrame& f, bool grid, int color) {
  setcolor(color);
  setlinestyle(SOLID_LINE, 0, kThick2);
  settextjustify(LEFT_TEXT, CENTER_TEXT);
  settextstyle(SMALL_FONT, HORIZ_DIR, 1);
  const int x0 = to_pixel(g.x0), y0 = to_pixel(g.y0);
  line(f.xl, y0, f.xr + 20, y0);
  draw_arrowhead(kAxisArrow, f.xl, y0, f.xr + 20, y0);
  line(x0, f.yb, x0, f.yt - 10);
  draw_arrowhead(kAxisArrow, x0, f.yb, x0, f.yt - 10);
  outtextxy(f.xr + 10, y0 - 8, "X");
  outtextxy(x0 + 5, f.yt - 5, "Y");
  if (grid) draw_grid(g, f);
  draw_ends(g, f);
}

void draw_series_step(const Step& s, int style) {
  if (!s.drawn) return;
  if (style == kStepMarker || style == kStepBoth) {
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    line(s.x2 - 2, s.y2, s.x2 + 2, s.y2);
    line(s.x2, s.y2 - 2, s.x2, s.y2 + 2);
  }
  if (style == kStepLine || style == kStepBoth) {
    setlinestyle(SOLID_LINE, 0, kThick2);
    line(s.x1, s.y1, s.x2, s.y2);
  }
  setlinestyle(SOLID_LINE, 0, kThick2);
}

}  // namespace arkn::tui
