#pragma once
// A plan canvas that keeps what it was asked to draw, for checks by numbers.
#include <string>
#include <vector>

#include "plan_windows/plan_canvas.h"

namespace arkn::plan_windows {

struct Drawn {
  enum Kind { Fill, Line, Head, Text } kind;
  Point2 a, b;  // fill: corners; line and head: from, to; text: position
  Pen pen;
  std::string text;
};

class RecordingCanvas final : public PlanCanvas {
 public:
  std::vector<Drawn> items;

  void fill(const ClipRect& r, int colour) override {
    items.push_back({Drawn::Fill, {r.x1, r.y1}, {r.x2, r.y2}, {colour, false, 1}, {}});
  }
  void line(const Point2& a, const Point2& b, const Pen& pen) override {
    items.push_back({Drawn::Line, a, b, pen, {}});
  }
  void arrowhead(int size, const Point2& from, const Point2& tip, const Pen& pen) override {
    items.push_back({Drawn::Head, from, tip, pen, std::to_string(size)});
  }
  void text(const Point2& at, std::string_view text, int colour) override {
    items.push_back({Drawn::Text, at, at, {colour, false, 1}, std::string(text)});
  }

  // The items of one kind.
  std::vector<Drawn> of(Drawn::Kind kind) const {
    std::vector<Drawn> out;
    for (const Drawn& d : items)
      if (d.kind == kind) out.push_back(d);
    return out;
  }
};

}  // namespace arkn::plan_windows
