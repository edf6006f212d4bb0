// A cycle of the force analysis allocates nothing once its storage stands: the
// system of the first cycle serves every position of the next.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "../kinematics/mechanisms.h"
#include "dynamics/reduced_loads.h"
#include "kinematics/cycle.h"

namespace {

std::atomic<long> g_allocations{0};

}  // namespace

// Every allocation of this test program is counted.
void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace arkn::test {
namespace {

TEST(ForceAnalysis, ASecondCycleAllocatesNothing) {
  for (auto build : {crank_slider, four_bar, six_bar, coupler_triangle}) {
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
