// The report tables of the dependencies, sums and angles, line by line.
#include "graphs/graph_tables.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "fixture.h"
#include "graphs/sums.h"
#include "model/cp866.h"

namespace arkn {
namespace {

using test::kPi;
using test::series;
using test::set_par;

// The report text in UTF-8, split at its line breaks.
std::vector<std::string> lines(const StringReport& r) {
  // Reading with getline drops the breaks and adds no empty element after a closing one, while a
  // report that starts with a break gives "" as its first element.
  std::vector<std::string> out;
  std::istringstream in(r.text);
  for (std::string l; std::getline(in, l);) out.push_back(cp866_to_utf8(l));
  return out;
}

// Repeats a whole string because "─" takes several bytes in UTF-8, so the std::string fill
// constructor, which repeats one char, cannot build the rules. A count of 0 or less gives an empty
// string.
std::string rep(const std::string& s, int n) {
  std::string r;
  for (int i = 0; i < n; ++i) r += s;
  return r;
}

// Each test gets a fresh table: vector 1 is 0.25 long at angle 0, vector 2 is 0.5 long at 90°, and
// vector 3 has only a velocity, so its length stays zero.
struct Tables : ::testing::Test {
  VectorTable t{};
  ED_IZM u;  // metres, degrees, m/s

  void SetUp() override {
    set_par(t, 1, 0.25, 0);
    set_par(t, 2, 0.5, kPi / 2);
    t[3].vel[0] = 1.5;
  }
};

// Two calls append to one report. Position 0 writes the heading before its row, and position 1,
// the last of 2, closes the box after its row. The values are read from the table at each call, so
// only the second row shows the new length 0.3.
TEST_F(Tables, Dependencies) {
  ZAV z;
  z.n_graf = 2;
  z.graf[0] = series(-1, 1, 0, 0, 1, 0);  // N - L1
  z.graf[1] = series(0, 2, 1, 1, 3, 0);   // A2 - V3
  StringReport r;
  print_dependencies(z, 0, 0, 2, u, t, r);
  set_par(t, 1, 0.3, 0);
  print_dependencies(z, 0, 1, 2, u, t, r);
  std::vector<std::string> want = {
      "",
      " ЗАВИСИМОСТИ ПАРАМЕТРОВ ВЕКТОРОВ",
      "┌────" + rep("─", 60) + "┐",
      "│Nпол           N pol -  L1                    A2   -  V3        │",
      "├────" + rep("─", 60) + "┤",
      "│   0              0           0.25             90            1.5 │",
      "│   1              1            0.3             90            1.5 │",
      "└────" + rep("─", 60) + "┘",
  };
  EXPECT_EQ(lines(r), want);
}

// With a count of 1, position 0 is both first and last, so a single call writes the heading, the
// row and the footer. Vector 4 was never set, hence the 0.
TEST_F(Tables, DependenciesOfASpatialModelAndTheFooterOfOnePosition) {
  ZAV z;
  z.graf[0] = series(2, 4, 2, -1, 1, 0);  // Eb4 - N
  StringReport r;
  print_dependencies(z, 1, 0, 1, u, t, r);
  std::vector<std::string> want = {
      "",
      " ЗАВИСИМОСТИ ПАРАМЕТРОВ ВЕКТОРОВ",
      "┌────" + rep("─", 30) + "┐",
      "│Nпол            E4   - N pol      │",
      "├────" + rep("─", 30) + "┤",
      "│   0              0              0 │",
      "└────" + rep("─", 30) + "┘",
  };
  EXPECT_EQ(lines(r), want);
}

// Row 0 shows 0.25 / 0.5 = 0.5. The second series has no operation and shows its second quantity
// alone, A2 = 90.
TEST_F(Tables, Sums) {
  Sum_Par s;
  s.n_graf = 2;
  s.graf[0] = series(0, 1, 0, 0, 2, 0);  // L1 / L2
  s.graf[0].op = kSumDiv;
  s.graf[1] = series(1, 3, 0, 0, 2, 1);  // V3, A2, no operation
  StringReport r;
  print_sums(s, 0, 0, 2, u, t, r);
  // The angle is passed again because set_par writes it together with the length, and the second
  // column must stay at 90.
  set_par(t, 2, 0, kPi / 2);  // L2 = 0: the quotient shows the divisor
  print_sums(s, 0, 1, 2, u, t, r);
  std::vector<std::string> want = {
      "",
      " СЛОЖЕНИЕ ПАРЕМЕТРОВ ВЕКТОРОВ",
      "┌────" + rep("─", 30) + "┐",
      "│Nпол   L 1 /L  2      V 3  A  2   │",
      "├────" + rep("─", 30) + "┤",
      "│  0            0.5             90 │",
      "│  1              0             90 │",
      "└────" + rep("─", 30) + "┘",
  };
  EXPECT_EQ(lines(r), want);
}

// No collecting call comes first: the printing works out the angles from the table itself.
TEST_F(Tables, Angles) {
  Angle a;
  a.n_graf = 2;
  a.graf[0].x_vec = 1, a.graf[0].y_vec = 2;  // perpendicular: 90°
  a.graf[1].x_vec = 1, a.graf[1].y_vec = 3;  // vector 3 has no length: 0
  StringReport r;
  print_angles(a, 0, 0, 1, u, t, r);
  std::vector<std::string> want = {
      "",
      " РАЗНОСТЬ УГЛОВ ВЕКТОРОВ",
      "┌────" + rep("─", 24) + "┐",
      "│Nпол 1 - 2,гpад  1 - 3,гpад │",
      "├────" + rep("─", 24) + "┤",
      "│  0         90           0  │",
      "└────" + rep("─", 24) + "┘",
  };
  EXPECT_EQ(lines(r), want);
}

// Position 5 of 72 is neither first nor last, so no heading or footer appears. The row brings its
// own leading line break, which is the empty first element.
TEST_F(Tables, MiddlePositionsWriteOnlyTheirRow) {
  Angle a;
  a.graf[0].x_vec = 1, a.graf[0].y_vec = 2;
  StringReport r;
  print_angles(a, 0, 5, 72, u, t, r);
  EXPECT_EQ(lines(r), (std::vector<std::string>{"", "│  5         90  │"}));
}

}  // namespace
}  // namespace arkn
