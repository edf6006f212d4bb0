// The interactive program's main loop, headless: the CPU of one idle pass
// (the loop runs about 60 of them a second, so the counter core_share is the
// share of one core the loop itself takes at rest), and one pass that handles
// a key and draws its answer (a pull-down opening or closing), which has to
// fit well inside a 16 ms frame. The model editor's two: a key typed into a
// field, the editor redrawn; and Enter on the six-bar with the plans and a
// graph window open, every window recomputing and redrawing.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/spase_dat.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "shell/entry.h"
#include "shell/handler.h"
#include "shell/main_loop.h"
#include "shell/window_kinds.h"
#include "shell/window_table.h"

namespace {

constexpr double kPassesPerSecond = 60.0;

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
  arkn::HeadlessBackend backend{arkn::Script{}, arkn::HeadlessOptions{"", false}};
  std::unique_ptr<arkn::SPASE_DAT> root = std::make_unique<arkn::SPASE_DAT>();
  std::unique_ptr<arkn::shell::MainLoop> loop;
  bool ok = false;

  explicit Running(std::string model = {}) {
    if (!work.ok) return;
    arkn::set_backend(&backend);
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

void IdlePass(benchmark::State& state) {
  Running r;
  if (!r.ok) return state.SkipWithError("the program did not start");
  for (auto _ : state) benchmark::DoNotOptimize(r.loop->pass());
  // Seconds of CPU per second at 60 passes a second: time x 60 / passes.
  state.counters["core_share"] = benchmark::Counter(
      static_cast<double>(state.iterations()) / kPassesPerSecond,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(IdlePass);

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
