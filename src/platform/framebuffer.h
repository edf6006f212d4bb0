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
  std::uint64_t palette_changes = 0;                    // bumped by every palette change

  // The colour index at (x, y) of `page`; the caller keeps the point on the screen.
  std::uint8_t at(int page, int x, int y) const {
    return pages[page][static_cast<std::size_t>(y) * width + x];
  }
};

// The current device's framebuffer, or nullptr when graphics is closed.
const Framebuffer* framebuffer();

// The colour of an EGA 6-bit hardware palette value.
Rgb ega_rgb(int value);

// The standard hardware value of each colour index (0..5, 20, 7, 56..63).
extern const std::array<std::uint8_t, 16> kStandardPalette;

// Colour of every pixel of `page` as RGB triples, row by row (for pictures).
std::vector<std::uint8_t> page_rgb(const Framebuffer& fb, int page);

}  // namespace arkn
