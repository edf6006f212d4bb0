// The interactive program's main loop, headless: the CPU of one idle pass
// (the loop runs about 60 of them a second, so the counter core_share is the
// share of one core the loop itself takes at rest), and one pass that handles
// a key and draws its answer (a pull-down opening or closing), which has to
// fit well inside a 16 ms frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/spase_dat.h"
#include "platform/backend.h"
#include "platform/headless.h"
#include "platform/keys.h"
#include "shell/entry.h"
#include "shell/main_loop.h"

namespace {

constexpr double kPassesPerSecond = 60.0;

// The program started as `arkn` starts it, in an empty directory of its own.
struct Running {
  arkn::HeadlessBackend backend{arkn::Script{}, arkn::HeadlessOptions{"", false}};
  std::unique_ptr<arkn::SPASE_DAT> root = std::make_unique<arkn::SPASE_DAT>();
  std::unique_ptr<arkn::shell::MainLoop> loop;
  bool ok = false;

  Running() {
    char dir[] = "/tmp/arkn-bench-XXXXXX";
    if (mkdtemp(dir) == nullptr || chdir(dir) != 0) return;
    arkn::set_backend(&backend);
    int code = 0;
    ok = arkn::shell::begin_run({"arkn"}, *root, {}, code);
    if (!ok) return;
    loop = std::make_unique<arkn::shell::MainLoop>(*root);
    loop->start();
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

}  // namespace

BENCHMARK_MAIN();
