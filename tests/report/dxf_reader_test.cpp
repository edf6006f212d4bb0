// The DXF files read back by a real DXF reader (ezdxf, run through
// tests/report/dxf_read.py); skipped when ezdxf is not installed.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "report/dxf_graphs.h"
#include "report/dxf_model.h"
#include "report/dxf_writer.h"
#include "kinematics/recompute_series.h"
#include "model/model_file.h"

namespace arkn {
namespace {

// A Python that imports ezdxf (the system one first: python3-ezdxf installs
// there), or an empty string.
std::string python_with_ezdxf() {
  for (const char* py : {"/usr/bin/python3", "python3"}) {
    // Both output streams are discarded and just the exit status counts. An interpreter that does
    // not exist also gives a nonzero status, so the loop moves on to the next candidate.
    std::string cmd = std::string(py) + " -c 'import ezdxf' >/dev/null 2>&1";
    if (std::system(cmd.c_str()) == 0) return py;
  }
  return "";
}

// The lines the reader printed for `path`, and its exit code.
std::vector<std::string> read_back(const std::string& py, const std::string& path, int& rc) {
  std::string cmd = py + " " + ARKN_SOURCE_DIR + "/tests/report/dxf_read.py " + path;
  std::vector<std::string> lines;
  // The pipe carries standard output alone. Error messages of the script go to the test's own
  // error stream and never mix with the compared lines.
  std::FILE* p = popen(cmd.c_str(), "r");
  if (!p) {
    rc = -1;
    return lines;
  }
  std::string out;
  char buf[4096];
  // The pipe is drained before pclose, so the script can finish writing however long its listing
  // is.
  for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) out.append(buf, n);
  // This is a wait status. It is 0 exactly when the script exited with 0, which is what the
  // callers test for.
  rc = pclose(p);
  std::istringstream in(out);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Looks for the interpreter anew before each test. A skip raised in SetUp also keeps the test body
// from running, so the bodies can rely on py being usable.
struct DxfReader : ::testing::Test {
  std::string py;
  void SetUp() override {
    py = python_with_ezdxf();
    if (py.empty())
      GTEST_SKIP() << "ezdxf is not installed (python3 -c 'import ezdxf' fails); "
                      "install python3-ezdxf to read the DXF files back";
  }
  std::string path(const char* name) { return std::string(ARKN_BINARY_DIR) + "/" + name; }
};

TEST_F(DxfReader, ModelDrawingIsAnR12FileOfOpen3dPolylines) {
  MODEL m;
  m.n_contur = 2;
  m.vectors[1].par = {0.3, 0, 0};
  m.vectors[2].par = {0.4, std::numbers::pi / 2, 0};
  m.conturs[0].n_vec = 2;
  m.conturs[1].n_vec = 1;
  // Vector 2 belongs to both contours. Contour 1 names no start vector and therefore draws it from
  // its own origin (0, 0, 0.25), not from the end of vector 1.
  m.conturs[1].vec[0] = 2;
  m.conturs[1].zo = 0.25;
  std::string f = path("dxf_reader_model.dxf");
  ASSERT_EQ(dxf_model(m, f.c_str()), kDxfWritten);
  int rc = 0;
  auto lines = read_back(py, f, rc);
  // Removed before the assertions, so a failed read leaves no file behind.
  std::remove(f.c_str());
  ASSERT_EQ(rc, 0);
  std::vector<std::string> want = {
      "VERSION AC1009",
      "POLYLINE layer='  0' color=3 3d open vertices=3 (0.000000 0.000000 0.000000) "
      "(0.300000 0.000000 0.000000) (0.300000 0.400000 0.000000)",
      "POLYLINE layer='  0' color=3 3d open vertices=2 (0.000000 0.000000 0.250000) "
      "(0.000000 0.400000 0.250000)",
      "AUDIT errors=0 fixes=0",
  };
  EXPECT_EQ(lines, want);
}

TEST_F(DxfReader, GraphsAreFramesAndCrossesAtTheirElevations) {
  MODEL m;
  m.n_pos = 2;
  m.zav.n_graf = 2;
  for (Graf& g : m.zav.graf) g.x_type = -1;  // L of vector 1 over the position
  CycleFn cycle = [](MODEL& mm, const PositionFn& each) {
    for (int k = 0; k < 2; ++k) {
      // The length has to be set before the callback, which reads the vectors as they are at that
      // moment.
      mm.vectors[1].par[0] = 5 + k;
      each(mm, k);
    }
  };
  std::string f = path("dxf_reader_graphs.dxf");
  ASSERT_EQ(dxf_graphs(m, 0, cycle, f.c_str()), kDxfWritten);
  int rc = 0;
  auto lines = read_back(py, f, rc);
  std::remove(f.c_str());
  ASSERT_EQ(rc, 0);
  // One version line, then for each of two graphs a frame and two strokes at each of two
  // positions, then the audit line: 1 + 2 * 5 + 1 = 12.
  ASSERT_EQ(lines.size(), 1u + 2 * (1 + 2 * 2) + 1);
  EXPECT_EQ(
      lines[1],
      "POLYLINE layer='  0' color=3 3d open vertices=4 (0.000000 5.000000 0.000000) "
      "(1.000000 5.000000 0.000000) (1.000000 6.000000 0.000000) (0.000000 6.000000 0.000000)");
  EXPECT_EQ(lines[5],
            "POLYLINE layer='  0' color=3 3d open vertices=2 (1.000000 4.000000 0.000000) "
            "(1.000000 8.000000 0.000000)");
  // Both series have the same settings, so the second frame differs from the first in its
  // elevation alone.
  EXPECT_EQ(
      lines[6],
      "POLYLINE layer='  0' color=3 3d open vertices=4 (0.000000 5.000000 100.000000) "
      "(1.000000 5.000000 100.000000) (1.000000 6.000000 100.000000) (0.000000 6.000000 100.000000)");
  EXPECT_EQ(lines.back(), "AUDIT errors=0 fixes=0");
}

// The drawing of every position and the graphs of a family other than the
// dependencies open as cleanly as the others.
TEST_F(DxfReader, AllPositionsAndFamilyGraphsReadWithoutAuditFindings) {
  MODEL m;
  ASSERT_EQ(load_model(m, path("examples/crank_slider.dat")), 1);
  // Copies the graph settings into the ZAV base part of sum_par, from which the sums family takes
  // its series. The members that sum_par adds to ZAV stay as loaded.
  static_cast<ZAV&>(m.sum_par) = m.zav;
  std::string all = path("dxf_reader_all.dxf"), sums = path("dxf_reader_sums.dxf");
  ASSERT_EQ(dxf_model_all_positions(m, all.c_str()), kDxfWritten);
  ASSERT_EQ(dxf_graphs(m, kFamilySums, sums.c_str()), kDxfWritten);
  int rc = 0;
  auto lines = read_back(py, all, rc);
  ASSERT_EQ(rc, 0);
  // The version and audit lines, plus one polyline for each contour at each position.
  ASSERT_EQ(static_cast<int>(lines.size()), 2 + m.n_pos * m.n_contur);
  EXPECT_EQ(lines[1].rfind("POLYLINE layer='POS00' color=3 3d open", 0), 0u) << lines[1];
  // Calling rfind with position 0 is a prefix test. The number has no leading zero here, unlike
  // POS00, so the match needs a last position of 10 or more.
  EXPECT_EQ(lines[lines.size() - 2].rfind("POLYLINE layer='POS" + std::to_string(m.n_pos - 1), 0),
            0u);
  EXPECT_EQ(lines.back(), "AUDIT errors=0 fixes=0");
  lines = read_back(py, sums, rc);
  ASSERT_EQ(rc, 0);
  EXPECT_EQ(lines.back(), "AUDIT errors=0 fixes=0");
  std::remove(all.c_str());
  std::remove(sums.c_str());
}

}  // namespace
}  // namespace arkn
