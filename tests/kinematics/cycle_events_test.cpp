// The event table of a cycle: open contours, singular derivative systems and
// changes of assembly branch, entered at exactly the positions where they
// happen, without changing a single value of the cycle.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>
#include <vector>

#include "kinematics/cycle.h"
#include "kinematics/cycle_events.h"
#include "mechanisms.h"
#include "model/access.h"

namespace arkn::test {
namespace {

// The positions whose flags are not 0, with their flags.
std::vector<std::pair<int, int>> flagged(const MODEL& m, const CycleEvents& ev) {
  std::vector<std::pair<int, int>> out;
  for (int pos = 0; pos < pos_count(m); ++pos)
    if (ev.flags_at(pos) != 0) out.emplace_back(pos, ev.flags_at(pos));
  return out;
}

using Flags = std::vector<std::pair<int, int>>;

// Runs the cycle with the event table and checks every position's vectors
// against a cycle without it, byte for byte.
CycleEvents events_of(const MODEL& model) {
  auto with = std::make_unique<MODEL>(model);
  auto without = std::make_unique<MODEL>(model);
  std::vector<Vector> plain;
  run_cycle(*without, [&](MODEL& m, int) {
    plain.insert(plain.end(), m.vectors.begin(), m.vectors.end());
  });
  CycleEvents ev;
  std::size_t i = 0;
  run_cycle(*with, ev, [&](MODEL& m, int pos) {
    for (const Vector& v : m.vectors) {
      EXPECT_EQ(std::memcmp(v.par.data(), plain[i].par.data(), sizeof v.par), 0) << "pos " << pos;
      EXPECT_EQ(std::memcmp(v.vel.data(), plain[i].vel.data(), sizeof v.vel), 0) << "pos " << pos;
      EXPECT_EQ(std::memcmp(v.acc.data(), plain[i].acc.data(), sizeof v.acc), 0) << "pos " << pos;
      ++i;
    }
  });
  return ev;
}

TEST(CycleEvents, SoundMechanismsMeetNothing) {
  for (const auto* list : {&all_mechanisms(), &body_mechanisms(), &general_mechanisms()})
    for (const Mechanism& mech : *list)
      for (int mode : {0, 1}) {
        auto m = mech.build();
        m->deriv_mode = static_cast<std::int16_t>(mode);
        const CycleEvents ev = events_of(*m);
        EXPECT_EQ(flagged(*m, ev), Flags{}) << mech.name << " mode " << mode;
        EXPECT_EQ(first_event(ev).pos, -1);
      }
}

TEST(CycleEvents, DeadCentresOfASliderDrivenCrankAreMarkedExactly) {
  auto m = slider_driven_crank();
  const CycleEvents ev = events_of(*m);
  EXPECT_EQ(flagged(*m, ev),
            (Flags{{0, kEventSingular}, {36, kEventSingular}, {71, kEventSingular}}));
  const FirstEvent first = first_event(ev);
  EXPECT_EQ(first.pos, 0);
  EXPECT_EQ(first.contur, 0);
  EXPECT_EQ(first.flag, kEventSingular);
}

TEST(CycleEvents, FixedVariantThroughAChangePointChangesBranchAfterIt) {
  auto m = parallelogram_four_bar();
  const CycleEvents ev = events_of(*m);
  // θ = 2πk/71 passes π between positions 35 and 36.
  const Flags got = flagged(*m, ev);
  Flags branches;
  for (auto [pos, f] : got)
    if (f & kEventBranch) branches.emplace_back(pos, f);
  EXPECT_EQ(branches, (Flags{{36, kEventBranch}}));
  // The collinear positions at 0 and 2π are dead centres.
  EXPECT_EQ(got.front(), (std::pair<int, int>{0, kEventSingular}));
  EXPECT_EQ(got.back(), (std::pair<int, int>{71, kEventSingular}));
  EXPECT_EQ(got.size(), 3u);
}

TEST(CycleEvents, FixedVariantThroughTheChangePointsOfAnIsoscelesSliderChangesBranch) {
  // Crank and rod of 0.1 m: the rod stands square to the guide at crank angles
  // π/2 and 3π/2, between positions 17 and 18 and between 53 and 54, where
  // the two assemblies of module 3 meet.
  auto m = crank_slider();
  m->vectors[2].par[kParL] = 0.1;
  m->vectors[3].par[kParL] = 0.2;
  EXPECT_EQ(flagged(*m, events_of(*m)), (Flags{{18, kEventBranch}, {54, kEventBranch}}));
}

TEST(CycleEvents, ALengthAnArgumentDrivesIsNotTakenAsFixed) {
  // A slider whose rod of 0.1 m stands square to the guide only where an
  // argument has stretched the crank to 0.1·|sin θ| m; at position 0 the crank
  // has no length, and the two assemblies could never meet if it kept it.
  auto m = crank_slider();
  m->vectors[2].par[kParL] = 0.1;
  m->vectors[3].par[kParL] = 0.2;
  m->n_arg = 2;
  Arg& a = m->args[1];
  a.vec = 1;
  a.par = kParL;
  for (int k = 0; k < 72; ++k) {
    a.value[k] = 0.1 * std::abs(std::sin(2 * std::numbers::pi * k / 71));
    a.given[k] = 1;
  }
  EXPECT_EQ(flagged(*m, events_of(*m)), (Flags{{18, kEventBranch}, {54, kEventBranch}}));
}

TEST(CycleEvents, ALengthAContourSolvesIsNotTakenAsFixed) {
  // The isosceles slider once more, its crank replaced by the upright side of
  // a triangle that contour 0 closes on a crank of 0.1 m: that side is
  // 0.1·|sin θ| m long, stored as 0.05 m before the cycle.
  auto m = crank_slider();
  m->n_contur = 2;
  m->vectors[2].par[kParL] = 0.1;
  m->vectors[3].par[kParL] = 0.2;
  m->vectors[8].par = {0.05, std::numbers::pi / 2, 0};  // upright, length sought
  m->vectors[9].par = {0.1, std::numbers::pi, 0};       // back along the guide, length sought
  // Contour k: three vectors, module `module`, unknowns (vec[i], par[i]).
  using Three = std::array<std::int16_t, 3>;
  auto set = [&](int k, Three list, Three vec, Three par, std::int16_t module) {
    CONTUR& c = m->conturs[k];
    c.n_vec = 3;
    for (int i = 0; i < 3; ++i) c.vec[i] = list[i];
    c.unk_vec = vec;
    c.unk_par = par;
    c.module = module;
    c.variant[0] = 1;
  };
  set(0, {1, 8, 9}, {8, 9, 8}, {kParL, kParL, kNoPar}, 2);
  set(1, {8, 2, 3}, {3, 2, 3}, {kParL, kParA, kNoPar}, 3);
  EXPECT_EQ(flagged(*m, events_of(*m)), (Flags{{18, kEventBranch}, {54, kEventBranch}}));
}

TEST(CycleEvents, VariantChangeIsABranchChange) {
  auto m = four_bar();
  m->conturs[0].variant[0] = 3;
  m->conturs[0].change_pos[0] = 10;
  EXPECT_EQ(flagged(*m, events_of(*m)), (Flags{{10, kEventBranch}}));
}

TEST(CycleEvents, OpenPositionsCarryTheClosingError) {
  // Crank 0.3 m in a four-bar of 0.35 / 0.3 / 0.4 m cannot turn fully round.
  auto m = four_bar();
  m->vectors[1].par[kParL] = 0.3;
  std::vector<Close_Contur> closes;
  CycleEvents ev;
  run_cycle(*m, ev, [&](MODEL& s, int) { closes.push_back(s.conturs[0].close); });
  int open = 0;
  for (int pos = 0; pos < 72; ++pos) {
    const ContourEvent& e = ev.at[pos][0];
    EXPECT_EQ((e.flags & kEventOpen) != 0, closes[pos].open == 1) << pos;
    if (closes[pos].open != 1) continue;
    ++open;
    EXPECT_EQ(e.vec, closes[pos].vec);
    EXPECT_EQ(e.delta, closes[pos].delta);
  }
  EXPECT_GT(open, 0);
  const FirstEvent first = first_event(ev);
  EXPECT_EQ(first.flag, kEventOpen);
  EXPECT_EQ(ev.at[first.pos][0].flags & kEventOpen, kEventOpen);
}

TEST(CycleEvents, FlagTexts) {
  EXPECT_STREQ(event_flags_text(0), "");
  EXPECT_STREQ(event_flags_text(kEventOpen), "open");
  EXPECT_STREQ(event_flags_text(kEventSingular), "singular");
  EXPECT_STREQ(event_flags_text(kEventBranch), "branch");
  EXPECT_STREQ(event_flags_text(kEventOpen | kEventSingular), "open+singular");
}

}  // namespace
}  // namespace arkn::test
