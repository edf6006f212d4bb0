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

// Liang-Barsky: the part [t0, t1] of the segment from (x1, y1) by (dx, dy)
// that lies in the rectangle grown by `grow`; false when none does.
bool inside_part(const PixelRect& b, double grow, double x1, double y1, double dx, double dy,
                 double& t0, double& t1) {
  t0 = 0, t1 = 1;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {x1 - (b.x1 - grow), (b.x2 + grow) - x1, y1 - (b.y1 - grow),
                       (b.y2 + grow) - y1};
  for (int k = 0; k < 4; ++k) {
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double t = q[k] / p[k];
    if (p[k] < 0)
      t0 = std::max(t0, t);
    else
      t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

bool meets(const PixelRect& a, const PixelRect& b) {
  return a.x1 <= b.x2 && b.x1 <= a.x2 && a.y1 <= b.y2 && b.y1 <= a.y2;
}

// The parts of `r` outside `hole`, added to `out`.
void subtract(const PixelRect& r, const PixelRect& hole, std::vector<PixelRect>& out) {
  if (!meets(r, hole)) {
    out.push_back(r);
    return;
  }
  if (hole.y1 > r.y1) out.push_back({r.x1, r.y1, r.x2, hole.y1 - 1});
  if (hole.y2 < r.y2) out.push_back({r.x1, hole.y2 + 1, r.x2, r.y2});
  const int top = std::max(r.y1, hole.y1), bottom = std::min(r.y2, hole.y2);
  if (hole.x1 > r.x1) out.push_back({r.x1, top, hole.x1 - 1, bottom});
  if (hole.x2 < r.x2) out.push_back({hole.x2 + 1, top, r.x2, bottom});
}

// What the pieces below draw into: the screen as it is, or a clip area.
struct Target {
  const ClipArea* clip = nullptr;

  void segment(int x1, int y1, int x2, int y2) const {
    if (clip)
      clipped_line(*clip, x1, y1, x2, y2);
    else
      line(x1, y1, x2, y2);
  }
  void text(int x, int y, std::string_view s) const {
    if (clip)
      clipped_text(*clip, x, y, s);
    else
      outtextxy(x, y, s);
  }
  // An axis with its arrowhead; clipped, the head only where it fits.
  void arrow(int x1, int y1, int x2, int y2) const {
    segment(x1, y1, x2, y2);
    if (clip && !clip->shows({x2 - kAxisArrow, y2 - kAxisArrow, x2 + kAxisArrow, y2 + kAxisArrow}))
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

bool ClipArea::shows(const PixelRect& r) const {
  if (r.x1 < box.x1 || r.x2 > box.x2 || r.y1 < box.y1 || r.y2 > box.y2) return false;
  for (const PixelRect& c : covered)
    if (meets(r, c)) return false;
  return true;
}

void clipped_line(const ClipArea& clip, int x1, int y1, int x2, int y2) {
  // A thick line is three pixels wide: its middle keeps a pixel off every edge.
  const double in = getlinesettings().thickness >= THICK_WIDTH ? 1 : 0;
  const double dx = x2 - x1, dy = y2 - y1;
  double t0 = 0, t1 = 0;
  if (!inside_part(clip.box, -in, x1, y1, dx, dy, t0, t1)) return;
  // The visible parts: [t0, t1] less the part inside every covering rectangle.
  std::vector<std::pair<double, double>> parts{{t0, t1}}, next;
  for (const PixelRect& c : clip.covered) {
    double h0 = 0, h1 = 0;
    if (!inside_part(c, in + 1, x1, y1, dx, dy, h0, h1)) continue;
    next.clear();
    for (const auto& [a, b] : parts) {
      if (h1 < a || h0 > b) {
        next.push_back({a, b});
        continue;
      }
      if (h0 > a) next.push_back({a, h0});
      if (h1 < b) next.push_back({h1, b});
    }
    parts.swap(next);
  }
  for (const auto& [a, b] : parts)
    line(static_cast<int>(std::lround(x1 + a * dx)), static_cast<int>(std::lround(y1 + a * dy)),
         static_cast<int>(std::lround(x1 + b * dx)), static_cast<int>(std::lround(y1 + b * dy)));
}

void clipped_text(const ClipArea& clip, int x, int y, std::string_view s) {
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  const int room = (clip.box.x2 - x + 1) / kCharW;
  if (room <= 0 || s.empty()) return;
  if (static_cast<int>(s.size()) > room) s = s.substr(0, static_cast<std::size_t>(room));
  const int width = static_cast<int>(s.size()) * kCharW;
  if (!clip.shows({x, y - 4, x + width - 1, y + 4})) return;
  outtextxy(x, y, s);
}

void clipped_bar(const ClipArea& clip, int color) {
  std::vector<PixelRect> parts{clip.box}, next;
  for (const PixelRect& c : clip.covered) {
    next.clear();
    for (const PixelRect& r : parts) subtract(r, c, next);
    parts.swap(next);
  }
  for (const PixelRect& r : parts) bar_clipped(r, color);
}

void draw_series_axes(const Graf& g, const SeriesFrame& f, bool grid, int color) {
  axes(Target{}, g, f, grid, color);
}

void draw_series_step(const Step& s, int style) { step(Target{}, s, style); }

void draw_series_axes(const Graf& g, const SeriesFrame& f, bool grid, int color,
                      const ClipArea& clip) {
  axes(Target{&clip}, g, f, grid, color);
}

void draw_series_step(const Step& s, int style, const ClipArea& clip) {
  step(Target{&clip}, s, style);
}

}  // namespace arkn::tui
