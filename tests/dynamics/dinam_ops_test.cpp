/*
 * Checks how loads are filled in between given positions, how their marks move when the number of
 * positions changes, and how joint reactions print as box-drawn tables. The load tests run on a
 * fresh Dinam and lean on its default counts, two forces and one moment in use. The table tests
 * fill the reaction arrays by hand, print into a string and compare whole lines, so column widths
 * and rounding are pinned too. Reactions are indexed by contour number and joint, while the order
 * array decides which contours print and in what sequence.
 */
#include "dynamics/dinam_ops.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "model/cp866.h"
#include "model/model.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

constexpr double kPi = std::numbers::pi;

// The report text is CP866, so it is converted to UTF-8 before it can equal the literals below.
// The report opens with a line break, which makes element 0 an empty string and puts the first
// table's top border at index 1.
std::vector<std::string> lines_of(const StringReport& r) {
  std::vector<std::string> out;
  std::istringstream in(cp866_to_utf8(r.text));
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(FillLoads, CompletesTheLoadsInUseAndClampsBadCounts) {
  auto d = std::make_unique<Dinam>();
  d->forces[0].value[0] = 10;
  d->forces[0].value[71] = 20;
  d->moments[0].value[71] = 6;
  d->moments[1].value[71] = 6;  // the second moment is not in use
  fill_loads(*d, 72);
  // 71 / 2 is the integer 35, just short of halfway between the given ends: the force going from
  // 10 to 20 is about 14.93 there, and the moment going from 0 to 6 about 2.96.
  EXPECT_NEAR(d->forces[0].value[71 / 2], 10 + 10.0 * 35 / 71, 1e-12);
  EXPECT_NEAR(d->moments[0].value[71 / 2], 6.0 * 35 / 71, 1e-12);
  EXPECT_EQ(d->moments[1].value[35], 0);

  d->n_force = 500;  // from a bad file: the three forces there are
  d->n_moment = -3;
  d->forces[2].value[71] = 3;
  // This call reaches the third force, which the default count of two left out: rising from 0 to
  // 3, it is about 1.48 at position 35.
  fill_loads(*d, 72);
  EXPECT_NEAR(d->forces[2].value[35], 3.0 * 35 / 71, 1e-12);
}

TEST(ResampleLoads, MapsTheLoadsInUse) {
  auto d = std::make_unique<Dinam>();
  resample_loads(*d, 10, 72);
  // Going from 72 positions to 10, the mark of the last position moves from index 71 to index 9. A
  // load not in use keeps its mark at 71.
  EXPECT_EQ(d->forces[1].given[9], 1);
  EXPECT_EQ(d->forces[1].given[71], 0);
  EXPECT_EQ(d->moments[0].given[9], 1);
  EXPECT_EQ(d->forces[2].given[9], 0);  // not in use: untouched
  EXPECT_EQ(d->moments[2].given[71], 1);
}

// A model whose contour 2 (solved first and only) has two vectors.
struct ReactionsFixture {
  std::unique_ptr<MODEL> m = std::make_unique<MODEL>();
  ReactionsFixture() {
    m->n_contur = 1;
    m->contur_order[0] = 2;
    m->conturs[2].n_vec = 2;
    Dinam& d = m->dinam;
    // Two vectors make three joints, 0 to 2, so joint 1 is the last but one. Each value set here
    // sits in a different row, which shows a mixed-up index at once; the angle is stored in
    // radians and prints as 90 degrees.
    d.reac_rod[2][0] = 1.5;
    d.reac_rod[2][1] = 9;  // the last-but-one joint: printed as 0
    d.reac_joint[2][1] = 2.25;
    d.reac_a[2][2] = kPi / 2;
  }
  StringReport print() {
    StringReport out;
    print_reactions(m->dinam, m->space_mode, m->n_contur, m->contur_order, m->conturs, m->units,
                    out);
    return out;
  }
};

TEST(PrintReactions, PlanarTableOfOneContour) {
  ReactionsFixture f;
  const std::vector<std::string> expected = {
      "",
      "┌2   контур─┬──────────────┬──────────────┬────────────────┐",
      "│ N ШAPHИPA │ PEAK. CTEPЖ. │  PEAK. ШAP.  │ УГOЛ PEAK.ШAP. │",
      "├───────────┼──────────────┼──────────────┼────────────────┤",
      "│    0      │        1.500 │        0.000 │         0.000  │",
      "│    1      │        0.000 │        2.250 │         0.000  │",
      "│    2      │        0.000 │        0.000 │        90.000  │",
      "└───────────┴──────────────┴──────────────┴────────────────┘",
  };
  EXPECT_EQ(lines_of(f.print()), expected);
}

// A row whose reactions are all undetermined, one with some of them, and one
// with none (the last-but-one joint's link reaction is 0 whatever it holds).
TEST(PrintReactions, UndeterminedCellsBearTheMarkInEveryMixOfARow) {
  ReactionsFixture f;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Dinam& d = f.m->dinam;
  d.reac_rod[2][0] = d.reac_joint[2][0] = d.reac_a[2][0] = nan;
  d.reac_joint[2][1] = nan;
  // This mark must not show: the link reaction of the last-but-one joint prints as 0.000 even when
  // it holds NaN.
  d.reac_rod[2][1] = nan;
  const std::vector<std::string> rows = {
      "│    0      │    не опред. │    не опред. │     не опред.  │",
      "│    1      │        0.000 │    не опред. │         0.000  │",
      "│    2      │        0.000 │        0.000 │        90.000  │",
  };
  const std::vector<std::string> lines = lines_of(f.print());
  ASSERT_EQ(lines.size(), 8u);
  // Index 0 is the empty line and 1 to 3 are the heading, so the three joint rows are 4 to 6.
  EXPECT_EQ(std::vector<std::string>(lines.begin() + 4, lines.begin() + 7), rows);
}

TEST(PrintReactions, SpatialRowsHaveFiveColumnsAndTheEleventhJointIsZero) {
  ReactionsFixture f;
  f.m->space_mode = 1;
  f.m->contur_order[0] = 0;  // ten vectors
  f.m->dinam.reac_b[0][9] = kPi;
  auto lines = lines_of(f.print());
  // One empty line, three heading lines, eleven joints for ten vectors and the bottom border make
  // 16. Joint j is therefore at index 4 + j, which puts joint 9 at 13 and joint 10 at 14.
  ASSERT_EQ(lines.size(), 1u + 3 + 11 + 1);
  EXPECT_EQ(lines[1],
            "┌0   контур─┬──────────────┬──────────────┬───────────────────┬───────────────────┐");
  EXPECT_EQ(lines[2],
            "│ N ШAPHИPA │ PEAK. CTEPЖ. │  PEAK. ШAP.  │ УГOЛ \"A\" PEAK.ШAP.│ УГOЛ \"B\" PEAK.ШAP.│");
  EXPECT_EQ(lines[3],
            "├───────────┼──────────────┼──────────────┼───────────────────┼───────────────────┤");
  EXPECT_EQ(lines[13],
            "│    9      │        0.000 │        0.000 │         0.000  │         180.000   │");
  EXPECT_EQ(lines[14],
            "│   10      │        0.000 │        0.000 │         0.000  │           0.000   │");
  EXPECT_EQ(lines[15],
            "└───────────┴──────────────┴──────────────┴───────────────────┴───────────────────┘");
}

TEST(PrintReactions, NewModelPrintsZerosForEveryContour) {
  auto m = std::make_unique<MODEL>();
  StringReport out;
  print_reactions(m->dinam, 0, m->n_contur, m->contur_order, m->conturs, m->units, out);
  std::string text = cp866_to_utf8(out.text);
  int tables = 0, zeros = 0;
  for (std::size_t p = text.find("контур"); p != std::string::npos; p = text.find("контур", p + 1))
    ++tables;
  for (std::size_t p = text.find("0.000"); p != std::string::npos; p = text.find("0.000", p + 1))
    ++zeros;
  EXPECT_EQ(tables, 6);
  // Six contours of ten vectors give eleven rows each, with three numeric cells in a planar row:
  // 198 zeros.
  EXPECT_EQ(zeros, 6 * 11 * 3);
}

TEST(PrintReactions, BadCountsAndOrderEntriesAreSkipped) {
  ReactionsFixture f;
  f.m->n_contur = 40;                      // clamped to six
  f.m->contur_order = {9, -1, 2, 6, 2, 100};  // only the valid ones print
  f.m->conturs[2].n_vec = 30;              // clamped to ten
  auto lines = lines_of(f.print());
  // Only the two entries equal to 2 are valid, and a repeated contour prints again. Each table
  // takes 15 lines and the empty line comes once, so the total is 31.
  EXPECT_EQ(lines.size(), 1u + 2 * (3 + 11 + 1));
}

}  // namespace
}  // namespace arkn
