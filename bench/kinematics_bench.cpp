// One full calculation cycle (prologue, 72 positions, restore) of each example
// model with exact derivatives; the counter per_position is the cycle time
// divided by the positions.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>

#include "kinematics/cycle.h"
#include "kinematics/diagnose.h"
#include "model/access.h"
#include "model/model_file.h"

namespace {

// The example model `name` with exact derivatives at position 0, or nullptr
// with the benchmark skipped.
std::unique_ptr<arkn::MODEL> load_example(benchmark::State& state, const char* name) {
  auto model = std::make_unique<arkn::MODEL>();
  const std::string path = std::string(ARKN_BINARY_DIR) + "/examples/" + name + ".dat";
  if (arkn::load_model(*model, path) != 1) {
    state.SkipWithError(("cannot read " + path).c_str());
    return nullptr;
  }
  model->deriv_mode = 1;
  model->cur_pos = 0;
  return model;
}

void cycle(benchmark::State& state, const char* name) {
  auto model = load_example(state, name);
  if (!model) return;
  const int positions = arkn::pos_count(*model);
  for (auto _ : state) {
    arkn::run_cycle(*model);
    benchmark::DoNotOptimize(model->vectors.data());
    benchmark::ClobberMemory();
  }
  state.counters["per_position"] = benchmark::Counter(
      positions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The same cycle entering what each contour met in the event table.
void cycle_with_events(benchmark::State& state, const char* name) {
  auto model = load_example(state, name);
  if (!model) return;
  auto events = std::make_unique<arkn::CycleEvents>();
  for (auto _ : state) {
    arkn::run_cycle(*model, *events, [](arkn::MODEL&, int) {});
    benchmark::DoNotOptimize(events->at.data());
    benchmark::ClobberMemory();
  }
}

// The whole diagnosis of a model: the cycle, the grid and every refinement.
void diagnosis(benchmark::State& state, const char* name) {
  auto model = load_example(state, name);
  if (!model) return;
  for (auto _ : state) benchmark::DoNotOptimize(arkn::diagnose(*model));
}

BENCHMARK_CAPTURE(diagnosis, six_bar, "six_bar");
BENCHMARK_CAPTURE(cycle_with_events, four_bar, "four_bar");
BENCHMARK_CAPTURE(cycle_with_events, six_bar, "six_bar");
BENCHMARK_CAPTURE(cycle_with_events, rssr, "rssr");

BENCHMARK_CAPTURE(cycle, crank_slider, "crank_slider");
BENCHMARK_CAPTURE(cycle, four_bar, "four_bar");
BENCHMARK_CAPTURE(cycle, six_bar, "six_bar");
BENCHMARK_CAPTURE(cycle, coupler_triangle, "coupler_triangle");
BENCHMARK_CAPTURE(cycle, geared_slider, "geared_slider");
BENCHMARK_CAPTURE(cycle, spatial_strut, "spatial_strut");
BENCHMARK_CAPTURE(cycle, rssr, "rssr");  // closed by Newton's method

}  // namespace

BENCHMARK_MAIN();
