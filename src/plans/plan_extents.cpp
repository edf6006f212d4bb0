/*
 * Sweeps the calculation cycle to gather the extents, then fits the view to them.
 */
#include "plans/plan_extents.h"

#include "kinematics/cycle.h"
#include "plans/plan_points.h"
#include "plans/view_fit.h"

namespace arkn {

void plan_extents(MODEL& m) {
  run_cycle(m, [](MODEL& mm, int k) { extents_at(mm, k); });
  fit_view(m.plan_pol, is_spatial(m.space_mode));
}

}  // namespace arkn
