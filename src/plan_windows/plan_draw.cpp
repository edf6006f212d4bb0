// The drawing of position plans over a canvas.
#include "plan_windows/plan_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kinematics/cycle.h"
#include "model/access.h"
#include "plans/plan_extents.h"
#include "tui/arrowhead.h"

namespace arkn::plan_windows {

void PlanColours::advance() {
  constexpr int n = static_cast<int>(std::size(kColourSequence));
  colour = kColourSequence[counter];
  counter = (counter + 1) % n;
}

ClipRect viewport_of(const PLAN_POL& p) {
  return {static_cast<double>(p.view_x1), static_cast<double>(p.view_y1),
          static_cast<double>(p.view_x2), static_cast<double>(p.view_y2)};
}

bool view_drawable(const PLAN_POL& p) {
  return std::isfinite(p.scale) && p.scale > 0 && std::isfinite(p.org_x) &&
         std::isfinite(p.org_y);
}

namespace {

bool finite(const Point2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

Point2 clamp_to(const Point2& p, const ClipRect& r) {
  return {std::clamp(p.x, r.x1, r.x2), std::clamp(p.y, r.y1, r.y2)};
}

// Liang–Barsky: the part t0..t1 of a + t (b - a) inside r; false when none.
// Each edge test is p·t <= q for the edge's inequality.
bool clip_line(Point2& a, Point2& b, const ClipRect& r, bool& cut_a, bool& cut_b) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  if (!std::isfinite(dx) || !std::isfinite(dy)) return false;
  double t0 = 0, t1 = 1;
  auto edge = [&](double p, double q) {
    if (p == 0) return q >= 0;
    const double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  if (!edge(-dx, a.x - r.x1) || !edge(dx, r.x2 - a.x) || !edge(-dy, a.y - r.y1) ||
      !edge(dy, r.y2 - a.y))
    return false;
  cut_a = t0 > 0;
  cut_b = t1 < 1;
  const Point2 a0 = a;
  if (cut_a) a = clamp_to({a0.x + t0 * dx, a0.y + t0 * dy}, r);
  if (cut_b) b = clamp_to({a0.x + t1 * dx, a0.y + t1 * dy}, r);
  return true;
}

// The head at the tip of a drawn segment. A head that would reach past the
// viewport is drawn as two clipped strokes, the same strokes the canvas draws.
void draw_head(PlanCanvas& canvas, int size, const Point2& from, const Point2& tip, const Pen& pen,
               const ClipRect& clip) {
  const double dx = tip.x - from.x, dy = tip.y - from.y;
  if (std::hypot(dx, dy) <= 2.0 * size) return;  // too short for a head
  const ClipRect inner{clip.x1 + size, clip.y1 + size, clip.x2 - size, clip.y2 - size};
  if (inner.contains(tip)) {
    canvas.arrowhead(size, from, tip, pen);
    return;
  }
  const double shaft = std::atan2(dy, dx);
  for (const double side : {tui::kArrowTurn, -tui::kArrowTurn}) {
    const Point2 end{tip.x + size * std::cos(shaft + side), tip.y + size * std::sin(shaft + side)};
    Point2 p = tip, q = end;
    bool cut_a = false, cut_b = false;
    if (clip_line(p, q, clip, cut_a, cut_b)) canvas.line(p, q, {pen.colour, false, pen.thickness});
  }
}

// True when `n` characters of the 8 x 8 font at `at` lie inside the clip.
bool text_fits(const Point2& at, int n, const ClipRect& clip) {
  return clip.contains(at) && clip.contains({at.x + 8.0 * n - 1, at.y + 7});
}

// The planar view matrix: a planar model is always seen from the front.
constexpr ViewMatrix kIdentity{1, 0, 0, 0, 1, 0, 0, 0, 1};

}  // namespace

int draw_segment(PlanCanvas& canvas, int arrow, const Point2& a, const Point2& b, const Pen& pen,
                 const ClipRect& clip) {
  if (!finite(a) || !finite(b) || clip.empty()) return 1;
  Point2 p = a, q = b;
  bool cut_a = false, cut_b = false;
  if (!clip_line(p, q, clip, cut_a, cut_b)) return 1;
  canvas.line(p, q, pen);
  if (arrow != 0 && !cut_b) draw_head(canvas, arrow, p, q, pen, clip);
  return cut_a || cut_b ? 1 : 0;
}

Point2 project_point(PlanCanvas& canvas, const Pen* lines, const PLAN_POL& plan, bool spatial,
                     const Point3& p, const ClipRect& clip) {
  const Point2 end = project(plan, spatial, p.x, p.y, p.z);
  if (!lines) return end;
  const Point2 origin{plan.org_x, plan.org_y};
  if (!spatial) {
    const Point2 along_x{end.x, plan.org_y};
    draw_segment(canvas, 0, origin, along_x, *lines, clip);
    draw_segment(canvas, 0, along_x, end, *lines, clip);
    return end;
  }
  const Point2 along_x = project(plan, true, p.x, 0, 0);
  const Point2 along_z = project(plan, true, p.x, 0, p.z);
  draw_segment(canvas, 0, origin, along_x, *lines, clip);
  draw_segment(canvas, 0, along_x, along_z, *lines, clip);
  draw_segment(canvas, 0, along_z, end, *lines, clip);
  return end;
}

void draw_axes(PlanCanvas& canvas, bool on, bool spatial, int arrow, const Pen& pen,
               const PLAN_POL& plan, const ClipRect& clip) {
  if (!on) return;
  const ViewMatrix& r = spatial ? plan.rot : kIdentity;
  const double s = plan.scale, ox = plan.org_x, oy = plan.org_y;
  const auto& e = plan.ext;
  // An axis runs from t0 to t1 pixels along the screen direction (dx, dy) of
  // its model axis; its letter goes beside the tip when it lies wholly inside.
  auto axis = [&](double lo, double hi, double dx, double dy, const char* letter, double lx,
                  double ly) {
    const double t0 = lo * s, t1 = hi * s + 10;
    const Point2 from{ox + dx * t0, oy - dy * t0}, tip{ox + dx * t1, oy - dy * t1};
    if (draw_segment(canvas, arrow, from, tip, pen, clip) != 0) return;
    const Point2 at{lx == 0 ? ox - 10 : tip.x + lx, tip.y + ly};
    if (text_fits(at, 1, clip)) canvas.text(at, letter, pen.colour);
  };
  axis(e[0], e[1], r[0], r[3], "x", -5, 7);
  axis(e[2], e[3], 0, r[4], "y", 0, -5);
  if (spatial) axis(e[4], e[5], r[2], r[5], "z", -10, 0);
}

namespace {

// Position 0 begins a picture: colour 0, the counter from the start, and the
// colour state the settings ask for.
void begin_picture(const PLAN_POL& plan, PlanColours& colours) {
  colours = {};
  if (plan.colouring == 1)
    colours.state = plan.frame_mode == 1 ? ColourState::PerContour : ColourState::PerPosition;
}

// The vector number beside the middle of its segment.
void write_number(PlanCanvas& canvas, int vec, const Point2& a, const Point2& b, int colour,
                  const ClipRect& clip) {
  char text[8];
  const int digits = std::snprintf(text, sizeof text, "%d", vec);
  std::snprintf(text, sizeof text, "%-3d", vec);
  const Point2 at{std::floor((a.x + b.x) / 2) + 3, std::floor((a.y + b.y) / 2) + 3};
  if (text_fits(at, digits, clip)) canvas.text(at, text, colour);
}

// What one position of the plan draws with.
struct PositionPass {
  MODEL& model;
  PlanCanvas& canvas;
  PlanColours& colours;
  ClipRect clip;
  bool spatial;
};

// One contour: its start, then every vector from the end of the one before,
// the shown ones drawn, the gap of an open contour dotted.
void draw_chain(PositionPass& pass, const ContourChain& chain) {
  const PLAN_POL& plan = pass.model.plan_pol;
  const bool grid = plan.coord_grid == 1;
  Pen lines{pass.colours.colour, true, 1};
  Point2 at = project_point(pass.canvas, grid ? &lines : nullptr, plan, pass.spatial, chain.start,
                            pass.clip);
  if (pass.colours.state == ColourState::PerContour) pass.colours.advance();
  const bool coloured = pass.colours.state != ColourState::None || plan.colouring == 1;
  const Pen vector_pen{coloured ? pass.colours.colour : 0, false, kVectorThickness};
  const Pen gap_pen{vector_pen.colour, true, 1};
  lines.colour = pass.colours.colour;
  for (int j = 0; j < chain.n; ++j) {
    const ChainLink& link = chain.links[static_cast<std::size_t>(j)];
    const bool shown =
        plan.vec_mode == 0 || (valid_vec(link.vec) && plan.vec_sel[static_cast<std::size_t>(link.vec)] != 0);
    const Point2 end = project_point(pass.canvas, shown && grid ? &lines : nullptr, plan,
                                     pass.spatial, link.end, pass.clip);
    if (shown && draw_segment(pass.canvas, kVectorArrow, at, end, vector_pen, pass.clip) == 0 &&
        plan.numbering == 1)
      write_number(pass.canvas, link.vec, at, end, vector_pen.colour, pass.clip);
    at = end;
    if (link.gap) {
      const Point2 gap_end = project(plan, pass.spatial, link.gap_end.x, link.gap_end.y, link.gap_end.z);
      draw_segment(pass.canvas, 0, at, gap_end, gap_pen, pass.clip);
      at = gap_end;
    }
  }
}

}  // namespace

void draw_plan_position(MODEL& m, PlanCanvas& canvas, PlanColours& colours) {
  const PLAN_POL& plan = m.plan_pol;
  const int k = current_pos(m);
  const ClipRect clip = viewport_of(plan);
  const bool spatial = is_spatial(m.space_mode);
  const bool selected = plan.pos_mode == 0 || plan.pos_sel[static_cast<std::size_t>(k)] != 0;
  // A new picture begins at position 0 even when that position is not drawn,
  // so that a photograph of selected positions never lies over an old one.
  if (k == 0) begin_picture(plan, colours);
  if (!selected && k != 0) return;
  if (k == 0 || plan.frame_mode == 1) {
    if (!clip.empty()) canvas.fill(clip, kBackground);
    if (view_drawable(plan))
      draw_axes(canvas, plan.coord_grid == 1, spatial, kAxisArrow, {kAxisColour, false, 1}, plan,
                clip);
  }
  if (!selected || !view_drawable(plan)) return;
  if (colours.state == ColourState::PerPosition) colours.advance();
  else colours.counter = 0;
  PositionPass pass{m, canvas, colours, clip, spatial};
  walk_contours(m, nullptr, [&](const CONTUR&, const ContourChain& chain) { draw_chain(pass, chain); });
}

void draw_plans(MODEL& m, bool full, PlanCanvas& canvas, PlanColours& colours) {
  if (!full) {
    if (current_pos(m) == 0) {
      plan_extents(m);
    }
    draw_plan_position(m, canvas, colours);
    return;
  }
  const std::int16_t keep = m.cur_pos;
  m.cur_pos = 0;
  plan_extents(m);
  m.cur_pos = keep;
  draw_in_view(m, canvas, colours);
}

void draw_in_view(MODEL& m, PlanCanvas& canvas, PlanColours& colours) {
  run_cycle(m, [&](MODEL& mm, int) { draw_plan_position(mm, canvas, colours); });
}

}  // namespace arkn::plan_windows
