// Pictures of the plans outside the window.
#include "plan_windows/plan_pictures.h"

#include <algorithm>
#include <cmath>

#include "kinematics/cycle.h"
#include "plan_windows/plan_draw.h"
#include "plan_windows/screen_canvas.h"
#include "plan_windows/svg_canvas.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "plans/plan_extents.h"

namespace arkn::plan_windows {

// The corners are inclusive, so a width of 640 gives view_x2 = 639.
void picture_viewport(PLAN_POL& p, int width, int height) {
  p.view_x1 = 0;
  p.view_y1 = 0;
  p.view_x2 = static_cast<std::int16_t>(width - 1);
  p.view_y2 = static_cast<std::int16_t>(height - 1);
}

namespace {

// Fits the view to every drawn position, the cycle starting at position 0.
void fit(MODEL& m) {
  m.cur_pos = 0;
  plan_extents(m);
}

// The delay after position k: to the next position's time, the last one as
// long as the one before it.
int time_delay(const MODEL& m, int k) {
  const int n = pos_count(m);
  const auto& t = m.time_arg.value;
  // The last position reuses the step before it: with n = 5, k = 4 gives a = 3 and b = 4. Fewer
  // than two positions make a negative, and no time is read.
  const int a = std::min(k, n - 2), b = a + 1;
  if (a < 0) return 10;
  const double dt = t[static_cast<std::size_t>(b)] - t[static_cast<std::size_t>(a)];
  if (!std::isfinite(dt) || dt <= 0) return 10;
  // Seconds become hundredths: a step of 0.04 gives 4, while 0.004 rounds to 0 and is raised to 2.
  return static_cast<int>(std::clamp(std::lround(dt * 100), 2L, 6000L));
}

}  // namespace

std::string plan_svg(MODEL& m) {
  // Must come before the canvas, which takes the fitted origin; draw_in_view fits nothing itself.
  fit(m);
  const PLAN_POL& p = m.plan_pol;
  SvgCanvas canvas(viewport_of(p), p.org_x, p.org_y);
  PlanColours colours;
  draw_in_view(m, canvas, colours);
  return canvas.finish();
}

void draw_plan_screen(MODEL& m) {
  ScreenCanvas canvas;
  PlanColours colours;
  m.cur_pos = 0;
  draw_plans(m, true, canvas, colours);
}

std::vector<std::uint8_t> viewport_pixels(const PLAN_POL& p) {
  const Framebuffer* fb = framebuffer();
  std::vector<std::uint8_t> out;
  if (!fb) return out;
  const int page = getactivepage();
  // Both edges are included and points off the screen give 0, so the size depends on the viewport
  // alone.
  for (int y = p.view_y1; y <= p.view_y2; ++y)
    for (int x = p.view_x1; x <= p.view_x2; ++x)
      out.push_back(x >= 0 && y >= 0 && x < fb->width && y < fb->height ? fb->at(page, x, y) : 0);
  return out;
}

std::vector<PlanFrame> plan_frames(MODEL& m, double fps) {
  fit(m);
  ScreenCanvas canvas;
  // Kept outside the callback so that the colour sequence runs on from position to position.
  PlanColours colours;
  std::vector<PlanFrame> frames;
  // 25 fps gives 4 hundredths, 100 fps gives 1, raised to 2; 0 selects the time table.
  const int fixed = fps > 0 ? std::max(2, static_cast<int>(std::lround(100 / fps))) : 0;
  run_cycle(m, [&](MODEL& mm, int k) {
    draw_plan_position(mm, canvas, colours);
    const PLAN_POL& p = mm.plan_pol;
    if (p.pos_mode != 0 && p.pos_sel[static_cast<std::size_t>(k)] == 0) return;
    frames.push_back({viewport_pixels(p), fixed ? fixed : time_delay(mm, k)});
  });
  return frames;
}

}  // namespace arkn::plan_windows
