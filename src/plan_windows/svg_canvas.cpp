// The plan canvas of an SVG picture.
#include "plan_windows/svg_canvas.h"

#include <cmath>
#include <cstdio>

#include "model/cp866.h"
#include "platform/framebuffer.h"
#include "tui/arrowhead.h"

namespace arkn::plan_windows {

std::string svg_colour(int index) {
  const Rgb c = ega_rgb(kStandardPalette[static_cast<std::size_t>(index & 15)]);
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.r, c.g, c.b);
  return text;
}

namespace {

// Text must not break the XML: the five special characters as entities.
std::string xml_escaped(std::string_view utf8) {
  std::string out;
  for (const char ch : utf8) {
    switch (ch) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += ch;
    }
  }
  return out;
}

}  // namespace

SvgCanvas::SvgCanvas(const ClipRect& view, double org_x, double org_y)
    : view_(view), org_x_(org_x), org_y_(org_y) {}

// Numbers keep 15 significant digits, so the model lengths read back to 1e-9.
std::string SvgCanvas::num(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", v == 0 ? 0.0 : v);
  return text;
}

// A canvas point in picture coordinates: relative to the model origin.
std::string SvgCanvas::point(const Point2& p) const {
  return num(p.x - org_x_) + " " + num(p.y - org_y_);
}

void SvgCanvas::end_path() {
  if (path_.empty()) return;
  body_ += "<path d=\"" + path_ + "\" stroke=\"" + svg_colour(path_pen_.colour) + "\"";
  if (path_pen_.thickness >= 3) body_ += " stroke-width=\"3\"";
  if (path_pen_.dotted) body_ += " stroke-dasharray=\"1 2\"";
  body_ += "/>\n";
  path_.clear();
}

void SvgCanvas::fill(const ClipRect& r, int colour) {
  end_path();
  body_ += "<rect x=\"" + num(r.x1 - org_x_) + "\" y=\"" + num(r.y1 - org_y_) + "\" width=\"" +
           num(r.x2 - r.x1 + 1) + "\" height=\"" + num(r.y2 - r.y1 + 1) + "\" fill=\"" +
           svg_colour(colour) + "\" stroke=\"none\"/>\n";
}

void SvgCanvas::line(const Point2& a, const Point2& b, const Pen& pen) {
  end_path();
  path_pen_ = pen;
  path_ = "M " + point(a) + " L " + point(b);
}

// The head's two strokes join the path of its shaft: they turn back from the
// shaft's direction by the arrowhead's angle, as on the screen.
void SvgCanvas::arrowhead(int size, const Point2& from, const Point2& tip, const Pen& pen) {
  if (path_.empty()) path_pen_ = pen;
  const double shaft = std::atan2(tip.y - from.y, tip.x - from.x);
  for (const double side : {tui::kArrowTurn, -tui::kArrowTurn})
    path_ += " M " + point(tip) + " L " +
             point({tip.x + size * std::cos(shaft + side), tip.y + size * std::sin(shaft + side)});
}

// The screen writes text from its top-left corner, SVG from the baseline,
// which lies 7 pixels lower in the 8 x 8 font.
void SvgCanvas::text(const Point2& at, std::string_view text, int colour) {
  end_path();
  body_ += "<text x=\"" + num(at.x - org_x_) + "\" y=\"" + num(at.y + 7 - org_y_) + "\" fill=\"" +
           svg_colour(colour) + "\">" + xml_escaped(cp866_to_utf8(text)) + "</text>\n";
}

std::string SvgCanvas::finish() {
  end_path();
  const std::string w = num(view_.x2 - view_.x1 + 1), h = num(view_.y2 - view_.y1 + 1);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"" +
         num(view_.x1 - org_x_) + " " + num(view_.y1 - org_y_) + " " + w + " " + h +
         "\" width=\"" + w + "\" height=\"" + h +
         "\" fill=\"none\" font-family=\"monospace\" font-size=\"8\">\n" + body_ + "</svg>\n";
}

}  // namespace arkn::plan_windows
