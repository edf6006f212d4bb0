// Pixels and lines: line styles, thickness, XOR, clipping of any coordinates.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/device.h"

namespace arkn {

namespace {

// Patterns of the predefined styles, high bit first along the line.
constexpr unsigned kStylePatterns[4] = {0xFFFF, 0xCCCC, 0xF1F8, 0xF8F8};

// Beyond this far off the screen a line is cut before it is rasterised, so
// that the stepping below works in exact 64-bit integers.
constexpr long long kFar = 1 << 15;

struct Seg {
  long long x1, y1, x2, y2;
};

// Cuts the segment to the box [-kFar, W + kFar] x [-kFar, H + kFar]
// (Liang-Barsky); false when nothing of it is in the box.
bool cut_far(Seg& s, long long w, long long h) {
  double x0 = static_cast<double>(s.x1), y0 = static_cast<double>(s.y1);
  double dx = static_cast<double>(s.x2 - s.x1), dy = static_cast<double>(s.y2 - s.y1);
  double t0 = 0.0, t1 = 1.0;
  double lo_x = static_cast<double>(-kFar), hi_x = static_cast<double>(w + kFar);
  double lo_y = static_cast<double>(-kFar), hi_y = static_cast<double>(h + kFar);
  auto edge = [&](double p, double q) {
    if (p == 0) return q >= 0;
    double r = q / p;
    if (p < 0) {
      if (r > t1) return false;
      t0 = std::max(t0, r);
    } else {
      if (r < t0) return false;
      t1 = std::min(t1, r);
    }
    return true;
  };
  if (!edge(-dx, x0 - lo_x) || !edge(dx, hi_x - x0) || !edge(-dy, y0 - lo_y) ||
      !edge(dy, hi_y - y0))
    return false;
  Seg c{std::llround(x0 + t0 * dx), std::llround(y0 + t0 * dy), std::llround(x0 + t1 * dx),
        std::llround(y0 + t1 * dy)};
  s = c;
  return true;
}

// floor(a / b) for b > 0.
long long floor_div(long long a, long long b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// The pattern of the current line style.
unsigned line_pattern(const LineSettings& ls) {
  return ls.linestyle == USERBIT_LINE ? ls.upattern & 0xFFFF : kStylePatterns[ls.linestyle & 3];
}

}  // namespace

// Rasterises a segment on the active page. Pixel i along the major axis lies
// at minor = start + round(i * d_minor / d_major), so the same pixels come out
// whatever part of the line is on the screen; only the steps that can reach
// the screen are visited.
void draw_line(Device& d, long long x1, long long y1, long long x2, long long y2) {
  const long long w = d.fb.width, h = d.fb.height;
  Seg s{x1, y1, x2, y2};
  bool far = std::max({std::llabs(x1), std::llabs(x2), std::llabs(y1), std::llabs(y2)}) > kFar;
  if (far && !cut_far(s, w, h)) return;
  const unsigned pattern = line_pattern(d.line);
  const bool thick = d.line.thickness >= THICK_WIDTH;
  const int c = d.color, mode = d.write_mode;
  const long long dx = s.x2 - s.x1, dy = s.y2 - s.y1;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const long long n = x_major ? std::llabs(dx) : std::llabs(dy);
  const long long major0 = x_major ? s.x1 : s.y1, minor0 = x_major ? s.y1 : s.x1;
  const long long dmin = x_major ? dy : dx;
  const long long step = (x_major ? dx : dy) >= 0 ? 1 : -1;
  const long long extent = x_major ? w : h;
  // Steps whose major coordinate lies in -1 .. extent (one more for thickness).
  long long i_lo = 0, i_hi = n;
  if (step > 0) {
    i_lo = std::max(i_lo, -1 - major0);
    i_hi = std::min(i_hi, extent - major0);
  } else {
    i_lo = std::max(i_lo, major0 - extent);
    i_hi = std::min(i_hi, major0 + 1);
  }
  for (long long i = i_lo; i <= i_hi; ++i) {
    if (!((pattern >> (15 - (i & 15))) & 1u)) continue;
    long long major = major0 + i * step;
    long long minor = n == 0 ? minor0 : minor0 + floor_div(2 * i * dmin + n, 2 * n);
    for (long long k = thick ? -1 : 0; k <= (thick ? 1 : 0); ++k) {
      if (x_major) plot(d, major, minor + k, c, mode);
      else plot(d, minor + k, major, c, mode);
    }
  }
  touch(d, std::min(s.y1, s.y2) - 1, std::max(s.y1, s.y2) + 1);
}

void line(int x1, int y1, int x2, int y2) {
  if (Device* d = device()) draw_line(*d, x1, y1, x2, y2);
}

// An outline whose corners are drawn once, so that XOR draws and erases it.
void rectangle(int left, int top, int right, int bottom) {
  Device* d = device();
  if (!d) return;
  long long l = std::min(left, right), r = std::max(left, right);
  long long t = std::min(top, bottom), b = std::max(top, bottom);
  draw_line(*d, l, t, r, t);
  if (b != t) draw_line(*d, l, b, r, b);
  if (b - t >= 2) {
    draw_line(*d, l, t + 1, l, b - 1);
    if (r != l) draw_line(*d, r, t + 1, r, b - 1);
  }
}

void drawpoly(int numpoints, const int* pts) {
  Device* d = device();
  if (!d || !pts) return;
  for (int i = 0; i + 1 < numpoints; ++i)
    draw_line(*d, pts[2 * i], pts[2 * i + 1], pts[2 * i + 2], pts[2 * i + 3]);
}

void putpixel(int x, int y, int color) {
  Device* d = device();
  if (!d) return;
  plot(*d, x, y, color & 15, COPY_PUT);
  touch(*d, y, y);
}

unsigned getpixel(int x, int y) {
  Device* d = device();
  if (!d || !on_screen(d->fb, x, y)) return 0;
  return d->fb.at(d->fb.active, x, y);
}

}  // namespace arkn
