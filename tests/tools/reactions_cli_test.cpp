// arkn-batch reactions run as a program on a spatial mechanism: one CSV row
// per joint and position, the very numbers of the force analysis.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "../kinematics/mechanisms.h"
#include "../support/run_program.h"
#include "dynamics/reduced_loads.h"
#include "kinematics/cycle.h"
#include "model/byte_image.h"
#include "model/model_ops.h"

namespace arkn {
namespace {

// Saves a mechanism image, runs the batch program on it through the shell, and repeats the force
// analysis in this process. Both sides advance in step: a position handed over by run_cycle
// consumes the next five CSV lines, so a lost or extra row shows up as a shifted pos or joint.
// Values are compared exactly, so the CSV must carry enough digits to restore a double.
TEST(ReactionsCommand, PrintsTheSpatialReactionsOfEveryPosition) {
  const auto dir = testing::test_output_dir("reactions");
  auto m = test::rssr();
  for (int v = 1; v <= 3; ++v) {
    m->vectors[v].mass.m[0] = 1.0 + v;
    m->vectors[v].mass.dl[0] = 0.05;
    m->vectors[v].mass.j_axes[2] = 0.01;
  }
  complete_args(*m);
  const std::vector<std::uint8_t> image = to_image(*m);
  std::ofstream(dir / "rssr.dat", std::ios::binary)
      .write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  const testing::Outcome r = testing::run_shell(
      "'" ARKN_BINARY_DIR "/arkn-batch' reactions '" + (dir / "rssr.dat").string() + "'", dir / "out", dir / "err");
  ASSERT_EQ(r.code, 0) << r.err;
  std::istringstream csv(r.out);
  std::string line;
  std::getline(csv, line);
  EXPECT_EQ(line, "pos,contour,joint,rod,joint_force,angle_a,angle_b");
  ReductionState st;
  int rows = 0;
  bool spatial_b = false;
  run_cycle(*m, [&](MODEL& model, int pos) {
    reduce_loads(model, pos, st);
    const Dinam& d = model.dinam;
    for (int j = 0; j <= 4; ++j, ++rows) {
      // A failed ASSERT leaves only this callback, not the test; the rows it skips then also break
      // the count below.
      ASSERT_TRUE(std::getline(csv, line)) << pos;
      // Each strtol or strtod leaves this on the comma, so at + 1 starts the next column.
      char* at = nullptr;
      EXPECT_EQ(std::strtol(line.c_str(), &at, 10), pos);
      EXPECT_EQ(std::strtol(at + 1, &at, 10), 0);
      EXPECT_EQ(std::strtol(at + 1, &at, 10), j);
      for (const ReactionTable* t : {&d.reac_rod, &d.reac_joint, &d.reac_a, &d.reac_b})
        EXPECT_EQ(std::strtod(at + 1, &at), (*t)[0][j]) << line;
      // Distance to the nearest multiple of pi: 3.1416 gives about 0, while 0.3 stays 0.3 and
      // counts as out of plane.
      spatial_b |= std::abs(std::remainder(d.reac_b[0][j], 3.14159265358979323846)) > 1e-3;
    }
  });
  EXPECT_EQ(rows, 72 * 5);
  EXPECT_FALSE(std::getline(csv, line));
  EXPECT_TRUE(spatial_b);  // the forces leave the plane XY
}

}  // namespace
}  // namespace arkn
