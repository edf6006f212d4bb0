// The plan canvas of the screen.
#include "plan_windows/screen_canvas.h"

#include <cmath>

#include "platform/graphics.h"
#include "tui/arrowhead.h"

namespace arkn::plan_windows {

// Callers hand in points inside the viewport, so the value fits an int.
int pixel(double v) { return static_cast<int>(std::lround(v)); }

namespace {

void use_pen(const Pen& pen) {
  setcolor(pen.colour);
  setlinestyle(pen.dotted ? DOTTED_LINE : SOLID_LINE, 0, pen.thickness);
}

}  // namespace

void ScreenCanvas::fill(const ClipRect& r, int colour) {
  setfillstyle(SOLID_FILL, colour);
  bar(pixel(r.x1), pixel(r.y1), pixel(r.x2), pixel(r.y2));
}

void ScreenCanvas::line(const Point2& a, const Point2& b, const Pen& pen) {
  use_pen(pen);
  arkn::line(pixel(a.x), pixel(a.y), pixel(b.x), pixel(b.y));
}

void ScreenCanvas::arrowhead(int size, const Point2& from, const Point2& tip, const Pen& pen) {
  use_pen({pen.colour, false, pen.thickness});
  tui::draw_arrowhead(size, pixel(from.x), pixel(from.y), pixel(tip.x), pixel(tip.y));
}

void ScreenCanvas::text(const Point2& at, std::string_view text, int colour) {
  setcolor(colour);
  settextjustify(LEFT_TEXT, TOP_TEXT);
  outtextxy(pixel(at.x), pixel(at.y), text);
}

}  // namespace arkn::plan_windows
