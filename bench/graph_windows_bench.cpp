// The drawing of the dependencies panel on the six-bar with six series over
// its 72 positions: a complete drawing (recomputation, frame and every
// position's step, nothing presented) and one incremental step, as a running
// calculation draws it.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "graph_windows/graph_panel.h"
#include "model/model.h"
#include "model/model_file.h"
#include "platform/fonts.h"
#include "platform/graphics.h"

namespace {

// The six-bar with six series against the crank angle, on the panel of
// window 19 at its place.
std::unique_ptr<arkn::MODEL> six_series() {
  auto m = std::make_unique<arkn::MODEL>();
  if (arkn::load_model(*m, ARKN_BINARY_DIR "/examples/six_bar.dat") != 1) return nullptr;
  arkn::ZAV& z = m->zav;
  z.n_graf = 6;
  z.view = 1;
  z.grid = 1;
  const int y[6][3] = {{3, 0, 1}, {6, 0, 0}, {6, 1, 0}, {3, 1, 1}, {6, 2, 0}, {3, 2, 1}};
  for (int i = 0; i < 6; ++i) {
    arkn::Graf& g = z.graf[static_cast<std::size_t>(i)];
    g.x_vec = 1, g.x_type = 0, g.x_par = 1;
    g.y_vec = static_cast<std::int16_t>(y[i][0]);
    g.y_type = static_cast<std::int16_t>(y[i][1]);
    g.y_par = static_cast<std::int16_t>(y[i][2]);
  }
  z.scale_mode = 1;
  z.box = {81, 471, 100, 395};
  return m;
}

struct Screen {
  Screen() {
    std::string error;
    arkn::load_screen_fonts(error);
    int driver = arkn::DETECT, mode = 0;
    arkn::initgraph(driver, mode);
  }
  ~Screen() { arkn::closegraph(); }
};

void BM_CompleteDrawing(benchmark::State& state) {
  Screen screen;
  auto m = six_series();
  if (!m) return state.SkipWithError("six_bar.dat not built");
  arkn::graph_windows::PanelPass pass;
  for (auto _ : state) arkn::graph_windows::draw_complete(*m, arkn::kFamilyDependencies, pass);
}
BENCHMARK(BM_CompleteDrawing)->Unit(benchmark::kMillisecond);

void BM_IncrementalStep(benchmark::State& state) {
  Screen screen;
  auto m = six_series();
  if (!m) return state.SkipWithError("six_bar.dat not built");
  arkn::graph_windows::PanelPass pass;
  arkn::graph_windows::draw_complete(*m, arkn::kFamilyDependencies, pass);
  int pos = 1;
  for (auto _ : state) {
    m->cur_pos = static_cast<std::int16_t>(pos);
    arkn::graph_windows::draw_increment(*m, arkn::kFamilyDependencies, pass);
    pos = pos % 71 + 1;  // position 0 would recompute the frame
  }
}
BENCHMARK(BM_IncrementalStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
