// arkn-batch graph run as a program: the CSV against the calculation table,
// the SVG and PNG pictures, and the arguments it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../support/run_program.h"
#include "platform/png_file.h"

namespace arkn {
namespace {

namespace fs = std::filesystem;
using testing::Outcome;

constexpr const char* kSixBar = ARKN_BINARY_DIR "/examples/six_bar.dat";

class GraphTool : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testing::test_output_dir("graph_tool"); }
  fs::path at(const std::string& name) const { return dir_ / name; }
  // Runs the program through the shell and hands back its exit code and output. Each argument is
  // put in single quotes, so blanks in a path are kept, but an argument must not itself contain a
  // single quote.
  Outcome run(const std::vector<std::string>& args) const {
    std::string cmd = "'" ARKN_BINARY_DIR "/arkn-batch'";
    for (const std::string& a : args) cmd += " '" + a + "'";
    return testing::run_shell(cmd, at("stdout"), at("stderr"));
  }
  fs::path dir_;
};

// The fields of a CSV line (no quoted commas in the rows of numbers).
std::vector<std::string> fields(const std::string& line) {
  std::vector<std::string> f;
  std::stringstream s(line);
  // An empty field between two commas is kept, but one after a last comma is not: "1,,2," gives
  // three fields.
  for (std::string x; std::getline(s, x, ',');) f.push_back(x);
  return f;
}

std::vector<std::string> lines(const std::string& text) {
  std::vector<std::string> out;
  std::stringstream s(text);
  // A final line break adds no empty line, so the line counts below are exact.
  for (std::string l; std::getline(s, l);) out.push_back(l);
  return out;
}

bool close_rel(double a, double b) {
  // The tolerance is relative above 1 and absolute below it: 2e-9 at 2000, but 1e-12 at 0.001. A
  // NaN on either side compares false and so fails.
  return std::fabs(a - b) <= 1e-12 * std::max({1.0, std::fabs(a), std::fabs(b)});
}

// The six-bar's two dependency series: crank angle against the rocker angle
// (A1, A3) and against the slider travel (A1, L6), as the table prints them.
TEST_F(GraphTool, CsvColumnsAreTheTableInDisplayUnits) {
  const Outcome g = run({"graph", kSixBar, "--family", "deps", "--csv"});
  ASSERT_EQ(g.code, 0) << g.err;
  const Outcome t = run({"table", kSixBar, "--units", "display"});
  ASSERT_EQ(t.code, 0) << t.err;
  // table: pos,t,vec,L,A,B,V,Q,dB,W,E,ddB
  std::map<std::pair<int, int>, std::vector<std::string>> table;
  for (const std::string& l : lines(t.out)) {
    const auto f = fields(l);
    // Keyed by position and vector. The header and any line without twelve fields are passed over
    // before std::stoi, which throws on text that is not a number.
    if (f.size() == 12 && f[0] != "pos") table[{std::stoi(f[0]), std::stoi(f[2])}] = f;
  }
  const auto rows = lines(g.out);
  ASSERT_EQ(rows.size(), 73u) << "a header and 72 positions";
  EXPECT_EQ(rows[0].substr(0, 4), "pos,");
  EXPECT_NE(rows[0].find("A1, "), std::string::npos) << rows[0];
  for (std::size_t k = 1; k < rows.size(); ++k) {
    const auto f = fields(rows[k]);
    ASSERT_EQ(f.size(), 5u) << rows[k];
    const int pos = std::stoi(f[0]);
    EXPECT_EQ(pos, static_cast<int>(k - 1));
    const double a1 = std::stod(table[{pos, 1}][4]);
    // Column 4 of the table is A and column 3 is L. The crank angle comes twice because the CSV
    // gives each series its own X and Y column. The table must list vectors 1, 3 and 6 at every
    // position.
    const double want[4] = {a1, std::stod(table[{pos, 3}][4]), a1, std::stod(table[{pos, 6}][3])};
    // Field 0 is the position, so value c stands in field c + 1.
    for (int c = 0; c < 4; ++c)
      EXPECT_TRUE(close_rel(std::stod(f[static_cast<std::size_t>(c + 1)]), want[c]))
          << "position " << pos << " column " << c + 1 << ": " << f[static_cast<std::size_t>(c + 1)]
          << " against " << want[c];
  }
}

TEST_F(GraphTool, PicturesOfEveryFamily) {
  // Every family writes to the same two files, so the exit code is asserted before a picture is
  // read; otherwise the previous family's picture could be taken for this one's.
  for (const char* family : {"deps", "sums", "angles", "reduced", "indicators"}) {
    const Outcome s =
        run({"graph", kSixBar, "--family", family, "-o", at("g.svg"), "--size", "300x200"});
    ASSERT_EQ(s.code, 0) << family << ": " << s.err;
    const std::string svg = testing::file_bytes(at("g.svg"));
    // Searching backwards from offset 0 can match only at the very start, so nothing may precede
    // the tag.
    EXPECT_EQ(svg.rfind("<svg", 0), 0u) << family;
    EXPECT_NE(svg.find("width=\"300\" height=\"200\""), std::string::npos) << family;
    EXPECT_NE(svg.find("</svg>"), std::string::npos) << family;
    const Outcome p =
        run({"graph", kSixBar, "--family", family, "-o", at("g.png"), "--size", "300x200"});
    ASSERT_EQ(p.code, 0) << family << ": " << p.err;
    RgbImage img;
    std::string error;
    // Decoding the PNG checks its contents as well as its size.
    ASSERT_TRUE(read_png(at("g.png").string(), img, error)) << error;
    EXPECT_EQ(img.width, 300);
    EXPECT_EQ(img.height, 200);
  }
  // The six-bar's dependencies: a curve per series, its axes named with units.
  run({"graph", kSixBar, "--family", "deps", "-o", at("deps.svg")});
  const std::string svg = testing::file_bytes(at("deps.svg"));
  std::size_t n = 0;
  // Counts opening tags; the search resumes one character past each find, or it would find the
  // same one forever.
  for (std::size_t p = svg.find("<polyline"); p != std::string::npos;
       p = svg.find("<polyline", p + 1))
    ++n;
  EXPECT_EQ(n, 2u);
  EXPECT_NE(svg.find("L6, м"), std::string::npos);
}

TEST_F(GraphTool, RefusesBadArgumentsAndWritesNothing) {
  // In turn: a family graph does not know, a picture too small, a size without a height, a PNG
  // larger than is accepted, an unknown file ending, and a model that does not exist. All but the
  // last name a readable model, so the refusal comes from the argument at fault.
  const std::vector<std::vector<std::string>> cases = {
      {"graph", kSixBar, "--family", "plans", "-o", at("x.svg")},
      {"graph", kSixBar, "--family", "deps", "-o", at("x.svg"), "--size", "10x10"},
      {"graph", kSixBar, "--family", "deps", "-o", at("x.svg"), "--size", "300"},
      {"graph", kSixBar, "--family", "deps", "-o", at("x.png"), "--size", "800x600"},
      {"graph", kSixBar, "--family", "deps", "-o", at("x.txt")},
      {"graph", at("missing.dat"), "--family", "deps", "-o", at("x.svg")},
  };
  for (const auto& args : cases) {
    const Outcome r = run(args);
    // Element 3 is the family in every case; with the output path it identifies the failing one.
    EXPECT_EQ(r.code, 2) << args[3] << " " << args.back();
    EXPECT_FALSE(r.err.empty());
    // Checked after each case for all three names, which no other test here writes, so a file left
    // by a refused run shows at once.
    EXPECT_FALSE(fs::exists(at("x.svg")) || fs::exists(at("x.png")) || fs::exists(at("x.txt")));
  }
}

}  // namespace
}  // namespace arkn
