#pragma once
// The plan canvas of the screen: the graphics library's active page.
#include "plan_windows/plan_canvas.h"

namespace arkn::plan_windows {

// The pixel a canvas point falls on.
int pixel(double v);

class ScreenCanvas final : public PlanCanvas {
 public:
  void fill(const ClipRect& r, int colour) override;
  void line(const Point2& a, const Point2& b, const Pen& pen) override;
  void arrowhead(int size, const Point2& from, const Point2& tip, const Pen& pen) override;
  void text(const Point2& at, std::string_view text, int colour) override;
};

}  // namespace arkn::plan_windows
