// The graphs of every family and the drawing of all positions, on the
// example models.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "dxf_groups.h"
#include "kinematics/recompute_series.h"
#include "model/model_file.h"
#include "report/dxf_graphs.h"
#include "report/dxf_model.h"
#include "report/dxf_writer.h"

namespace arkn {
namespace {

std::unique_ptr<MODEL> example(const std::string& name) {
  auto m = std::make_unique<MODEL>();
  EXPECT_EQ(load_model(*m, std::string(ARKN_BINARY_DIR) + "/examples/" + name), 1);
  return m;
}

// The family path draws the dependencies exactly as their own export does,
// in both styles: the same rules serve every family.
TEST(DxfFamily, DependenciesThroughTheFamilyPathAreTheDependencyExport) {
  for (const char* name : {"crank_slider.dat", "six_bar.dat"}) {
    for (int view : {0, 1}) {
      auto a = example(name), b = example(name);
      a->zav.view = b->zav.view = static_cast<std::int16_t>(view);
      EXPECT_EQ(dxf_family_text(*a, kFamilyDependencies), dxf_graphs_text(*b, kinematic_cycle))
          << name << " view " << view;
    }
  }
}

// Sums over the position number: a frame per series at its elevation, then
// one step per position.
TEST(DxfFamily, SumsHaveAFramePerSeriesAndAStepPerPosition) {
  auto m = example("crank_slider.dat");
  static_cast<ZAV&>(m->sum_par) = m->zav;  // the same two quantities, added
  m->sum_par.view = 1;
  for (Graf& g : m->sum_par.graf) g.op = 0;
  const std::string text = dxf_family_text(*m, kFamilySums);
  const auto lines = test::polylines(text);
  const int n = m->n_pos;
  ASSERT_EQ(static_cast<int>(lines.size()), 2 * (1 + n));
  EXPECT_EQ(lines[0].head.z, 0.0);
  EXPECT_EQ(lines[static_cast<std::size_t>(1 + n)].head.z, 100.0);
  // The frame spans the position numbers; the last step ends at the last one.
  EXPECT_EQ(lines[0].vertices[1].x, n - 1);
  EXPECT_EQ(lines[static_cast<std::size_t>(n)].vertices.back().x, n - 1);
}

TEST(DxfFamily, UnknownKindsWriteNothing) {
  MODEL m;
  EXPECT_EQ(dxf_graphs(m, 5, "never.dxf"), kDxfUnknownKind);
  EXPECT_EQ(dxf_graphs(m, -1, "never.dxf"), kDxfUnknownKind);
}

// The text with every named layer put back to layer 0, as the helpers read it.
std::string on_layer_zero(const std::string& text) {
  std::string out, entity, line;
  bool layer_next = false;
  for (std::size_t at = 0, nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) {
    line = text.substr(at, nl - at);
    if (layer_next) line = entity == "POLYLINE" ? "  0" : "0";
    layer_next = line == "  8";
    if (line == "POLYLINE" || line == "VERTEX") entity = line;
    out += line + "\n";
  }
  return out;
}

// Every position on its own layer, in order, and the current position kept.
TEST(DxfAllPositions, OneLayerPerPosition) {
  auto m = example("crank_slider.dat");
  m->cur_pos = 3;
  const std::string text = dxf_model_all_text(*m);
  EXPECT_EQ(m->cur_pos, 3);
  const auto g = test::groups(text);
  std::vector<std::string> layers;
  for (const test::Group& x : g)
    if (x.code == 8 && (layers.empty() || layers.back() != x.value)) layers.push_back(x.value);
  ASSERT_EQ(static_cast<int>(layers.size()), m->n_pos);
  EXPECT_EQ(layers.front(), "POS00");
  EXPECT_EQ(layers[10], "POS10");
  char last_layer[16];
  std::snprintf(last_layer, sizeof last_layer, "POS%02d", m->n_pos - 1);
  EXPECT_EQ(layers.back(), last_layer);
  // The last layer holds the drawing the single-position export leaves.
  auto one = example("crank_slider.dat");
  const std::string path = std::string(ARKN_BINARY_DIR) + "/dxf_all_last.dxf";
  ASSERT_EQ(dxf_model_cycle(*one, path.c_str()), kDxfWritten);
  std::FILE* f = std::fopen(path.c_str(), "r");
  ASSERT_NE(f, nullptr);
  std::string single;
  for (int ch; (ch = std::fgetc(f)) != EOF;) single += static_cast<char>(ch);
  std::fclose(f);
  std::remove(path.c_str());
  const auto all = test::polylines(on_layer_zero(text)), last = test::polylines(single);
  ASSERT_GE(all.size(), last.size());
  for (std::size_t i = 0; i < last.size(); ++i) {
    const test::Polyline& a = all[all.size() - last.size() + i];
    ASSERT_EQ(a.vertices.size(), last[i].vertices.size());
    for (std::size_t v = 0; v < a.vertices.size(); ++v) {
      EXPECT_DOUBLE_EQ(a.vertices[v].x, last[i].vertices[v].x);
      EXPECT_DOUBLE_EQ(a.vertices[v].y, last[i].vertices[v].y);
    }
  }
}

}  // namespace
}  // namespace arkn
