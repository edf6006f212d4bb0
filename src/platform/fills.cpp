// Filled shapes: bar, fillpoly and clearing the page, in the fill pattern.
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/device.h"

namespace arkn {

namespace {

// 8 x 8 fill patterns, one byte per row, leftmost pixel in the high bit.
constexpr std::uint8_t kFillPatterns[12][8] = {
    {0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},  // empty
    {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},  // solid
    {0xFF, 0xFF, 0x00, 0x00, 0xFF, 0xFF, 0x00, 0x00},  // lines
    {0x01, 0x02, 0x04, 0x08, 0x10, 0x20, 0x40, 0x80},  // light slashes
    {0xE0, 0xC1, 0x83, 0x07, 0x0E, 0x1C, 0x38, 0x70},  // slashes
    {0xF0, 0x78, 0x3C, 0x1E, 0x0F, 0x87, 0xC3, 0xE1},  // backslashes
    {0xA5, 0xD2, 0x69, 0xB4, 0x5A, 0x2D, 0x96, 0x4B},  // light backslashes
    {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88},  // hatch
    {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81},  // cross hatch
    {0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33, 0xCC, 0x33},  // interleave
    {0x80, 0x00, 0x08, 0x00, 0x80, 0x00, 0x08, 0x00},  // wide dots
    {0x88, 0x00, 0x22, 0x00, 0x88, 0x00, 0x22, 0x00},  // close dots
};

// Fills x1..x2 of row y (already on the screen) in the fill style: pattern
// pixels in the fill colour, the others in colour 0.
void fill_span(Device& d, long long y, long long x1, long long x2) {
  const std::uint8_t row = kFillPatterns[d.fill.pattern][y & 7];
  const auto c = static_cast<std::uint8_t>(d.fill.color);
  std::uint8_t* p = &d.fb.pages[d.fb.active][static_cast<std::size_t>(y * d.fb.width)];
  // Solid and empty rows are one colour: the plans clear their viewport so
  // for every frame of a calculation.
  if (row == 0xFF || row == 0x00) {
    std::fill(p + x1, p + x2 + 1, row ? c : std::uint8_t{0});
    return;
  }
  for (long long x = x1; x <= x2; ++x) p[x] = ((row >> (7 - (x & 7))) & 1) ? c : 0;
}

}  // namespace

void bar(int left, int top, int right, int bottom) {
  Device* d = device();
  if (!d) return;
  long long l = std::max<long long>(std::min(left, right), 0);
  long long r = std::min<long long>(std::max(left, right), d->fb.width - 1);
  long long t = std::max<long long>(std::min(top, bottom), 0);
  long long b = std::min<long long>(std::max(top, bottom), d->fb.height - 1);
  if (l > r || t > b) return;
  for (long long y = t; y <= b; ++y) fill_span(*d, y, l, r);
  touch(*d, t, b);
}

// Even-odd scanline fill sampled at each pixel row, spans cut to the screen,
// then the outline in the drawing colour and line style closes the border.
void fillpoly(int numpoints, const int* pts) {
  Device* d = device();
  if (!d || !pts || numpoints < 2) return;
  const auto n = static_cast<std::size_t>(numpoints);
  long long y_min = pts[1], y_max = pts[1];
  for (std::size_t i = 1; i < n; ++i) {
    y_min = std::min<long long>(y_min, pts[2 * i + 1]);
    y_max = std::max<long long>(y_max, pts[2 * i + 1]);
  }
  y_min = std::max<long long>(y_min, 0);
  y_max = std::min<long long>(y_max, d->fb.height - 1);
  std::vector<double> xs;
  for (long long y = y_min; y <= y_max; ++y) {
    xs.clear();
    for (std::size_t i = 0; i < n; ++i) {
      std::size_t j = (i + 1) % n;
      double xa = pts[2 * i], ya = pts[2 * i + 1], xb = pts[2 * j], yb = pts[2 * j + 1];
      double yy = static_cast<double>(y);
      if (ya == yb || yy < std::min(ya, yb) || yy >= std::max(ya, yb)) continue;
      xs.push_back(xa + (yy - ya) * (xb - xa) / (yb - ya));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t k = 0; k + 1 < xs.size(); k += 2) {
      double a = std::max(std::ceil(xs[k]), 0.0);
      double b = std::min(std::floor(xs[k + 1]), static_cast<double>(d->fb.width - 1));
      if (a <= b) fill_span(*d, y, static_cast<long long>(a), static_cast<long long>(b));
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t j = (i + 1) % n;
    draw_line(*d, pts[2 * i], pts[2 * i + 1], pts[2 * j], pts[2 * j + 1]);
  }
  touch(*d, y_min, y_max);
}

void cleardevice() {
  Device* d = device();
  if (!d) return;
  std::fill(d->fb.pages[d->fb.active].begin(), d->fb.pages[d->fb.active].end(), 0);
  clear_text_grid(d->fb.active);
  touch(*d, 0, d->fb.height - 1);
}

}  // namespace arkn
