#pragma once
// Animated GIF pictures of the plans: one image per frame, looping.
#include <string>
#include <vector>

#include "plan_windows/plan_pictures.h"

namespace arkn::batch {

// The GIF file of `frames` of width x height pixels in the 16 colours of the
// standard palette; empty when the encoder fails.
std::string encode_gif(const std::vector<plan_windows::PlanFrame>& frames, int width, int height);

}  // namespace arkn::batch
