#pragma once
// The drawing of position plans: projected points with their coordinate
// lines, clipped segments with arrowheads, the axes, one position of the
// mechanism and the whole plan of a window.
#include "model/model.h"
#include "plan_windows/plan_canvas.h"
#include "plans/view_fit.h"

namespace arkn::plan_windows {

// Arrow sizes and colours of the plan, pixels and colour indices.
inline constexpr int kVectorArrow = 7;
inline constexpr int kAxisArrow = 10;
inline constexpr int kAxisColour = 10;
inline constexpr int kBackground = 7;
inline constexpr int kVectorThickness = 2;

// The colours the positions and contours take in turn; 16 is handed to the
// canvas as it stands (the screen shows it as colour 0).
inline constexpr int kColourSequence[] = {0, 1, 2, 4, 5, 9, 11, 13, 14, 15, 16};

// Who takes the next colour of the sequence: nobody, each position or each
// contour.
enum class ColourState { None, PerPosition, PerContour };

// The colour state of a plan being drawn position by position; it lives as
// long as the picture, from position 0 to the last.
struct PlanColours {
  ColourState state = ColourState::None;
  int counter = 0;  // index into kColourSequence
  int colour = 0;   // the colour in use

  // Takes the colour at the counter and moves the counter on.
  void advance();
};

// The viewport of the plan record (view_x1 .. view_y2) as a clip rectangle.
ClipRect viewport_of(const PLAN_POL& plan);

// True when the view can be drawn: a positive finite scale and a finite origin.
bool view_drawable(const PLAN_POL& plan);

// Draws the part of the segment a-b inside `clip` with `pen` and, when
// `arrow` is not 0 and b was not cut off, an arrowhead of that size at b.
// 0 when the whole segment lay inside, 1 otherwise (also when nothing of it
// was drawn, or a coordinate is not a number).
int draw_segment(PlanCanvas& canvas, int arrow, const Point2& a, const Point2& b, const Pen& pen,
                 const ClipRect& clip);

// The screen point of (x, y, z); with `lines` the coordinate lines from the
// origin to it are drawn first: along x then up in a planar view, along x,
// then z, then y in a spatial one.
Point2 project_point(PlanCanvas& canvas, const Pen* lines, const PLAN_POL& plan, bool spatial,
                     const Point3& p, const ClipRect& clip);

// The coordinate axes from the extents' minimum to 10 pixels past their
// maximum, with arrowheads and their letters, when `on`.
void draw_axes(PlanCanvas& canvas, bool on, bool spatial, int arrow, const Pen& pen,
               const PLAN_POL& plan, const ClipRect& clip);

// Draws the current position of the solved vector records into the viewport:
// position 0 starts a new picture on a cleared viewport, as does every
// position in cinema mode; positions not selected are not drawn.
void draw_plan_position(MODEL& model, PlanCanvas& canvas, PlanColours& colours);

// The plan of a window whose viewport is already in the plan record. Full:
// the extents and the view are fitted afresh and every position is solved and
// drawn, the current position solved again at the end. Otherwise the current
// position as the records hold it (with the extents fitted first at position
// 0): what the calculation windows ask for after each position.
void draw_plans(MODEL& model, bool full, PlanCanvas& canvas, PlanColours& colours);

// Every position in the view as it stands, nothing fitted: the picture after
// the placement window set a centre, a scale or view angles.
void draw_in_view(MODEL& model, PlanCanvas& canvas, PlanColours& colours);

}  // namespace arkn::plan_windows
