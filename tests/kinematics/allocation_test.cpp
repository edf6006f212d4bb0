// A calculation cycle allocates nothing: every working array is fixed, and the
// undefined-module message is formatted into a buffer of the calculation.
#include <gtest/gtest.h>

#include "../support/allocation_count.h"
#include "kinematics/cycle.h"
#include "kinematics/module_message.h"
#include "mechanisms.h"

namespace arkn::test {
namespace {

void ignore(void*, int, std::string_view) {}

TEST(Cycle, AllocatesNothing) {
  std::vector<std::unique_ptr<MODEL>> models;
  for (const auto* list : {&all_mechanisms(), &body_mechanisms(), &general_mechanisms()})
    for (const Mechanism& m : *list) models.push_back(m.build());
  // One with an undefined module, whose message goes to a sink.
  models.push_back(spatial_strut());
  models.back()->conturs[0].module = 12;
  set_module_message_sink(&ignore, nullptr);
  auto events = std::make_unique<CycleEvents>();
  for (int mode : {0, 1})
    for (auto& m : models) {
      m->deriv_mode = static_cast<std::int16_t>(mode);
      m->cur_pos = 40;
      const long before = g_allocations.load();
      run_cycle(*m);
      run_cycle(*m, *events, [](MODEL&, int) {});  // with the event table
      EXPECT_EQ(g_allocations.load() - before, 0);
    }
  set_module_message_sink(nullptr, nullptr);
}

}  // namespace
}  // namespace arkn::test
