// The drawing of plans checked by numbers: clipped segments, the joints of
// the crank-slider and the six-bar against positions computed here, colours,
// the gap of an open contour, and the guards against views that cannot be
// drawn.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>

#include "kinematics/cycle.h"
#include "model/access.h"
#include "model/model_file.h"
#include "plan_windows/plan_draw.h"
#include "plan_windows/screen_canvas.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "plans/plan_extents.h"
#include "recording_canvas.h"

namespace arkn::plan_windows {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

std::unique_ptr<MODEL> example(const char* name) {
  auto m = std::make_unique<MODEL>();
  const std::string path = std::string(ARKN_BINARY_DIR) + "/examples/" + name + ".dat";
  EXPECT_EQ(load_model(*m, path), 1) << path;
  return m;
}

void set_viewport(MODEL& m, int x1, int y1, int x2, int y2) {
  PLAN_POL& p = m.plan_pol;
  p.view_x1 = static_cast<std::int16_t>(x1);
  p.view_y1 = static_cast<std::int16_t>(y1);
  p.view_x2 = static_cast<std::int16_t>(x2);
  p.view_y2 = static_cast<std::int16_t>(y2);
}

// --- draw_segment ---

struct SegmentCase {
  const char* name;
  Point2 a, b;
  int result;
  bool drawn, head;
};

TEST(DrawSegment, ClipsToTheViewportAndHeadsOnlyUncutLongEnds) {
  const ClipRect clip{10, 10, 110, 110};
  const SegmentCase cases[] = {
      {"inside", {20, 20}, {100, 100}, 0, true, true},
      {"start outside", {-50, 60}, {60, 60}, 1, true, true},
      {"end outside", {60, 60}, {300, 60}, 1, true, false},
      {"through", {-50, 60}, {300, 60}, 1, true, false},
      {"wholly outside", {200, 200}, {300, 250}, 1, false, false},
      {"shorter than two heads", {50, 50}, {60, 55}, 0, true, false},
      {"not a number", {kNaN, 50}, {60, 60}, 1, false, false},
      {"far away", {60, 60}, {1e300, -1e300}, 1, true, false},
      {"infinite", {60, 60}, {std::numeric_limits<double>::infinity(), 60}, 1, false, false},
  };
  for (const SegmentCase& c : cases) {
    RecordingCanvas canvas;
    EXPECT_EQ(draw_segment(canvas, 7, c.a, c.b, {}, clip), c.result) << c.name;
    const auto lines = canvas.of(Drawn::Line);
    EXPECT_EQ(!lines.empty(), c.drawn) << c.name;
    for (const Drawn& d : lines) {
      EXPECT_TRUE(clip.contains(d.a) && clip.contains(d.b)) << c.name;
    }
    // A head is drawn by the canvas only when its strokes fit; near the edge
    // it comes as two more clipped lines.
    const bool head = !canvas.of(Drawn::Head).empty() || lines.size() == 3;
    EXPECT_EQ(head, c.head) << c.name;
  }
}

TEST(DrawSegment, AHeadAtTheEdgeStaysInsideTheViewport) {
  RecordingCanvas canvas;
  const ClipRect clip{10, 10, 110, 110};
  EXPECT_EQ(draw_segment(canvas, 7, {60, 60}, {110, 60}, {}, clip), 0);
  const auto lines = canvas.of(Drawn::Line);
  ASSERT_EQ(lines.size(), 3u) << "the shaft and two strokes";
  for (const Drawn& d : lines) EXPECT_TRUE(clip.contains(d.a) && clip.contains(d.b));
}

// --- joints on the screen ---

class PlanPixels : public ::testing::Test {
 protected:
  void SetUp() override {
    int driver = VGA, mode = VGAHI;
    initgraph(driver, mode);
    ASSERT_EQ(graphresult(), grOk);
  }
  void TearDown() override { closegraph(); }

  // The colour at (x, y) of the drawing page.
  static int at(int x, int y) { return framebuffer()->at(0, x, y); }
  // True when a pixel of colour `colour` lies within one pixel of p.
  static bool near(const Point2& p, int colour) {
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (at(pixel(p.x) + dx, pixel(p.y) + dy) == colour) return true;
    return false;
  }
  // Draws position k alone, the view fitted to every position.
  static void draw_position(MODEL& m, int k) {
    PLAN_POL& p = m.plan_pol;
    p.pos_mode = 1;
    p.pos_sel.fill(0);
    p.pos_sel[static_cast<std::size_t>(k)] = 1;
    ScreenCanvas canvas;
    PlanColours colours;
    m.cur_pos = static_cast<std::int16_t>(k);
    draw_plans(m, true, canvas, colours);
  }
};

TEST_F(PlanPixels, CrankSliderJointsLieWhereTheClosedFormPutsThem) {
  auto m = example("crank_slider");
  set_viewport(*m, 20, 40, 600, 460);
  for (const int k : {0, 9, 25, 44, 63}) {
    draw_position(*m, k);
    const PLAN_POL& p = m->plan_pol;
    // Crank r = 0.1 m at θ = 2πk/71, rod l = 0.4 m, slider on the x axis.
    const double theta = 2 * std::numbers::pi * k / 71, r = 0.1, l = 0.4;
    const Point3 crank{r * std::cos(theta), r * std::sin(theta), 0};
    const Point3 slider{crank.x + std::sqrt(l * l - crank.y * crank.y), 0, 0};
    for (const Point3& joint : {Point3{}, crank, slider}) {
      const Point2 px = project(p, false, joint.x, joint.y, joint.z);
      EXPECT_TRUE(near(px, BLACK)) << "position " << k << " at " << px.x << ", " << px.y;
    }
    // The mirror of the crank's tip is empty unless the crank lies flat.
    if (std::fabs(crank.y) > 0.03) {
      const Point2 mirror = project(p, false, crank.x, -crank.y, 0);
      EXPECT_FALSE(near(mirror, BLACK)) << "position " << k;
    }
  }
}

// The end point of every vector of the six-bar summed here from the solved
// lengths and angles, contour by contour (the second starts at the end of the
// coupler, vector 2).
TEST_F(PlanPixels, SixBarJointsFollowTheSolvedVectors) {
  auto m = example("six_bar");
  set_viewport(*m, 20, 40, 600, 460);
  for (const int k : {0, 17, 40}) {
    draw_position(*m, k);
    const PLAN_POL& p = m->plan_pol;
    for (int c = 0; c < contur_count(*m); ++c) {
      const CONTUR& ct = *contur_in_order(*m, c);
      double x = ct.xo, y = ct.yo;
      if (valid_vec(ct.start_vec)) {
        // The start vector's end, summed over the first contour.
        const CONTUR& first = *contur_in_order(*m, 0);
        x = ct.xo, y = ct.yo;
        for (int j = 0; j < vec_count(first); ++j) {
          const Vector& v = m->vectors[static_cast<std::size_t>(first.vec[static_cast<std::size_t>(j)])];
          x += v.par[0] * std::cos(v.par[1]);
          y += v.par[0] * std::sin(v.par[1]);
          if (first.vec[static_cast<std::size_t>(j)] == ct.start_vec) break;
        }
      }
      for (int j = 0; j < vec_count(ct); ++j) {
        const Vector& v = m->vectors[static_cast<std::size_t>(ct.vec[static_cast<std::size_t>(j)])];
        x += v.par[0] * std::cos(v.par[1]);
        y += v.par[0] * std::sin(v.par[1]);
        EXPECT_TRUE(near(project(p, false, x, y, 0), BLACK))
            << "position " << k << ", contour " << c << ", vector " << j;
      }
    }
  }
}

TEST_F(PlanPixels, NothingIsDrawnOutsideTheViewport) {
  auto m = example("six_bar");
  m->plan_pol.numbering = 1;
  m->plan_pol.coord_grid = 1;
  m->plan_pol.zoom_mode = 1;
  set_viewport(*m, 100, 100, 300, 250);
  // A fragment that makes the mechanism far bigger than the viewport.
  m->plan_pol.frag = {195, 170, 205, 180};
  ScreenCanvas canvas;
  PlanColours colours;
  cleardevice();
  draw_plans(*m, true, canvas, colours);
  int inside = 0;
  for (int y = 0; y <= getmaxy(); ++y)
    for (int x = 0; x <= getmaxx(); ++x) {
      const bool in = x >= 100 && x <= 300 && y >= 100 && y <= 250;
      if (!in) {
        ASSERT_EQ(at(x, y), 0) << x << ", " << y;
      }
      if (in && at(x, y) != kBackground) ++inside;
    }
  EXPECT_GT(inside, 0) << "the zoomed mechanism crosses the viewport";
}

// --- what a position draws ---

// Runs the cycle and records positions 0 .. n_pos - 1 as a calculation shows them.
RecordingCanvas record_cycle(MODEL& m) {
  RecordingCanvas canvas;
  PlanColours colours;
  m.cur_pos = 0;
  plan_extents(m);
  run_cycle(m, [&](MODEL& mm, int) { draw_plan_position(mm, canvas, colours); });
  return canvas;
}

TEST(PlanPosition, APhotographOfSelectedPositionsTakesTheNextColourForEach) {
  auto m = example("crank_slider");
  set_viewport(*m, 0, 0, 400, 300);
  PLAN_POL& p = m->plan_pol;
  p.pos_mode = 1;
  p.pos_sel.fill(0);
  p.pos_sel[3] = p.pos_sel[7] = p.pos_sel[20] = 1;
  p.colouring = 1;
  const RecordingCanvas canvas = record_cycle(*m);
  EXPECT_EQ(canvas.of(Drawn::Fill).size(), 1u) << "one picture, cleared at position 0";
  std::vector<int> colours;
  for (const Drawn& d : canvas.of(Drawn::Line))
    if (colours.empty() || colours.back() != d.pen.colour) colours.push_back(d.pen.colour);
  EXPECT_EQ(colours, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(canvas.of(Drawn::Line).size(), 9u) << "three vectors at three positions";
}

TEST(PlanPosition, CinemaColoursEachContourAndClearsEveryFrame) {
  auto m = example("six_bar");
  set_viewport(*m, 0, 0, 400, 300);
  m->plan_pol.frame_mode = 1;
  m->plan_pol.colouring = 1;
  m->n_pos = 3;
  const RecordingCanvas canvas = record_cycle(*m);
  EXPECT_EQ(canvas.of(Drawn::Fill).size(), 3u);
  // Each frame: the first contour's vectors in colour 0, the second's in 1.
  int frame = -1;
  std::vector<std::vector<int>> per_frame;
  for (const Drawn& d : canvas.items) {
    if (d.kind == Drawn::Fill) {
      per_frame.emplace_back();
      ++frame;
    } else if (d.kind == Drawn::Line && (per_frame[static_cast<std::size_t>(frame)].empty() ||
                                         per_frame[static_cast<std::size_t>(frame)].back() != d.pen.colour)) {
      per_frame[static_cast<std::size_t>(frame)].push_back(d.pen.colour);
    }
  }
  for (const auto& f : per_frame) EXPECT_EQ(f, (std::vector<int>{0, 1}));
}

TEST(PlanPosition, NumbersAxesAndHiddenVectors) {
  auto m = example("crank_slider");
  set_viewport(*m, 0, 0, 400, 300);
  PLAN_POL& p = m->plan_pol;
  p.numbering = 1;
  p.coord_grid = 1;
  p.vec_mode = 1;
  p.vec_sel.fill(0);
  p.vec_sel[1] = p.vec_sel[2] = 1;
  p.pos_mode = 1;
  p.pos_sel.fill(0);
  p.pos_sel[0] = 1;
  const RecordingCanvas canvas = record_cycle(*m);
  std::vector<std::string> texts;
  for (const Drawn& d : canvas.of(Drawn::Text)) texts.push_back(d.text);
  EXPECT_EQ(texts, (std::vector<std::string>{"x", "y", "1  ", "2  "}));
  int solid = 0;
  for (const Drawn& d : canvas.of(Drawn::Line))
    if (!d.pen.dotted && d.pen.colour == 0) ++solid;
  EXPECT_EQ(solid, 2) << "vector 3 is hidden";
  int axes = 0;
  for (const Drawn& d : canvas.of(Drawn::Line))
    if (d.pen.colour == kAxisColour) ++axes;
  EXPECT_EQ(axes, 2);
}

TEST(PlanPosition, AnOpenContourShowsItsGapAndGoesOnFromItsEnd) {
  auto m = example("crank_slider");
  set_viewport(*m, 0, 0, 400, 300);
  m->n_pos = 1;
  m->cur_pos = 0;
  plan_extents(*m);
  CONTUR& c = *contur_in_order(*m, 0);
  c.close = {1, 2, 0.05};
  RecordingCanvas canvas;
  PlanColours colours;
  draw_plan_position(*m, canvas, colours);
  const auto lines = canvas.of(Drawn::Line);
  // Vector 1, vector 2, the dotted gap, vector 3 from the gap's end.
  ASSERT_EQ(lines.size(), 4u);
  const Drawn& gap = lines[2];
  EXPECT_TRUE(gap.pen.dotted);
  EXPECT_NEAR(std::hypot(gap.b.x - gap.a.x, gap.b.y - gap.a.y), 0.05 * m->plan_pol.scale, 1e-9);
  EXPECT_DOUBLE_EQ(gap.a.x, lines[1].b.x);
  EXPECT_DOUBLE_EQ(lines[3].a.x, gap.b.x);
  EXPECT_DOUBLE_EQ(lines[3].a.y, gap.b.y);
}

TEST(PlanPosition, AViewThatCannotBeDrawnClearsAndDrawsNothingElse) {
  struct Case {
    const char* name;
    std::function<void(MODEL&)> spoil;
  } cases[] = {
      {"window smaller than its margins", [](MODEL& mm) { set_viewport(mm, 100, 100, 120, 110); }},
      {"a length that is not a number",
       [](MODEL& mm) { mm.vectors[1].par[0] = kNaN; }},
      {"a huge length", [](MODEL& mm) { mm.vectors[1].par[0] = 1e300; }},
  };
  for (const Case& c : cases) {
    auto mm = example("crank_slider");
    set_viewport(*mm, 0, 0, 400, 300);
    c.spoil(*mm);
    RecordingCanvas canvas;
    PlanColours colours;
    draw_plans(*mm, true, canvas, colours);
    const ClipRect clip = viewport_of(mm->plan_pol);
    for (const Drawn& d : canvas.items)
      if (d.kind != Drawn::Fill) {
        EXPECT_TRUE(clip.contains(d.a) && clip.contains(d.b)) << c.name;
      }
  }
}

}  // namespace
}  // namespace arkn::plan_windows
