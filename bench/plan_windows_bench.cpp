// The plans of the six-bar: a full redraw of its 72 positions into the
// framebuffer (both cycles solved and every position drawn, nothing shown),
// one cinema frame of a running calculation, and the whole arkn-batch plans
// process writing the SVG of the 72 positions.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "model/model_file.h"
#include "plan_windows/plan_draw.h"
#include "plan_windows/screen_canvas.h"
#include "platform/graphics.h"

namespace {

const std::string kSixBar = std::string(ARKN_BINARY_DIR) + "/examples/six_bar.dat";

// The six-bar in the viewport of the plans window where it first opens.
std::unique_ptr<arkn::MODEL> six_bar(benchmark::State& state, bool cinema) {
  auto m = std::make_unique<arkn::MODEL>();
  if (arkn::load_model(*m, kSixBar) != 1) {
    state.SkipWithError(("cannot read " + kSixBar).c_str());
    return nullptr;
  }
  arkn::PLAN_POL& p = m->plan_pol;
  p.view_x1 = 157, p.view_x2 = 611, p.view_y1 = 67, p.view_y2 = 427;
  p.frame_mode = cinema ? 1 : 0;
  m->cur_pos = 0;
  return m;
}

// A screen to draw on, as the program opens it.
struct Screen {
  Screen() {
    int driver = arkn::VGA, mode = arkn::VGAHI;
    arkn::initgraph(driver, mode);
  }
  ~Screen() { arkn::closegraph(); }
};

void BM_FullRedraw(benchmark::State& state) {
  Screen screen;
  auto m = six_bar(state, false);
  if (!m) return;
  arkn::plan_windows::ScreenCanvas canvas;
  arkn::plan_windows::PlanColours colours;
  for (auto _ : state) arkn::plan_windows::draw_plans(*m, true, canvas, colours);
}
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMicrosecond);

// Position 30 of a running calculation drawn as the calculation window asks:
// the cleared viewport and the mechanism at the records' position.
void BM_CinemaFrame(benchmark::State& state) {
  Screen screen;
  auto m = six_bar(state, true);
  if (!m) return;
  arkn::plan_windows::ScreenCanvas canvas;
  arkn::plan_windows::PlanColours colours;
  arkn::plan_windows::draw_plans(*m, true, canvas, colours);
  m->cur_pos = 30;
  for (auto _ : state) arkn::plan_windows::draw_plans(*m, false, canvas, colours);
}
BENCHMARK(BM_CinemaFrame)->Unit(benchmark::kMicrosecond);

// The batch tool as a whole process: start, read, solve, draw, write, exit.
// The picture goes to memory-backed /dev/shm where there is one, so the
// figure is the program's and not the disk's: the file is synced before its
// rename, which on a disk costs more than all the rest.
void BM_PlansSvgProcess(benchmark::State& state) {
  const std::string dir = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
  const std::string out = dir + "/arkn_bench_plans.svg";
  const std::string cmd = std::string(ARKN_BINARY_DIR) + "/arkn-batch plans '" + kSixBar +
                          "' -o " + out + " --numbers";
  for (auto _ : state)
    if (std::system(cmd.c_str()) != 0) state.SkipWithError("arkn-batch plans failed");
  std::filesystem::remove(out);
}
BENCHMARK(BM_PlansSvgProcess)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
