// The DXF drawing of the model: group structure, geometry, the file.
#include "report/dxf_model.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <numbers>
#include <sstream>

#include "../plans/plan_models.h"
#include "dxf_groups.h"
#include "report/dxf_writer.h"

namespace arkn {
namespace {

using test::polylines;
using test::two_contours;
using test::Vertex;

constexpr double kPi = std::numbers::pi;

// The tolerance is absolute and fits coordinates that come back from "%f" text, where rounding to
// six decimals can shift a value by up to 5e-7. Planar cases leave z out and so check that it is
// 0.
void expect_vertex(const Vertex& v, double x, double y, double z = 0) {
  EXPECT_NEAR(v.x, x, 1e-6);
  EXPECT_NEAR(v.y, y, 1e-6);
  EXPECT_NEAR(v.z, z, 1e-6);
}

TEST(DxfModel, OnePolylinePerContourWithOneVertexMoreThanVectors) {
  auto m = two_contours();
  auto p = polylines(dxf_model_text(*m));
  ASSERT_EQ(p.size(), 2u);
  ASSERT_EQ(p[0].vertices.size(), 4u);
  ASSERT_EQ(p[1].vertices.size(), 3u);
  expect_vertex(p[0].head, 0.1, 0);
  expect_vertex(p[0].vertices[0], 0.1, 0);  // the first vertex repeats the start
  expect_vertex(p[0].vertices[1], 0.4, 0);
  expect_vertex(p[0].vertices[2], 0.4, 0.4);
  expect_vertex(p[0].vertices[3], 0.1, 0);
  // Contour 1 starts at the end of vector 2; vector 4 is drawn 0.1 longer.
  expect_vertex(p[1].head, 0.5, 0.4);
  expect_vertex(p[1].vertices[1], 0.5, 0.7);
  expect_vertex(p[1].vertices[2], 0.0, 0.7);
}

TEST(DxfModel, ExactTextOfASingleVector) {
  // The vec list of contour 0 is left as MODEL initialises it. The expected end (2, -0.5) relies
  // on its first entry naming vector 1.
  MODEL m;
  m.n_contur = 1;
  m.conturs[0].n_vec = 1;
  m.conturs[0].yo = -0.5;
  m.vectors[1].par = {2, 0, 0};
  const std::string want =
      "  0\nSECTION\n  2\nENTITIES\n"
      "  0\nPOLYLINE\n  8\n  0\n 62\n     3\n 66\n     1\n"
      " 10\n0.000000\n 20\n-0.500000\n 30\n0.000000\n 70\n     8\n"
      "  0\nVERTEX\n  8\n0\n 62\n     3\n 10\n0.000000\n 20\n-0.500000\n 30\n0.000000\n 70\n    32\n"
      "  0\nVERTEX\n  8\n0\n 62\n     3\n 10\n2.000000\n 20\n-0.500000\n 30\n0.000000\n 70\n    32\n"
      "  0\nSEQEND\n"
      "  0\nENDSEC\n  0\nEOF\n";
  // Comparing the raw text also pins the line ends and the padding, such as layer "  0" on the
  // polyline but "0" on its vertices.
  EXPECT_EQ(dxf_model_text(m), want);
}

TEST(DxfModel, SpatialVectorsTurnInTheBasePlane) {
  MODEL m;
  m.space_mode = 1;
  m.n_contur = 1;
  m.conturs[0].n_vec = 2;
  m.conturs[0].zo = 1;
  // The three values are the open flag, the vector to correct and the length to add.
  m.conturs[0].close = {1, 1, 1};  // open after vector 1: lengthened from 2 to 3
  m.vectors[1].par = {2, kPi / 6, kPi / 2};
  m.vectors[2].par = {1, 0, 0};
  auto p = polylines(dxf_model_text(m));
  ASSERT_EQ(p.size(), 1u);
  ASSERT_EQ(p[0].vertices.size(), 3u);
  // With length 3 the vector rises 3 sin(pi/6) = 1.5 along y. The remaining 3 cos(pi/6) = 2.598
  // falls wholly on z because the third parameter is a quarter turn, so z = 1 + 2.598 and x stays
  // 0.
  expect_vertex(p[0].vertices[1], 0, 1.5, 1 + 3 * std::cos(kPi / 6));
  expect_vertex(p[0].vertices[2], 1, 1.5, 1 + 3 * std::cos(kPi / 6));
}

TEST(DxfModel, ContoursFollowTheSolvingOrderAndSkipAbsentEntries) {
  auto m = two_contours();
  // Four entries of the order are read: 1, 9, -2 and 0. Contour 1 is therefore drawn first and
  // contour 0 second.
  m->n_contur = 4;
  m->contur_order = {1, 9, -2, 0, 0, 0};  // 9 and -2 name no contour
  m->conturs[0].vec[1] = 0;               // the work vector is no user vector
  auto p = polylines(dxf_model_text(*m));
  ASSERT_EQ(p.size(), 2u);
  expect_vertex(p[0].head, 0.1, 0);  // vector 2 not yet laid out: from the origin
  // Contour 0 keeps two of its three vectors, which gives three vertices.
  EXPECT_EQ(p[1].vertices.size(), 3u);
}

TEST(DxfModel, WritesTheFileAndReportsOneThatCannotBeCreated) {
  auto m = two_contours();
  std::string path = std::string(ARKN_BINARY_DIR) + "/dxf_model_test.dxf";
  ASSERT_EQ(dxf_model(*m, path.c_str()), kDxfWritten);
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  // The file must equal the text function's result, so what the tests above establish for the text
  // holds for the file too.
  EXPECT_EQ(s.str(), dxf_model_text(*m));
  std::remove(path.c_str());
  EXPECT_EQ(dxf_model(*m, "/nonexistent-dir/ark_dxf.dxf"), kDxfNotCreated);
}

TEST(DxfModel, OverTheCycleTheLastPositionIsDrawnAndTheCurrentOneRestored) {
  auto m = two_contours();
  m->n_pos = 5;
  // Position 2 differs from the last one, 4, so a cycle that left its own position behind would be
  // noticed.
  m->cur_pos = 2;
  std::string path = std::string(ARKN_BINARY_DIR) + "/dxf_model_cycle_test.dxf";
  ASSERT_EQ(dxf_model_cycle(*m, path.c_str()), kDxfWritten);
  EXPECT_EQ(m->cur_pos, 2);
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  EXPECT_EQ(s.str(), dxf_model_text(*m));  // every position of this model is alike
  std::remove(path.c_str());
  EXPECT_EQ(dxf_model_cycle(*m, "/nonexistent-dir/ark_dxf.dxf"), kDxfNotCreated);
}

}  // namespace
}  // namespace arkn
