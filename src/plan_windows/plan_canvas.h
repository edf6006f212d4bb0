#pragma once
// Where a position plan is drawn: the screen through the graphics library, or
// a vector picture. The drawing decides what goes where; a canvas only puts
// down lines, arrowheads, texts and the background.
#include <string_view>

#include "plans/plan_points.h"

namespace arkn::plan_windows {

// A rectangle of the canvas, pixels, corners inclusive; empty when x2 < x1 or
// y2 < y1.
struct ClipRect {
  double x1 = 0, y1 = 0, x2 = -1, y2 = -1;
  bool empty() const { return !(x2 >= x1 && y2 >= y1); }
  bool contains(const Point2& p) const {
    return p.x >= x1 && p.x <= x2 && p.y >= y1 && p.y <= y2;
  }
};

// How a line is drawn: colour index, dotted or solid, thickness in the
// graphics library's sense (3 or more is three pixels wide).
struct Pen {
  int colour = 0;
  bool dotted = false;
  int thickness = 1;
};

class PlanCanvas {
 public:
  // Fills the rectangle with colour `colour`.
  virtual void fill(const ClipRect& r, int colour) = 0;
  // A line from a to b, both already inside the viewport.
  virtual void line(const Point2& a, const Point2& b, const Pen& pen) = 0;
  // The head of the line just drawn from `from` to `tip`, strokes of `size`.
  virtual void arrowhead(int size, const Point2& from, const Point2& tip, const Pen& pen) = 0;
  // CP866 text with its top-left corner at `at`.
  virtual void text(const Point2& at, std::string_view text, int colour) = 0;

 protected:
  ~PlanCanvas() = default;
};

}  // namespace arkn::plan_windows
