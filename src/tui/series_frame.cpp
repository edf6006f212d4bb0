// Drawing one fitted graph series.
#include "tui/series_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/graphics.h"
#include "tui/arrowhead.h"

namespace arkn::tui {

namespace {

constexpr int kThin = 1, kThick2 = 2;
constexpr int kCharW = 8;  // the small font at size 1

// Liang-Barsky: cuts the segment to the rectangle; false when nothing is left.
bool clip_segment(const PixelRect& b, double& x1, double& y1, double& x2, double& y2) {
  double t0 = 0, t1 = 1;
  const double dx = x2 - x1, dy = y2 - y1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - b.x1, b.x2 - x1, y1 - b.y1, b.y2 - y1};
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

// What the pieces below draw into: the screen as it is, or a clip rectangle.
struct Target {
  const PixelRect* clip = nullptr;

  void segment(int x1, int y1, int x2, int y2) const {
    if (clip) clipped_line(*clip, x1, y1, x2, y2);
    else line(x1, y1, x2, y2);
  }
  void text(int x, int y, std::string_view s) const {
    if (clip) clipped_text(*clip, x, y, s);
    else outtextxy(x, y, s);
  }
  // An axis with its arrowhead; clipped, the head only where it fits.
  void arrow(int x1, int y1, int x2, int y2) const {
    segment(x1, y1, x2, y2);
    if (clip && !(x2 >= clip->x1 + kAxisArrow && x2 <= clip->x2 - kAxisArrow &&
                  y2 >= clip->y1 + kAxisArrow && y2 <= clip->y2 - kAxisArrow))
      return;
    draw_arrowhead(kAxisArrow, x1, y1, x2, y2);
  }
  // A number of the axes, printed as the graphs print it.
  void label(int x, int y, double v) const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%-10.5g", v);
    text(x, y, buf);
  }
};

// The dotted grid lines of both axes, each with its value.
void draw_grid(const Target& t, const Graf& g, const SeriesFrame& f) {
  setlinestyle(DOTTED_LINE, 0, kThin);
  for (const GridLine& l : grid_x(g, f)) {
    t.segment(l.at, f.yb, l.at, f.yt);
    t.label(l.at - 4, to_pixel(g.y0) + 6, l.value);
  }
  for (const GridLine& l : grid_y(g, f)) {
    t.segment(f.xl, l.at, f.xr, l.at);
    t.label(to_pixel(g.x0) - 54, l.at + 2, l.value);
  }
  setlinestyle(SOLID_LINE, 0, kThick2);
}

// The smallest and largest values at the ends of the axes, with their ticks.
void draw_ends(const Target& t, const Graf& g, const SeriesFrame& f) {
  const int x0 = to_pixel(g.x0), y0 = to_pixel(g.y0);
  if (std::fabs(g.x_min) > 0.001) t.label(f.xl - 4, y0 + 6, g.x_min);
  t.segment(f.xl, y0 + 3, f.xl, y0 - 3);
  t.label(f.xr - 4, y0 + 6, g.x_max);
  t.segment(f.xr, y0 + 3, f.xr, y0 - 3);
  t.label(x0 - 54, f.yb + 2, g.y_min);
  t.segment(x0 + 3, f.yb, x0 - 3, f.yb);
  t.label(x0 - 54, f.yt + 2, g.y_max);
  t.segment(x0 + 3, f.yt, x0 - 3, f.yt);
}

void axes(const Target& t, const Graf& g, const SeriesFrame& f, bool grid, int color) {
  setcolor(color);
  setlinestyle(SOLID_LINE, 0, kThick2);
  settextjustify(LEFT_TEXT, CENTER_TEXT);
  settextstyle(SMALL_FONT, HORIZ_DIR, 1);
  const int x0 = to_pixel(g.x0), y0 = to_pixel(g.y0);
  t.arrow(f.xl, y0, f.xr + 20, y0);
  t.arrow(x0, f.yb, x0, f.yt - 10);
  t.text(f.xr + 10, y0 - 8, "X");
  t.text(x0 + 5, f.yt - 5, "Y");
  if (grid) draw_grid(t, g, f);
  draw_ends(t, g, f);
}

void step(const Target& t, const Step& s, int style) {
  if (!s.drawn) return;
  if (style == kStepMarker || style == kStepBoth) {
    setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
    t.segment(s.x2 - 2, s.y2, s.x2 + 2, s.y2);
    t.segment(s.x2, s.y2 - 2, s.x2, s.y2 + 2);
  }
  if (style == kStepLine || style == kStepBoth) {
    setlinestyle(SOLID_LINE, 0, kThick2);
    t.segment(s.x1, s.y1, s.x2, s.y2);
  }
  setlinestyle(SOLID_LINE, 0, kThick2);
}

}  // namespace

void clipped_line(const PixelRect& clip, int x1, int y1, int x2, int y2) {
  // A thick line is three pixels wide: its middle stays a pixel inside.
  const int in = getlinesettings().thickness >= THICK_WIDTH ? 1 : 0;
  const PixelRect box{clip.x1 + in, clip.y1 + in, clip.x2 - in, clip.y2 - in};
  double a = x1, b = y1, c = x2, d = y2;
  if (!clip_segment(box, a, b, c, d)) return;
  line(static_cast<int>(std::lround(a)), static_cast<int>(std::lround(b)),
       static_cast<int>(std::lround(c)), static_cast<int>(std::lround(d)));
}

void clipped_text(const PixelRect& clip, int x, int y, std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  if (s.empty() || x < clip.x1 || y - 4 < clip.y1 || y + 4 > clip.y2) return;
  const int room = (clip.x2 - x + 1) / kCharW;
  if (room <= 0) return;
  if (static_cast<int>(s.size()) > room) s = s.substr(0, static_cast<std::size_t>(room));
  outtextxy(x, y, s);
}

void draw_series_axes(const Graf& g, const SeriesFrame& f, bool grid, int color) {
  axes(Target{}, g, f, grid, color);
}

void draw_series_step(const Step& s, int style) { step(Target{}, s, style); }

void draw_series_axes(const Graf& g, const SeriesFrame& f, bool grid, int color,
                      const PixelRect& clip) {
  axes(Target{&clip}, g, f, grid, color);
}

void draw_series_step(const Step& s, int style, const PixelRect& clip) {
  step(Target{&clip}, s, style);
}

}  // namespace arkn::tui
