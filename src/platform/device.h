#pragma once
// The current graphics device: framebuffer, drawing state and text grids.
// Private to the platform layer.
#include <array>
#include <cstdint>

#include "platform/cells.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"

namespace arkn {

struct GridCell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 0;
};
using TextGrid = std::array<GridCell, kGridRows * kGridCols>;

struct Device {
  Framebuffer fb;
  int driver = VGA;
  int mode = VGAHI;
  int color = WHITE;
  int bkcolor = BLACK;
  int write_mode = COPY_PUT;
  LineSettings line;
  FillSettings fill;
  TextSettings text;
  std::array<TextGrid, kPages> grids{};
};

// The open device, or nullptr.
Device* device();

// Sets the result `graphresult` reports next.
void set_graph_error(int code);

// True when (x, y) lies on the screen.
inline bool on_screen(const Framebuffer& fb, long long x, long long y) {
  return x >= 0 && y >= 0 && x < fb.width && y < fb.height;
}

// Writes colour `c` at (x, y) of the active page by `mode`, when on the screen.
inline void plot(Device& d, long long x, long long y, int c, int mode) {
  if (!on_screen(d.fb, x, y)) return;
  std::uint8_t& p = d.fb.pages[d.fb.active][static_cast<std::size_t>(y) * d.fb.width +
                                            static_cast<std::size_t>(x)];
  p = static_cast<std::uint8_t>(mode == XOR_PUT ? (p ^ c) & 15 : c & 15);
}

// A line on the active page in the current colour, style and write mode.
void draw_line(Device& d, long long x1, long long y1, long long x2, long long y2);

// Marks rows y0..y1 of the active page as changed.
inline void touch(Device& d, long long y0, long long y1) { d.fb.mark(d.fb.active, y0, y1); }

}  // namespace arkn
