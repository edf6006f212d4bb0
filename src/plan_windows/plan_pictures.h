#pragma once
// Pictures of the plans outside the window: an SVG document, the screen's
// pixels of the whole plan, and the frames of the cycle one position each.
#include <cstdint>
#include <string>
#include <vector>

#include "model/model.h"

namespace arkn::plan_windows {

// The viewport of a picture of width x height pixels at the top-left corner.
void picture_viewport(PLAN_POL& plan, int width, int height);

// The plan as the window would draw it in full, as an SVG document.
std::string plan_svg(MODEL& model);

// Draws the plan in full on the active page (graphics must be open).
void draw_plan_screen(MODEL& model);

// One picture of the cycle: the viewport's colour indices row by row, and how
// long it shows, hundredths of a second.
struct PlanFrame {
  std::vector<std::uint8_t> pixels;
  int delay_cs = 0;
};

// The colour indices of the viewport on the active page.
std::vector<std::uint8_t> viewport_pixels(const PLAN_POL& plan);

// The frames of the cycle, one per drawn position (graphics must be open):
// each position drawn as the calculation draws it, over the one before in a
// photograph. A frame lasts `fps` frames a second when fps > 0, else the time
// to the next position of the model's time table (at least 2 hundredths).
std::vector<PlanFrame> plan_frames(MODEL& model, double fps);

}  // namespace arkn::plan_windows
