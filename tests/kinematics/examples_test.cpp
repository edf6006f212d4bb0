// The bundled example models, as the build makes them from examples/*.json,
// are the mechanisms the kinematics tests check: the same cycle, bit for bit.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "kinematics/cycle.h"
#include "mechanisms.h"
#include "model/model_file.h"

namespace arkn::test {
namespace {

class Example : public ::testing::TestWithParam<Mechanism> {};

TEST_P(Example, BuildsTheSameModelAsItsFixture) {
  const std::string path = std::string(ARKN_BINARY_DIR) + "/examples/" + GetParam().name + ".dat";
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  auto file = std::make_unique<MODEL>();
  ASSERT_EQ(load_model(*file, path), 1);
  auto fixture = GetParam().build();
  std::vector<Vector> a, b;
  run_cycle(*file, [&](MODEL& m, int) { a.insert(a.end(), m.vectors.begin(), m.vectors.end()); });
  run_cycle(*fixture, [&](MODEL& m, int) { b.insert(b.end(), m.vectors.begin(), m.vectors.end()); });
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].par, b[i].par) << "record " << i % 51 << " position " << i / 51;
    EXPECT_EQ(a[i].vel, b[i].vel) << "record " << i % 51 << " position " << i / 51;
    EXPECT_EQ(a[i].acc, b[i].acc) << "record " << i % 51 << " position " << i / 51;
  }
}

INSTANTIATE_TEST_SUITE_P(Examples, Example, ::testing::ValuesIn(all_mechanisms()),
                         [](const auto& p) { return p.param.name; });

}  // namespace
}  // namespace arkn::test
