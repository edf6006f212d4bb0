/*
 * Exercises the filling and renumbering of position tables. Positions flagged as given carry the
 * user's values; complete() fills the entries between them, while resample() carries flags and
 * values over to a new position count, after which complete() has to run again to refill the gaps.
 * The later tests run the same steps through a whole MODEL, where the counts n_arg, n_force and
 * n_moment decide which tables are touched.
 */
#include "model/model_ops.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace arkn {
namespace {

// An Arg whose only given positions are those listed, with their values.
Arg given_at(std::vector<std::pair<int, double>> points) {
  Arg a;
  // Flags are cleared first so that just the listed positions count; the value -1 then marks
  // entries that a pass has not written.
  a.given.fill(0);
  a.value.fill(-1);
  for (auto [p, v] : points) {
    a.given[p] = 1;
    a.value[p] = v;
  }
  return a;
}

TEST(Complete, TwoEndsFillLinearly) {
  Arg a = given_at({{0, 0}, {71, 10}});
  complete(a, 72);
  for (int i = 0; i < 72; ++i) EXPECT_NEAR(a.value[i], 10.0 * i / 71, 1e-12) << i;
}

TEST(Complete, OneGivenPositionFillsEverything) {
  Arg a = given_at({{5, 3}});
  complete(a, 72);
  for (int i = 0; i < 72; ++i) EXPECT_EQ(a.value[i], 3) << i;
}

TEST(Complete, ConstantOutsideTheGivenPositions) {
  Arg a = given_at({{10, 1}, {20, 2}});
  complete(a, 72);
  for (int i = 0; i <= 10; ++i) EXPECT_EQ(a.value[i], 1) << i;
  // Five of the ten steps from 10 to 20 give 1 + 1 * 5 / 10 = 1.5.
  EXPECT_NEAR(a.value[15], 1.5, 1e-12);
  for (int i = 20; i < 72; ++i) EXPECT_EQ(a.value[i], 2) << i;
}

TEST(Complete, NothingGivenTakesPositionZeroAndEndIsRespected) {
  Arg a = given_at({});
  // No flag is set here, so the value at position 0 serves as the constant for the whole range.
  a.value[0] = 4;
  complete(a, 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a.value[i], 4) << i;
  EXPECT_EQ(a.value[10], -1);  // beyond the end: untouched
}

TEST(Complete, DefaultTimeTableHasAUniformStep) {
  auto m = std::make_unique<MODEL>();
  complete_args(*m);
  for (int i = 1; i < 72; ++i)
    EXPECT_NEAR(m->time_arg.value[i] - m->time_arg.value[i - 1], 10.0 / 71, 1e-12) << i;
}

// The given positions of the first n entries.
std::vector<int> given_positions(const Arg& a, int n) {
  std::vector<int> out;
  for (int i = 0; i < n; ++i)
    if (a.given[i]) out.push_back(i);
  return out;
}

TEST(Resample, ShrinkingKeepsBothEnds) {
  Arg a = given_at({{0, 0}, {71, 10}});
  resample(a, 10, 72);
  EXPECT_EQ(given_positions(a, 72), (std::vector<int>{0, 9}));
  EXPECT_EQ(a.value[0], 0);
  EXPECT_EQ(a.value[9], 10);
  complete(a, 10);
  EXPECT_NEAR(a.value[3], 10.0 / 3, 1e-12);
}

TEST(Resample, GrowingMovesInnerPositionsToTheSameFraction) {
  Arg a = given_at({{0, 0}, {5, 50}, {9, 90}});
  // The new count comes before the old one. The last position is mapped to the last: 9 * 72 / 10
  // would give 64, yet the value 90 must arrive at 71.
  resample(a, 72, 10);
  // 5 * 72 / 10 = 36.
  EXPECT_EQ(given_positions(a, 72), (std::vector<int>{0, 36, 71}));
  EXPECT_EQ(a.value[36], 50);
  EXPECT_EQ(a.value[71], 90);
}

TEST(Resample, LaterOldPositionWinsAPlace) {
  // 72 -> 36: old 20 and 21 both land on 10, old 30 and 31 on 15.
  Arg a = given_at({{0, 0}, {20, 2}, {31, 3}, {71, 7}});
  // Old 21 is not given, but it comes after 20 and so clears the flag at 10. Old 31 is given and
  // follows 30, so 15 stays flagged with the value 3.
  resample(a, 36, 72);
  EXPECT_EQ(given_positions(a, 72), (std::vector<int>{0, 15, 35}));
  EXPECT_EQ(a.value[15], 3);
}

TEST(Resample, SameCountChangesNoFlag) {
  Arg a = given_at({{0, 1}, {3, 2}, {4, 8}, {11, 5}});
  resample(a, 12, 12);
  EXPECT_EQ(given_positions(a, 72), (std::vector<int>{0, 3, 4, 11}));
  EXPECT_EQ(a.value[4], 8);
}

TEST(Resample, ResizePositionsMapsOnlyTheTablesInUse) {
  auto m = std::make_unique<MODEL>();
  m->n_arg = 2;
  m->dinam.n_force = 1;
  m->dinam.n_moment = 0;
  // The old count must be saved before n_pos changes, because resize_positions() takes the new
  // count from the model and the old one as an argument.
  const int old_n = m->n_pos;
  m->n_pos = 10;
  resize_positions(*m, old_n);
  std::vector<int> ends = {0, 9};
  EXPECT_EQ(given_positions(m->time_arg, 72), ends);
  EXPECT_EQ(m->time_arg.value[9], 10.0);
  EXPECT_EQ(given_positions(m->args[1], 72), ends);
  EXPECT_EQ(given_positions(m->dinam.forces[0], 72), ends);
  std::vector<int> untouched = {0, 71};
  EXPECT_EQ(given_positions(m->args[2], 72), untouched);
  EXPECT_EQ(given_positions(m->dinam.forces[1], 72), untouched);
  EXPECT_EQ(given_positions(m->dinam.moments[0], 72), untouched);
}

TEST(CompleteArgs, CompletesTheForcesInUse) {
  auto m = std::make_unique<MODEL>();
  m->dinam.forces[0].value[0] = 10;
  m->dinam.forces[0].value[71] = 20;
  // The default count is two forces, so index 2 lies past it and its inner values stay 0.
  m->dinam.forces[2].value[71] = 5;  // the third force is not in use
  complete_args(*m);
  EXPECT_NEAR(m->dinam.forces[0].value[35], 10 + 10.0 * 35 / 71, 1e-12);
  EXPECT_EQ(m->dinam.forces[2].value[35], 0);
}

// The kinematics' prologue leaves the loads as they are; the loads' own
// completes them, and only them.
TEST(CompleteArgs, KinematicsAndLoadsAreCompletedApart) {
  auto m = std::make_unique<MODEL>();
  m->dinam.forces[0].value[0] = 10;
  m->dinam.forces[0].value[71] = 20;
  m->args[0].value[71] = 7;
  complete_kinematics(*m);
  EXPECT_EQ(m->dinam.forces[0].value[35], 0);
  EXPECT_NEAR(m->args[0].value[35], 7.0 * 35 / 71, 1e-12);
  auto loads_only = std::make_unique<MODEL>();
  loads_only->dinam.forces[0] = m->dinam.forces[0];
  complete_loads(*m);
  complete_loads(*loads_only);
  EXPECT_NEAR(m->dinam.forces[0].value[35], 10 + 10.0 * 35 / 71, 1e-12);
  EXPECT_EQ(loads_only->args[0].value[35], 0);
}

}  // namespace
}  // namespace arkn
