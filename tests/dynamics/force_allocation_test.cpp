// A cycle of the force analysis allocates nothing once its storage stands: the
// system of the first cycle serves every position of the next.
#include <gtest/gtest.h>

#include "../support/allocation_count.h"
#include "../kinematics/mechanisms.h"
#include "dynamics/reduced_loads.h"
#include "kinematics/cycle.h"

namespace arkn::test {
namespace {

TEST(ForceAnalysis, ASecondCycleAllocatesNothing) {
  for (auto build : {crank_slider, four_bar, six_bar, coupler_triangle, geared_slider, spatial_strut, rssr}) {
    auto m = build();
    auto st = std::make_unique<ReductionState>();
    auto each = [&](MODEL& model, int pos) { reduce_loads(model, pos, *st); };
    run_cycle(*m, each);
    const long before = g_allocations.load();
    run_cycle(*m, each);
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_TRUE(st->forces.determined);
  }
}

}  // namespace
}  // namespace arkn::test
