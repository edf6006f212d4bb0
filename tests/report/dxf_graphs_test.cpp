// The DXF drawing of the dependency graphs, over a stand-in cycle that sets
// the vectors of every position by hand.
#include "report/dxf_graphs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "../plans/plan_models.h"
#include "dxf_groups.h"
#include "report/dxf_writer.h"

namespace arkn {
namespace {

using test::polylines;

// A cycle of n_pos positions in which vector 1 has length 10 + 2k at
// position k; counts the cycles run.
struct FakeCycle {
  int runs = 0;
  void operator()(MODEL& m, const PositionFn& each) {
    ++runs;
    for (int k = 0; k < m.n_pos; ++k) {
      m.vectors[1].par[0] = 10 + 2 * k;
      each(m, k);
    }
  }
};

// Series g plots L of vector 1 (metres) against the position number.
std::unique_ptr<MODEL> model(int n_graf, int view) {
  auto m = std::make_unique<MODEL>();
  m->n_pos = 4;
  m->zav.n_graf = static_cast<std::int16_t>(n_graf);
  m->zav.view = static_cast<std::int16_t>(view);
  for (Graf& g : m->zav.graf) g.x_type = -1;
  return m;
}

TEST(DxfGraphs, FramesAtElevationsAndCrossesAtThePoints) {
  auto m = model(3, 0);
  FakeCycle cycle;
  auto p = polylines(dxf_graphs_text(*m, std::ref(cycle)));
  EXPECT_EQ(cycle.runs, 4);  // the ranges, then one per series
  ASSERT_EQ(p.size(), 3u * (1 + 4 * 2));
  for (int g = 0; g < 3; ++g) {
    const test::Polyline& frame = p[static_cast<std::size_t>(9 * g)];
    ASSERT_EQ(frame.vertices.size(), 4u);
    double z = 100.0 * g;
    EXPECT_EQ(frame.head.z, z);
    // (x_min, y_min), (x_max, y_min), (x_max, y_max), (x_min, y_max): left edge open.
    EXPECT_EQ(frame.vertices[0].x, 0);
    EXPECT_EQ(frame.vertices[0].y, 10);
    EXPECT_EQ(frame.vertices[1].x, 3);
    EXPECT_EQ(frame.vertices[2].y, 16);
    EXPECT_EQ(frame.vertices[3].x, 0);
    EXPECT_EQ(frame.vertices[3].y, 16);
    for (const auto& v : frame.vertices) EXPECT_EQ(v.z, z);
  }
  // Position 1 of series 0: (1, 12); a horizontal then a vertical stroke.
  const test::Polyline &h = p[3], &v = p[4];
  ASSERT_EQ(h.vertices.size(), 2u);
  EXPECT_EQ(h.vertices[0].x, -1);
  EXPECT_EQ(h.vertices[1].x, 3);
  EXPECT_EQ(h.vertices[1].y, 12);
  EXPECT_EQ(v.vertices[0].y, 10);
  EXPECT_EQ(v.vertices[1].y, 14);
  EXPECT_EQ(v.head.x, 1);
}

TEST(DxfGraphs, CurveSegmentsJoinTheConsecutivePoints) {
  auto m = model(1, 1);
  m->zav.graf[0].x_prev = 99;  // left by an earlier drawing: not part of the curve
  FakeCycle cycle;
  auto p = polylines(dxf_graphs_text(*m, std::ref(cycle)));
  ASSERT_EQ(p.size(), 1u + 4);
  EXPECT_EQ(p[1].vertices[0].x, 0);  // the first step stays at the first point
  EXPECT_EQ(p[1].vertices[1].x, 0);
  for (std::size_t k = 2; k < p.size(); ++k) {
    EXPECT_EQ(p[k].vertices[0].x, p[k - 1].vertices[1].x);
    EXPECT_EQ(p[k].vertices[0].y, p[k - 1].vertices[1].y);
    EXPECT_EQ(p[k].vertices[1].y, 10 + 2 * static_cast<double>(k - 1));
  }
}

TEST(DxfGraphs, OnlySelectedPositionsAreDrawn) {
  auto m = model(1, 1);
  m->zav.draw_sel = 1;
  m->zav.pos_sel.fill(0);
  m->zav.pos_sel[1] = m->zav.pos_sel[3] = 1;
  FakeCycle cycle;
  auto p = polylines(dxf_graphs_text(*m, std::ref(cycle)));
  ASSERT_EQ(p.size(), 1u + 2);
  EXPECT_EQ(p[0].vertices[0].x, 1);  // the frame spans the selected positions only
  EXPECT_EQ(p[0].vertices[1].x, 3);
  EXPECT_EQ(p[2].vertices[0].y, 12);
  EXPECT_EQ(p[2].vertices[1].y, 16);
}

TEST(DxfGraphs, FailuresDoNothing) {
  auto m = model(1, 0);
  FakeCycle cycle;
  EXPECT_EQ(dxf_graphs(*m, 0, std::ref(cycle), "/nonexistent-dir/ark_gr.dxf"), kDxfNotCreated);
  std::string path = std::string(ARKN_BINARY_DIR) + "/dxf_graphs_kind_test.dxf";
  std::remove(path.c_str());
  EXPECT_EQ(dxf_graphs(*m, 5, std::ref(cycle), path.c_str()), kDxfUnknownKind);
  EXPECT_EQ(std::fopen(path.c_str(), "r"), nullptr);
  EXPECT_EQ(cycle.runs, 0);
  EXPECT_EQ(dxf_graphs(*m, 0, std::ref(cycle), path.c_str()), kDxfWritten);
  EXPECT_EQ(cycle.runs, 2);
  std::remove(path.c_str());
}

TEST(DxfGraphs, OverTheKinematicCycleTheCurrentPositionIsRestored) {
  auto m = model(2, 1);
  m->n_arg = 0;
  m->cur_pos = 1;
  m->vectors[1].par[0] = 0.5;
  std::string path = std::string(ARKN_BINARY_DIR) + "/dxf_graphs_cycle_test.dxf";
  ASSERT_EQ(dxf_graphs(*m, 0, path.c_str()), kDxfWritten);
  EXPECT_EQ(m->cur_pos, 1);
  EXPECT_EQ(m->zav.graf[1].x_max, 3);
  EXPECT_EQ(m->zav.graf[1].y_max, 0.5);
  std::remove(path.c_str());
}

TEST(DxfGraphs, SliderTravelOverTheCrankAngleOfARealCycle) {
  // Series 0: L of the slider (m) against the crank angle (degrees), as curve.
  auto m = test::crank_slider();
  m->zav.view = 1;
  Graf& g = m->zav.graf[0];
  g.x_vec = 1, g.x_type = 0, g.x_par = 1;
  g.y_vec = 3, g.y_type = 0, g.y_par = 0;
  std::string path = std::string(ARKN_BINARY_DIR) + "/dxf_graphs_slider_test.dxf";
  ASSERT_EQ(dxf_graphs(*m, 0, path.c_str()), kDxfWritten);
  std::remove(path.c_str());
  EXPECT_NEAR(g.x_max, 360, 1e-9);
  EXPECT_NEAR(g.y_min, 0.3, 1e-9);
  EXPECT_NEAR(g.y_max, 0.5, 1e-9);
  auto p = polylines(dxf_graphs_text(*m, kinematic_cycle));
  ASSERT_EQ(p.size(), 1u + 5);
  EXPECT_NEAR(p[0].vertices[1].x, 360, 1e-6);
  EXPECT_NEAR(p[0].vertices[2].y, 0.5, 1e-6);
  EXPECT_NEAR(p[2].vertices[1].x, 90, 1e-6);
  EXPECT_NEAR(p[2].vertices[1].y, std::sqrt(0.15), 1e-6);
  EXPECT_NEAR(p[3].vertices[1].y, 0.3, 1e-6);
}

}  // namespace
}  // namespace arkn
