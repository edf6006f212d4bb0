#pragma once
// The extents of the mechanism over all calculation positions, and the view
// fitted to them.
#include "model/model.h"

namespace arkn {

// Runs the calculation cycle, widening plan_pol.ext over the drawn positions
// (from the origin), then fits the view; the current position is solved again
// afterwards.
void plan_extents(MODEL& model);

}  // namespace arkn
