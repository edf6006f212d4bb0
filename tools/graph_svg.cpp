/*
 * Draws the collected points of a graph family as a standalone SVG text. graph_svg writes the
 * panel and its shared clip path and arrow marker, then one group per series, whose colour the
 * lines and text inside inherit. Within a group the legend always appears, while axes and points
 * are drawn only if the panel has room, the scales are finite and there are points. The helpers
 * append to one string, so call order is also painting order: later series cover earlier ones.
 */
#include "graph_svg.h"

#include <cmath>
#include <cstdio>

#include "model/access.h"
#include "model/cp866.h"

namespace arkn::batch {
namespace {

// The standard palette's colours of the series and of the panel.
constexpr const char* kSeriesRgb[kMaxSeries] = {"#000000", "#0000aa", "#aa0000",
                                                "#aa00aa", "#5555ff", "#ff55ff"};
constexpr const char* kPanelRgb = "#aaaaaa";

// A coordinate as the picture writes it.
std::string num(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.6g", v);
  return buf;
}

// Text with the characters XML gives a meaning escaped.
std::string xml(const std::string& s) {
  // Quotes stay as they are, so the result suits element content but not a quoted attribute value.
  std::string out;
  for (char c : s) {
    if (c == '<')
      out += "&lt;";
    else if (c == '>')
      out += "&gt;";
    else if (c == '&')
      out += "&amp;";
    else
      out += c;
  }
  return out;
}

// A line element, with more attributes in `extra`.
void line(std::string& out, double x1, double y1, double x2, double y2, const char* extra = "") {
  // `extra` is pasted in unescaped right after a closing quote, so it must begin with a blank.
  out += "  <line x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) + "\" y2=\"" +
         num(y2) + "\"" + extra + "/>\n";
}

// A text element.
void text(std::string& out, double x, double y, const std::string& s) {
  // The group sets a stroke for its lines; without stroke="none" the letters would be outlined by
  // it and look smeared.
  out +=
      "  <text x=\"" + num(x) + "\" y=\"" + num(y) + "\" stroke=\"none\">" + xml(s) + "</text>\n";
}

// A number of the axes.
std::string label(double v) {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%.5g", v);
  return buf;
}

// Axes with their arrowheads, the grid and the end labels of one series.
void axes(std::string& out, const ZAV& z, const Graf& g, const SeriesFrame& f) {
  const double x0 = g.x0, y0 = g.y0;
  // The axes run past the frame, 20 to the right and 10 above, which leaves the arrowheads clear
  // of the plotted range. SVG's y grows downwards, so the upper end has the smaller y.
  line(out, f.xl, y0, f.xr + 20, y0, " marker-end=\"url(#arrow)\"");
  line(out, x0, f.yb, x0, f.yt - 10, " marker-end=\"url(#arrow)\"");
  text(out, f.xr + 10, y0 - 8, "X");
  text(out, x0 + 5, f.yt - 5, "Y");
  if (z.grid) {
    for (const GridLine& l : grid_x(g, f)) {
      line(out, l.at, f.yb, l.at, f.yt, " stroke-dasharray=\"1,2\" stroke-width=\"1\"");
      text(out, l.at - 4, y0 + 10, label(l.value));
    }
    for (const GridLine& l : grid_y(g, f)) {
      line(out, f.xl, l.at, f.xr, l.at, " stroke-dasharray=\"1,2\" stroke-width=\"1\"");
      text(out, x0 - 54, l.at + 4, label(l.value));
    }
  }
  // A minimum within 0.001 of zero gets no label on the x axis; the other three ends are labelled
  // regardless.
  if (std::fabs(g.x_min) > 0.001) text(out, f.xl - 4, y0 + 10, label(g.x_min));
  text(out, f.xr - 4, y0 + 10, label(g.x_max));
  text(out, x0 - 54, f.yb + 4, label(g.y_min));
  text(out, x0 - 54, f.yt + 4, label(g.y_max));
}

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// The points of series i: a polyline for a curve, crosses for points;
// a value that cannot be placed breaks the curve.
void series(std::string& out, const GraphPoints& gp, int i) {
  const Graf& g = gp.zav.graf[static_cast<std::size_t>(i)];
  std::string poly;
  // Ends the current stretch of curve. An empty stretch writes nothing, so several unplaceable
  // points in a row leave no empty elements.
  auto flush = [&] {
    if (!poly.empty()) out += "  <polyline fill=\"none\" points=\"" + poly + "\"/>\n";
    poly.clear();
  };
  for (const PlotPoint& p : gp.points) {
    const double x = p.x[static_cast<std::size_t>(i)], y = p.y[static_cast<std::size_t>(i)];
    // Value to pixel: with x0 = 40, kx = 2 and x_shift = 5, x = 10 lands at 40 + 2 * 15 = 70. The
    // y term is subtracted because larger values must appear higher up.
    const double sx = g.x0 + g.kx * (x + g.x_shift), sy = g.y0 - g.ky * (y + g.y_shift);
    if (!finite(sx, sy)) {
      flush();
      continue;
    }
    // View 0 draws crosses only, view 1 the curve only, and other values draw both.
    if (gp.zav.view != 0) poly += num(sx) + "," + num(sy) + " ";
    if (gp.zav.view != 1) {
      line(out, sx - 2, sy, sx + 2, sy, " stroke-width=\"3\"");
      line(out, sx, sy - 2, sx, sy + 2, " stroke-width=\"3\"");
    }
  }
  // The last stretch has no gap after it to end it, so it is written here.
  flush();
}

}  // namespace

// `m` and `family` must be the ones `gp` was collected from: axis labels are looked up in the
// model, while points and scales come from `gp`.
std::string graph_svg(const MODEL& m, int family, const GraphPoints& gp) {
  const ZAV& z = gp.zav;
  // The box limits are inclusive, so a right edge of 639 means a width of 640.
  const int w = z.box[1] + 1, h = z.box[3] + 1;
  std::string out;
  out += "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\" viewBox=\"0 0 " + std::to_string(w) + " " + std::to_string(h) +
         "\" font-family=\"monospace\" font-size=\"9\" xml:space=\"preserve\">\n";
  out += "  <defs><clipPath id=\"panel\"><rect width=\"" + std::to_string(w) + "\" height=\"" +
         std::to_string(h) + "\"/></clipPath>\n";
  out +=
      "  <marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" markerWidth=\"7\" "
      "markerHeight=\"7\" orient=\"auto\"><path d=\"M0,0 L10,5 L0,10\" fill=\"none\" "
      "stroke=\"context-stroke\"/></marker></defs>\n";
  out += "  <rect width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
         "\" fill=\"" + kPanelRgb + "\"/>\n";
  // The frame needs more than 80 pixels of width and more than 27 plus 10 per series of height:
  // three series need at least 58.
  const bool room = w - 80 > 0 && h - 27 - 10 * gp.n_series > 0;
  for (int i = 0; i < gp.n_series; ++i) {
    const Graf& g = z.graf[static_cast<std::size_t>(i)];
    const SeriesFrame& f = gp.frames[static_cast<std::size_t>(i)];
    out += std::string("<g clip-path=\"url(#panel)\" stroke=\"") + kSeriesRgb[i] + "\" fill=\"" +
           kSeriesRgb[i] + "\" stroke-width=\"2\">\n";
    // Only the legend text is in code page 866; axis_label already returns UTF-8 and must not be
    // converted again.
    const std::string legend = cp866_to_utf8(legend_text(z, g, m.space_mode)) + "   (" +
                               axis_label(m, family, g, true) + " ; " +
                               axis_label(m, family, g, false) + ")";
    text(out, 40, f.legend_y + 3, legend);
    // A scale or origin that is not finite would put "nan" or "inf" into the coordinates of the
    // axes, so such a series keeps only its legend.
    const bool fitted =
        std::isfinite(g.kx) && std::isfinite(g.ky) && std::isfinite(g.x0) && std::isfinite(g.y0);
    if (room && fitted && !gp.points.empty()) {
      axes(out, z, g, f);
      series(out, gp, i);
    }
    out += "</g>\n";
  }
  out += "</svg>\n";
  return out;
}

}  // namespace arkn::batch
