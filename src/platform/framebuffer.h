#pragma once
// The pixels behind the graphics library: two pages of one colour index per
// pixel, the palette, and a change counter the back ends use to present a
// frame only when the visual page changed.
#include <array>
#include <cstdint>
#include <vector>

namespace arkn {

inline constexpr int kPages = 2;

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
};

struct Framebuffer {
  int width = 0;   // pixels, 640
  int height = 0;  // pixels, 480 or 350
  std::array<std::vector<std::uint8_t>, kPages> pages;  // width x height colour indices each
  std::array<std::uint8_t, 16> palette{};               // EGA 6-bit hardware value of each index
  int visual = 0;                                       // page shown
  int active = 0;                                       // page drawn on
  std::array<std::uint64_t, kPages> changes{};          // bumped on every write to a page
  // Rows written since the back end last took them (top > bottom: none).
  std::array<int, kPages> changed_top{0, 0};
  std::array<int, kPages> changed_bottom{-1, -1};

  // Records a write to rows y0..y1 of `page` (cut to the screen).
  void mark(int page, long long y0, long long y1) {
    if (y0 < 0) y0 = 0;
    if (y1 > height - 1) y1 = height - 1;
    ++changes[page];
    if (y0 > y1) return;
    if (changed_top[page] > changed_bottom[page]) {
      changed_top[page] = static_cast<int>(y0);
      changed_bottom[page] = static_cast<int>(y1);
      return;
    }
    if (y0 < changed_top[page]) changed_top[page] = static_cast<int>(y0);
    if (y1 > changed_bottom[page]) changed_bottom[page] = static_cast<int>(y1);
  }
  std::uint64_t palette_changes = 0;                    // bumped by every palette change

  // The colour index at (x, y) of `page`; the caller keeps the point on the screen.
  std::uint8_t at(int page, int x, int y) const {
    return pages[page][static_cast<std::size_t>(y) * width + x];
  }
};

// The current device's framebuffer, or nullptr when graphics is closed.
const Framebuffer* framebuffer();

// Takes the rows of `page` written since the last call: false when none,
// else their range in top..bottom. For the back ends, which compare and
// present only those rows.
bool take_changed_rows(int page, int& top, int& bottom);

// The colour of an EGA 6-bit hardware palette value.
Rgb ega_rgb(int value);

// The standard hardware value of each colour index (0..5, 20, 7, 56..63).
extern const std::array<std::uint8_t, 16> kStandardPalette;

// Colour of every pixel of `page` as RGB triples, row by row (for pictures).
std::vector<std::uint8_t> page_rgb(const Framebuffer& fb, int page);

}  // namespace arkn
