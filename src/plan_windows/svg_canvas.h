#pragma once
// The plan canvas of an SVG picture: one path per vector with its arrowhead,
// numbers as text. The picture's coordinates are the model's times the scale
// (y upwards negated), so a drawing can be measured in model units.
#include <string>

#include "plan_windows/plan_canvas.h"

namespace arkn::plan_windows {

class SvgCanvas final : public PlanCanvas {
 public:
  // A picture of the viewport `view` whose model origin lies at (org_x, org_y).
  SvgCanvas(const ClipRect& view, double org_x, double org_y);

  void fill(const ClipRect& r, int colour) override;
  void line(const Point2& a, const Point2& b, const Pen& pen) override;
  void arrowhead(int size, const Point2& from, const Point2& tip, const Pen& pen) override;
  void text(const Point2& at, std::string_view text, int colour) override;

  // The whole document.
  std::string finish();

 private:
  void end_path();
  static std::string num(double v);
  std::string point(const Point2& p) const;

  std::string body_;
  std::string path_;  // the path being built: a line, then its head
  Pen path_pen_;
  ClipRect view_;
  double org_x_, org_y_;
};

// The colour of a palette index as "#rrggbb" in the standard palette; indices
// past 15 wrap as the screen's do.
std::string svg_colour(int index);

}  // namespace arkn::plan_windows
