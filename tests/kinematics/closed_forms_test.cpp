// The closed forms the kinematics benchmarks measure the cycle against give
// the cycle's own numbers, so the ratio the benchmarks print compares like
// with like.
#include "closed_forms.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "model/model_file.h"

namespace arkn::test {
namespace {

std::unique_ptr<MODEL> example(const char* name) {
  auto m = std::make_unique<MODEL>();
  const std::string path = std::string(ARKN_BINARY_DIR) + "/examples/" + name + ".dat";
  if (load_model(*m, path) != 1) return nullptr;
  m->deriv_mode = 1;
  return m;
}

template <class Mechanism>
void expect_same_as_cycle(const char* name) {
  auto m = example(name);
  ASSERT_TRUE(m) << name;
  Mechanism k;
  ASSERT_TRUE(limit::read(*m, k)) << name;
  auto out = std::make_unique<limit::Positions>();
  limit::solve(k, *out);
  EXPECT_LE(limit::max_difference(*m, *out), 1e-12) << name;
}

TEST(ClosedForms, GiveTheCyclesNumbers) {
  expect_same_as_cycle<limit::CrankSlider>("crank_slider");
  expect_same_as_cycle<limit::FourBar>("four_bar");
}

TEST(ClosedForms, RefuseOtherMechanisms) {
  auto six = example("six_bar");
  auto slider = example("crank_slider");
  ASSERT_TRUE(six && slider);
  limit::CrankSlider cs;
  limit::FourBar fb;
  EXPECT_FALSE(limit::read(*six, cs));
  EXPECT_FALSE(limit::read(*six, fb));
  EXPECT_FALSE(limit::read(*slider, fb));
  slider->args[0].given[30] = 1;  // the crank no longer turns evenly
  EXPECT_FALSE(limit::read(*slider, cs));
}

}  // namespace
}  // namespace arkn::test
