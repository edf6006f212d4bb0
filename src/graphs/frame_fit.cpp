/*
 * Turns the collected ranges of a series into pixel scales, origins and shifts, then uses them to
 * place points, steps and grid lines. fit_graf has to run first, because screen_point, take_step
 * and the grid functions read the kx, ky, origins and shifts it stores in the series. The grid
 * functions also need the SeriesFrame it returned. Screen y grows downward, so y values are
 * subtracted from their origin where x values are added.
 */
#include "graphs/frame_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "graphs/axis.h"
#include "model/access.h"

namespace arkn {
namespace {

constexpr int kMaxGridLines = 200;  // per direction; more cannot be told apart on a panel

}  // namespace

double nice(double r) {
  // The grid functions take -1 as a sign to return no lines.
  if (!std::isfinite(r) || r <= 1e-7) return -1;
  double f = 1;
  if (r < 1) {
    do {
      f /= 10;
    } while (f > r);
  } else {
    do {
      f *= 10;
    } while (f < r);  // at least once: f >= 10
  }
  // Ranges from 0.1 up to 1 stop here with a step of 0.1.
  if (f >= 0.1 && f <= 1.1) return f;
  // A range of 250 gives f = 1000, and d = 1 already exceeds it, so the step is 100. A range of
  // 0.035 gives f = 0.01, and d = 4 is the first with 0.04 above it, so the step is 0.004.
  for (int d = 1; d <= 9; ++d)
    if (d * f > r) return d * f / 10;
  // Reached when r lies between 9f and 10f: 0.095 gives f = 0.01, the step d = 10 would have
  // produced.
  return f;
}

int to_pixel(double v) {
  // NaN would pass through clamp unchanged, and converting it to int is undefined; clamping before
  // the cast prevents the same for huge values.
  if (std::isnan(v)) return 0;
  return static_cast<int>(std::clamp(std::trunc(v), -32768.0, 32767.0));
}

namespace {

// Pixels per unit for a range [lo, hi] over `room` pixels; 1 for a range that
// is empty or negligible against its magnitude.
double axis_scale(double lo, double hi, int room) {
  double r = hi - lo;
  // Keeps a flat range from dividing by zero or by rounding noise: for 1000 to 1000.005 the limit
  // 0.01 exceeds the width 0.005, so the scale is 1.
  if (1e-5 * std::max(std::fabs(hi), std::fabs(lo)) > r || r < 1e-6) return 1;
  return room / r;
}

// Origin and shift of one axis: at the far end for an all-negative range, at
// the value 0 for a range across it, at the near end otherwise.
void place_x(Graf& g, int xl, int xr) {
  // Each case maps x_max to xr or x_min to xl. With a range of -2 to 3, kx 10 and xr 300, x0
  // becomes 270, and the value 3 lands on 270 + 30 = 300.
  if (g.x_max <= 0) {
    g.x0 = xr;
    g.x_shift = -g.x_max;
  } else if (g.x_min < 0) {
    g.x0 = xr - g.x_max * g.kx;
    g.x_shift = 0;
  } else {
    g.x0 = xl;
    g.x_shift = -g.x_min;
  }
}

void place_y(Graf& g, int yb, int yt) {
  if (g.y_max <= 0) {
    g.y0 = yt;
    g.y_shift = -g.y_max;
  } else if (g.y_min < 0) {
    g.y0 = g.ky * g.y_max + yt;
    g.y_shift = 0;
  } else {
    g.y0 = yb;
    g.y_shift = -g.y_min;
  }
}

}  // namespace

SeriesFrame fit_graf(Graf& g, const std::array<std::int16_t, 4>& box, int text_rows,
                     bool equal_xy, int index) {
  SeriesFrame f;
  int left = box[0], right = box[1], top = box[2], bottom = box[3];
  int n = text_rows;
  double xr_range = g.x_max - g.x_min, yr_range = g.y_max - g.y_min;
  // 80 pixels of the width stay free, 56 of them on the left; of the height, 27 pixels plus 10 per
  // text row, 15 of them at the bottom.
  g.kx = axis_scale(g.x_min, g.x_max, right - left - 80);
  g.ky = axis_scale(g.y_min, g.y_max, bottom - top - 27 - 10 * n);
  // The smaller scale is the one at which both ranges still fit.
  if (equal_xy) g.kx = g.ky = std::min(g.kx, g.ky);
  // Half of the room left over goes to each side, which centres the plot when equal scales or a
  // flat range make it smaller than the panel.
  f.xl = to_pixel((right - left - 80 - g.kx * xr_range) * 0.5 + left + 56);
  f.xr = f.xl + to_pixel(xr_range * g.kx);
  f.yb = bottom - (bottom - top - 10 * n - to_pixel(g.ky * yr_range) - 27) / 2 - 15;
  f.yt = f.yb - to_pixel(yr_range * g.ky);
  // Needs the final kx and ky as well as the extents computed above.
  place_x(g, f.xl, f.xr);
  place_y(g, f.yb, f.yt);
  // May fall outside the axis extents when the range does not include 0; the grid functions count
  // their steps from here all the same.
  f.zx = to_pixel(g.x_shift * g.kx + g.x0);
  f.zy = to_pixel(g.y0 - g.y_shift * g.ky);
  f.legend_y = top - 3 + 9 * (index + 1);
  return f;
}

SeriesFrame fit_series(ZAV& zav, int i) {
  // An index out of range yields an all-zero layout and changes no series.
  if (i < 0 || i >= kMaxSeries) return {};
  return fit_graf(zav.graf[static_cast<std::size_t>(i)], zav.box, graf_count(zav),
                  zav.equal_xy != 0, i);
}

std::array<SeriesFrame, kMaxSeries> fit_frame(ZAV& zav) {
  std::array<SeriesFrame, kMaxSeries> frames{};
  for (int i = 0; i < graf_count(zav); ++i)
    frames[static_cast<std::size_t>(i)] = fit_series(zav, i);
  return frames;
}

std::vector<GridLine> grid_x(const Graf& g, const SeriesFrame& f) {
  std::vector<GridLine> lines;
  double s = nice(g.x_max - g.x_min);
  if (!(s > 0)) return lines;
  for (int j = 1; j <= kMaxGridLines; ++j) {  // right of the value 0
    int x = f.zx + to_pixel(s * j * g.kx);
    // Lines on or beyond the ends of the axis are left out. For a range of 2 to 5 the value 0 lies
    // left of xl, so the first steps are skipped until x passes it; skipped steps count towards
    // the limit too.
    if (x >= f.xr) break;
    if (x > f.xl) lines.push_back({x, s * j});
  }
  for (int j = 1; j <= kMaxGridLines; ++j) {  // left of it
    int x = f.zx + to_pixel(g.kx * (-s * j));
    if (x <= f.xl) break;
    if (x < f.xr) lines.push_back({x, -s * j});
  }
  return lines;
}

std::vector<GridLine> grid_y(const Graf& g, const SeriesFrame& f) {
  std::vector<GridLine> lines;
  double s = nice(g.y_max - g.y_min);
  if (!(s > 0)) return lines;
  for (int j = 1; j <= kMaxGridLines; ++j) {  // above the value 0
    // Minus because larger values sit higher on the screen, at smaller y.
    int y = f.zy - to_pixel(s * j * g.ky);
    if (y <= f.yt) break;
    if (y < f.yb) lines.push_back({y, s * j});
  }
  for (int j = 1; j <= kMaxGridLines; ++j) {  // below it
    int y = f.zy - to_pixel(g.ky * (-s * j));
    if (y >= f.yb) break;
    if (y > f.yt) lines.push_back({y, -s * j});
  }
  return lines;
}

std::array<int, 2> screen_point(const Graf& g, double x, double y) {
  return {to_pixel(g.x0 + g.kx * (x + g.x_shift)), to_pixel(g.y0 - g.ky * (y + g.y_shift))};
}

Step take_step(Graf& g, int draw) {
  Step s;
  auto p1 = screen_point(g, g.x_prev, g.y_prev);
  auto p2 = screen_point(g, g.x_cur, g.y_cur);
  s.x1 = p1[0], s.y1 = p1[1], s.x2 = p2[0], s.y2 = p2[1];
  s.drawn = draw != 0 && (std::abs(s.x1 - s.x2) > 1 || std::abs(s.y1 - s.y2) > 1);
  // The previous point moves on even when nothing is drawn, so the first drawn position becomes
  // the start of the next step.
  g.x_prev = g.x_cur;
  g.y_prev = g.y_cur;
  return s;
}

std::string legend_text(const ZAV& zav, const Graf& g, int space_mode) {
  static constexpr char kOps[] = "+-*/ ";
  int cx = code_index(space_mode, g.x_type, g.x_par);
  int cy = code_index(space_mode, g.y_type, g.y_par);
  auto x = code_chars(zav.codes, cx);
  auto y = code_chars(zav.codes, cy);
  char o = (g.op >= 0 && g.op < 5) ? kOps[g.op] : ' ';
  char buf[64];
  // The operation symbol appears only when neither axis is the position number, which is shown by
  // its code without a vector.
  if (cx != 0 && cy != 0)
    std::snprintf(buf, sizeof buf, "%c%c%-3d %1c %c%c%-3d", x[0], x[1], g.x_vec, o, y[0], y[1],
                  g.y_vec);
  else if (cy != 0)
    std::snprintf(buf, sizeof buf, "%c%c %c%c%-3d", x[0], x[1], y[0], y[1], g.y_vec);
  else if (cx != 0)
    std::snprintf(buf, sizeof buf, "%c%c%-3d %c%c ", x[0], x[1], g.x_vec, y[0], y[1]);
  else
    std::snprintf(buf, sizeof buf, "%c%c  %c%c", x[0], x[1], y[0], y[1]);
  return buf;
}

}  // namespace arkn
