// arkn-batch table run as a program: the CSV against the cycle run here, the
// options, and what goes to stderr.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "kinematics/cycle.h"
#include "mechanisms.h"
#include "model/access.h"
#include "model/cp866.h"
#include "model/model_file.h"
#include "../support/run_program.h"

namespace arkn::test {
namespace {

namespace fs = std::filesystem;

using testing::Outcome;

// Fixture that saves a model to disk and runs the built program on it through the shell, so the
// file format, option parsing and exit code are exercised along with the calculation. A test keeps
// the returned Outcome when it compares runs, because every run names the same out.csv and
// err.txt.
class TableCommand : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing::test_output_dir("table");
  }

  // Writes the model to a file of the test's directory.
  std::string save(const MODEL& m, const std::string& name) const {
    const std::string path = (dir_ / name).string();
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
    // returning a string cannot do.
    EXPECT_EQ(save_model(m, path, ""), 1);
    return path;
  }

  // Runs arkn-batch table on `file` with extra arguments.
  Outcome run(const std::string& file, const std::string& extra = "") const {
    // The file is quoted for the shell but `extra` is not, so "--units display" splits into two
    // arguments.
    const std::string cmd = "'" ARKN_BINARY_DIR "/arkn-batch' table '" + file + "' " + extra;
    return testing::run_shell(cmd, dir_ / "out.csv", dir_ / "err.txt");
  }

  fs::path dir_;
};

// Takes the first line as the header and turns the rest into numbers. A field that is not a number
// reads as 0, so this suits only the purely numeric columns printed without --flags.
std::vector<std::vector<double>> parse_csv(const std::string& text, std::string& header) {
  std::istringstream in(text);
  std::getline(in, header);
  std::vector<std::vector<double>> rows;
  for (std::string line; std::getline(in, line);) {
    std::vector<double> row;
    std::istringstream fields(line);
    for (std::string f; std::getline(fields, f, ',');) row.push_back(std::strtod(f.c_str(), nullptr));
    rows.push_back(row);
  }
  return rows;
}

TEST_F(TableCommand, PrintsEveryUsedVectorOfEveryPositionExactly) {
  auto m = six_bar();
  const Outcome o = run(save(*m, "six_bar.dat"));
  ASSERT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(o.err, "");
  std::string header;
  const auto rows = parse_csv(o.out, header);
  EXPECT_EQ(header, "pos,t,vec,L,A,B,V,Q,dB,W,E,ddB");
  std::size_t r = 0;
  // `r` runs on across positions, which fixes the row order: positions outside, the used vectors
  // in their model order inside.
  run_cycle(*m, [&](MODEL& s, int pos) {
    for (int i = 0; i < used_count(s); ++i, ++r) {
      ASSERT_LT(r, rows.size());
      const Vector& v = s.vectors[s.used_vec[i]];
      const std::vector<double> want = {double(pos), s.time_arg.value[pos], double(s.used_vec[i]),
                                        v.par[0], v.par[1], v.par[2], v.vel[0], v.vel[1], v.vel[2],
                                        v.acc[0], v.acc[1], v.acc[2]};
      EXPECT_EQ(rows[r], want) << "row " << r;  // %.17g reads back to the same double
    }
  });
  EXPECT_EQ(r, rows.size());
  // 72 positions of 7 vectors make 504 rows; the rocker, vector 3, lies in both contours but is
  // printed once per position.
  EXPECT_EQ(r, 72u * 7u);
  EXPECT_EQ(run(save(*m, "again.dat")).out, o.out);  // the same bytes on every run
}

TEST_F(TableCommand, OptionsOverrideDerivativesAndUnits) {
  auto m = crank_slider();
  m->units.u_len = 0;  // mm
  m->units.u_ang = 0;  // degree
  const std::string file = save(*m, "crank_slider.dat");
  std::string h;
  const auto internal = parse_csv(run(file).out, h);
  const auto display = parse_csv(run(file, "--units display").out, h);
  const auto numeric = parse_csv(run(file, "--deriv numeric").out, h);
  ASSERT_EQ(internal.size(), 216u);
  ASSERT_EQ(display.size(), 216u);
  ASSERT_EQ(numeric.size(), 216u);
  // Each position fills three rows, so index 1 is vector 2 at position 0, and index 100 = 33·3 + 1
  // is the same rod at position 33. Columns 3, 4 and 7 are L, A and Q.
  const int rod = 1;  // row of vector 2 at position 0
  EXPECT_DOUBLE_EQ(display[rod][3], internal[rod][3] * 1000);
  EXPECT_NEAR(display[100][4], internal[100][4] * 180 / std::numbers::pi, 1e-12);
  EXPECT_NE(internal[rod][7], 0);
  EXPECT_EQ(numeric[rod][7], 0);  // a contour function starts from rest
  EXPECT_NE(run(file, "--deriv sideways").code, 0);
}

TEST_F(TableCommand, ReportsOpenContoursAndUndefinedModulesOnStderr) {
  auto m = crank_slider();
  // The rod closes the contour only while 0.1·|sin θ| ≤ 0.05. At position 10 θ is about 50.7°,
  // giving 0.077, so the contour is open there; it is still reported with exit code 0.
  m->vectors[2].par[kParL] = 0.05;  // a rod shorter than the crank
  const Outcome open = run(save(*m, "short_rod.dat"));
  EXPECT_EQ(open.code, 0);
  EXPECT_NE(open.err.find("position 10: contour 0 open at vector 2 by "), std::string::npos) << open.err;
  EXPECT_EQ(open.err.find("position 0:"), std::string::npos);  // at the dead centre it reaches

  // Module 12 with L of the strut named twice: no closing can find it.
  auto s = spatial_strut();
  s->conturs[0].module = 12;
  s->conturs[0].unk_par = {kParL, kParL, kParB};
  const Outcome undefined = run(save(*s, "module12.dat"));
  EXPECT_EQ(undefined.code, 0);
  // The whole of stderr is compared, so the message must come once for the run, not once for each
  // of the 72 positions.
  EXPECT_EQ(undefined.err,
            " Контур   0 - Модуль не описан в пpогpамме   (функция задана дважды)\n");
}

TEST_F(TableCommand, FlagsColumnMarksTheDeadCentresAndStderrSaysSo) {
  auto m = slider_driven_crank();
  const std::string file = save(*m, "toggle.dat");
  const Outcome plain = run(file);
  const Outcome o = run(file, "--flags");
  ASSERT_EQ(o.code, 0) << o.err;
  std::istringstream in(o.out), plain_in(plain.out);
  std::string line, plain_line;
  std::getline(in, line);
  std::getline(plain_in, plain_line);
  EXPECT_EQ(line, plain_line + ",flags");
  int rows = 0;
  while (std::getline(in, line) && std::getline(plain_in, plain_line)) {
    // atoi stops at the first comma and so yields the pos column.
    const int pos = std::atoi(line.c_str());
    // All three rows of a dead centre carry the flag; the others end in a bare comma, an empty
    // last field.
    const std::string want = (pos == 0 || pos == 36 || pos == 71) ? ",singular" : ",";
    EXPECT_EQ(line, plain_line + want);  // the values as without the column
    ++rows;
  }
  // Shows that the loop above did not stop early on a shorter output.
  EXPECT_EQ(rows, 72 * 3);
  EXPECT_EQ(o.err,
            "position 0: contour 0 singular, rates held from the previous position\n"
            "position 36: contour 0 singular, rates held from the previous position\n"
            "position 71: contour 0 singular, rates held from the previous position\n");
  // The messages do not depend on --flags, which adds only the column.
  EXPECT_EQ(plain.err, o.err);
}

}  // namespace
}  // namespace arkn::test
