#pragma once
// Graphics helpers of the windows: clipped bars and lines, the bevelled
// frame, and guards that keep the caller's drawing settings and mouse cursor.
#include <cstdint>

#include "app/control.h"
#include "platform/graphics.h"

namespace arkn::tui {

// A pixel rectangle with inclusive corners.
struct PixelRect {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  bool contains(int x, int y) const { return x >= x1 && x <= x2 && y >= y1 && y <= y2; }
  bool operator==(const PixelRect&) const = default;
};

// Background and foreground nibbles of an attribute byte.
constexpr int attr_bg(std::uint8_t attr) { return (attr >> 4) & 0x0F; }
constexpr int attr_fg(std::uint8_t attr) { return attr & 0x0F; }
constexpr std::uint8_t make_attr(int bg, int fg) {
  return static_cast<std::uint8_t>(((bg & 0x0F) << 4) | (fg & 0x0F));
}

// Clips `r` to the screen; false when nothing is left (wholly outside, or a
// single point).
bool clip_rect(PixelRect& r);
// A solid bar of colour `color`, clipped to the screen.
void bar_clipped(PixelRect r, int color);
// A line in the current colour and write mode, clipped to the screen.
void line_clipped(int x1, int y1, int x2, int y2);
// The bevelled frame: four nested outlines at insets 0..3, black at 0 and 3,
// white top-left and light grey bottom-right at 1 and 2. In XOR mode the same
// call draws and erases a rubber-band outline.
void draw_bevel(PixelRect r);

// Keeps the caller's colour, fill, line style, write mode and active page
// across a drawing on `page`, and sets solid thin lines for it.
class GraphicsGuard {
 public:
  explicit GraphicsGuard(int page);
  ~GraphicsGuard();
  GraphicsGuard(const GraphicsGuard&) = delete;
  GraphicsGuard& operator=(const GraphicsGuard&) = delete;

 private:
  int page_;
  int color_;
  int write_mode_;
  FillSettings fill_;
  LineSettings line_;
};

// Hides the mouse cursor while something is drawn and shows it again
// afterwards, if it was shown.
class CursorHidden {
 public:
  explicit CursorHidden(Control& c);
  ~CursorHidden();
  CursorHidden(const CursorHidden&) = delete;
  CursorHidden& operator=(const CursorHidden&) = delete;

 private:
  Control& control_;
  bool was_shown_;
};

}  // namespace arkn::tui
