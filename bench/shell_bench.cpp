// The interactive program's main loop. At rest, in a real window on an Xvfb
// server of its own: one iteration is one second of the loop left alone, and
// the counters are the wake-ups a second (passes of the loop) and the share
// of one core the program takes. Headless: one pass that handles a key and
// draws its answer (a pull-down opening or closing), which has to fit well
// inside a 16 ms frame; the model editor's two: a key typed into a field, the
// editor redrawn; and Enter on the six-bar with the plans and a graph window
// open, every window recomputing and redrawing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <ctime>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/spase_dat.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "platform/sdl_window.h"
#include "shell/entry.h"
#include "shell/handler.h"
#include "shell/main_loop.h"
#include "shell/window_kinds.h"
#include "shell/window_table.h"
#include "../tests/support/xvfb_server.h"

namespace {

// An empty directory the program runs in, removed with what the program
// wrote there (its configuration) when the run is over.
struct WorkDir {
  std::filesystem::path before = std::filesystem::current_path();
  std::filesystem::path dir;
  bool ok = false;

  WorkDir() {
    char name[] = "/tmp/arkn-bench-XXXXXX";
    if (mkdtemp(name) == nullptr) return;
    dir = name;
    ok = chdir(name) == 0;
  }
  ~WorkDir() {
    std::error_code ec;
    std::filesystem::current_path(before, ec);
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
  }
  WorkDir(const WorkDir&) = delete;
  WorkDir& operator=(const WorkDir&) = delete;
};

// The program started as `arkn` starts it, in an empty directory of its own.
struct Running {
  WorkDir work;
  arkn::HeadlessBackend headless{arkn::Script{}, arkn::HeadlessOptions{"", false}};
  std::unique_ptr<arkn::SPASE_DAT> root = std::make_unique<arkn::SPASE_DAT>();
  std::unique_ptr<arkn::shell::MainLoop> loop;
  bool ok = false;

  // Headless, or behind `backend` when one is given.
  explicit Running(std::string model = {}, arkn::Backend* backend = nullptr) {
    if (!work.ok) return;
    arkn::set_backend(backend ? backend : &headless);
    int code = 0;
    std::vector<std::string> args{"arkn"};
    if (!model.empty()) args.push_back(model);
    ok = arkn::shell::begin_run(args, *root, {}, code);
    if (!ok) return;
    loop = std::make_unique<arkn::shell::MainLoop>(*root);
    loop->start();
  }
  // Opens the window of `kind` in front, as a menu item would.
  void open(arkn::shell::Win kind) {
    arkn::shell::win_insert();
    arkn::shell::windows()[0] = {arkn::shell::handler_of(kind), nullptr};
    arkn::shell::send(0, arkn::shell::kMsgOpen, *root);
  }
  // One pass that reads `key`.
  bool press(arkn::KeyStroke key) {
    arkn::input_state().type(key);
    return loop->pass();
  }
  ~Running() {
    if (ok) arkn::shell::end_run(*root);
    arkn::set_backend(nullptr);
  }
};

// The CPU time of the whole process so far, seconds.
double process_cpu_seconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

// The program in a real window at rest, one second of its loop per iteration.
void IdleWindowSecond(benchmark::State& state) {
  arkn::testing::XvfbServer x;
  std::string why;
  if (!x.start(why)) return state.SkipWithError(why.c_str());
  setenv("DISPLAY", x.display().c_str(), 1);
  setenv("LP_NUM_THREADS", "0", 0);  // as the program itself starts
  std::unique_ptr<arkn::SdlWindow> window = arkn::SdlWindow::open("ARKN", why);
  if (!window) return state.SkipWithError(why.c_str());
  {
    Running r({}, window.get());
    if (!r.ok) return state.SkipWithError("the program did not start");
    // Settle: the window shown, the first frames presented.
    const auto settle = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    while (std::chrono::steady_clock::now() < settle) r.loop->pass();
    std::int64_t passes = 0;
    double seconds = 0, cpu = 0;
    for (auto _ : state) {
      const double cpu0 = process_cpu_seconds();
      const auto t0 = std::chrono::steady_clock::now(), end = t0 + std::chrono::seconds(1);
      while (std::chrono::steady_clock::now() < end) {
        benchmark::DoNotOptimize(r.loop->pass());
        ++passes;
      }
      seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
      cpu += process_cpu_seconds() - cpu0;
    }
    state.counters["wakeups_per_s"] = static_cast<double>(passes) / seconds;
    state.counters["core_percent"] = 100.0 * cpu / seconds;
  }
  window.reset();
}
BENCHMARK(IdleWindowSecond)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

void KeyPass(benchmark::State& state) {
  Running r;
  if (!r.ok) return state.SkipWithError("the program did not start");
  const arkn::KeyStroke alt_a{0, arkn::scan_code(arkn::Key::A)}, esc{27, 0};
  bool open = false;
  for (auto _ : state) {
    arkn::InputState& in = arkn::input_state();
    in.keyboard.alt = !open;
    in.type(open ? esc : alt_a);
    in.keyboard.alt = false;
    benchmark::DoNotOptimize(r.loop->pass());
    open = !open;
  }
}
BENCHMARK(KeyPass)->Unit(benchmark::kMicrosecond);

// A digit typed into the variant field of the model editor and shown.
void EditorKeyPass(benchmark::State& state) {
  Running r(ARKN_BINARY_DIR "/examples/four_bar.dat");
  if (!r.ok) return state.SkipWithError("the program did not start");
  r.open(arkn::shell::Win::KinModel);
  const arkn::KeyStroke down{0, arkn::scan_code(arkn::Key::Down)};
  for (int i = 0; i < 3; ++i) r.press(down);  // to the variant
  const arkn::KeyStroke one{'1', 0}, two{'2', 0};
  bool odd = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(r.press(odd ? one : two));
    odd = !odd;
  }
}
BENCHMARK(EditorKeyPass)->Unit(benchmark::kMicrosecond);

// Enter in the model editor on the six-bar with the plans and the
// dependency graphs open: every window recomputes and redraws.
void EditorEnterPass(benchmark::State& state) {
  Running r(ARKN_BINARY_DIR "/examples/six_bar.dat");
  if (!r.ok) return state.SkipWithError("the program did not start");
  r.open(arkn::shell::Win::Plans);
  r.open(arkn::shell::Win::Graphs);
  r.open(arkn::shell::Win::KinModel);
  const arkn::KeyStroke enter{13, 0};
  for (auto _ : state) benchmark::DoNotOptimize(r.press(enter));
}
BENCHMARK(EditorEnterPass)->Unit(benchmark::kMicrosecond);

// A digit typed into the number of arguments of the argument editor: the
// editor, its value table and its graph of the 72 positions drawn again.
void ArgEditorKeyPass(benchmark::State& state) {
  Running r(ARKN_BINARY_DIR "/examples/six_bar.dat");
  if (!r.ok) return state.SkipWithError("the program did not start");
  r.open(arkn::shell::Win::Args);
  r.press({0, arkn::scan_code(arkn::Key::Down)});
  const arkn::KeyStroke one{'1', 0}, backspace{8, 0};
  bool typed = false;
  for (auto _ : state) {
    benchmark::DoNotOptimize(r.press(typed ? backspace : one));
    typed = !typed;
  }
}
BENCHMARK(ArgEditorKeyPass)->Unit(benchmark::kMicrosecond);

// Enter in the argument editor on the six-bar with the plans and the
// dependency graphs open: the model completed, every window recomputes.
void ArgEditorEnterPass(benchmark::State& state) {
  Running r(ARKN_BINARY_DIR "/examples/six_bar.dat");
  if (!r.ok) return state.SkipWithError("the program did not start");
  r.open(arkn::shell::Win::Plans);
  r.open(arkn::shell::Win::Graphs);
  r.open(arkn::shell::Win::Args);
  const arkn::KeyStroke enter{13, 0};
  for (auto _ : state) benchmark::DoNotOptimize(r.press(enter));
}
BENCHMARK(ArgEditorEnterPass)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
