// One full calculation cycle (prologue, 72 positions, restore) of each example
// model with exact derivatives; the counter per_position is the cycle time
// divided by the positions. The crank-slider and the four-bar also run their
// hand-written closed forms, alone and interleaved with the cycle, whose
// counter `ratio` is the cycle's time over the closed form's.
#include <benchmark/benchmark.h>

#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "closed_forms.h"
#include "kinematics/mechanisms.h"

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

// Full cycles of the model, timed; per_position = cycle time / positions.
void run_cycles(benchmark::State& state, arkn::MODEL& model) {
  const int positions = arkn::pos_count(model);
  for (auto _ : state) {
    arkn::run_cycle(model);
    benchmark::DoNotOptimize(model.vectors.data());
    benchmark::ClobberMemory();
  }
  state.counters["per_position"] = benchmark::Counter(
      positions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void cycle(benchmark::State& state, const char* name) {
  auto model = load_example(state, name);
  if (model) run_cycles(state, *model);
}

// The cycle with the last position current before it: the records of the
// current position are put back afterwards, whichever it is.
void cycle_at_last(benchmark::State& state, const char* name) {
  auto model = load_example(state, name);
  if (!model) return;
  const int positions = arkn::pos_count(*model);
  for (auto _ : state) {
    model->cur_pos = static_cast<std::int16_t>(positions - 1);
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

// The closed form of an example with its parameters read from the model, or
// false with the benchmark skipped when it is not that mechanism or does not
// give the cycle's numbers to 1e-12.
template <class Mechanism>
bool closed_form(benchmark::State& state, arkn::MODEL& model, Mechanism& k) {
  if (!arkn::limit::read(model, k)) {
    state.SkipWithError("not the mechanism of the closed form");
    return false;
  }
  auto out = std::make_unique<arkn::limit::Positions>();
  arkn::limit::solve(k, *out);
  const double diff = arkn::limit::max_difference(model, *out);
  if (!(diff <= 1e-12)) {
    state.SkipWithError(("the closed form differs by " + std::to_string(diff)).c_str());
    return false;
  }
  return true;
}

// The closed form alone: per_position = its time over the positions.
template <class Mechanism>
void limit_of(benchmark::State& state, const char* name) {
  auto model = load_example(state, name);
  Mechanism k;
  if (!model || !closed_form(state, *model, k)) return;
  auto out = std::make_unique<arkn::limit::Positions>();
  for (auto _ : state) {
    arkn::limit::solve(k, *out);
    benchmark::DoNotOptimize(out->data());
    benchmark::ClobberMemory();
  }
  state.counters["per_position"] = benchmark::Counter(
      k.turn.n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// CPU time of this thread, nanoseconds.
double thread_ns() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e9 + static_cast<double>(t.tv_nsec);
}

// The cycle and the closed form in turn on the same core, each kBatch times
// between two readings of the clock: `cycle` and `limit` are each one's time
// per position, `ratio` = cycle / limit.
template <class Mechanism>
void ratio_of(benchmark::State& state, const char* name) {
  constexpr int kBatch = 8;
  auto model = load_example(state, name);
  Mechanism k;
  if (!model || !closed_form(state, *model, k)) return;
  auto out = std::make_unique<arkn::limit::Positions>();
  double cycle_ns = 0, limit_ns = 0;
  for (auto _ : state) {
    const double t0 = thread_ns();
    for (int b = 0; b < kBatch; ++b) {
      arkn::run_cycle(*model);
      benchmark::DoNotOptimize(model->vectors.data());
      benchmark::ClobberMemory();
    }
    const double t1 = thread_ns();
    for (int b = 0; b < kBatch; ++b) {
      arkn::limit::solve(k, *out);
      benchmark::DoNotOptimize(out->data());
      benchmark::ClobberMemory();
    }
    limit_ns += thread_ns() - t1;
    cycle_ns += t1 - t0;
  }
  const double per = static_cast<double>(state.iterations()) * kBatch * k.turn.n;
  state.counters["cycle"] = cycle_ns / per;
  state.counters["limit"] = limit_ns / per;
  state.counters["ratio"] = limit_ns > 0 ? cycle_ns / limit_ns : 0;
}

void limit(benchmark::State& state, const char* name) {
  if (std::string_view(name) == "four_bar") limit_of<arkn::limit::FourBar>(state, name);
  else limit_of<arkn::limit::CrankSlider>(state, name);
}

void ratio(benchmark::State& state, const char* name) {
  if (std::string_view(name) == "four_bar") ratio_of<arkn::limit::FourBar>(state, name);
  else ratio_of<arkn::limit::CrankSlider>(state, name);
}

BENCHMARK_CAPTURE(ratio, crank_slider, "crank_slider");
BENCHMARK_CAPTURE(ratio, four_bar, "four_bar");
BENCHMARK_CAPTURE(limit, crank_slider, "crank_slider");
BENCHMARK_CAPTURE(limit, four_bar, "four_bar");

BENCHMARK_CAPTURE(diagnosis, six_bar, "six_bar");
BENCHMARK_CAPTURE(cycle_with_events, four_bar, "four_bar");
BENCHMARK_CAPTURE(cycle_with_events, six_bar, "six_bar");
BENCHMARK_CAPTURE(cycle_with_events, rssr, "rssr");

BENCHMARK_CAPTURE(cycle, crank_slider, "crank_slider");
BENCHMARK_CAPTURE(cycle, four_bar, "four_bar");
BENCHMARK_CAPTURE(cycle, six_bar, "six_bar");
BENCHMARK_CAPTURE(cycle_at_last, six_bar, "six_bar");
BENCHMARK_CAPTURE(cycle_at_last, crank_slider, "crank_slider");
BENCHMARK_CAPTURE(cycle, coupler_triangle, "coupler_triangle");
BENCHMARK_CAPTURE(cycle, geared_slider, "geared_slider");
BENCHMARK_CAPTURE(cycle, spatial_strut, "spatial_strut");
BENCHMARK_CAPTURE(cycle, rssr, "rssr");  // closed by Newton's method

// ---- Contours closed by Newton's method -------------------------------------------------------

// The cycle of a mechanism built in code whose contour no closed-form module
// covers (the spatial crank-slider; the crank-slider and the four-bar with
// their functions where recognition does not look): the general closing's
// cost beside the module's in `cycle/<example>`.
void general_cycle(benchmark::State& state, std::string_view name) {
  std::unique_ptr<arkn::MODEL> model;
  for (const arkn::test::Mechanism& m : arkn::test::general_mechanisms())
    if (m.name == name) model = m.build();
  if (!model) {
    state.SkipWithError("no such mechanism");
    return;
  }
  run_cycles(state, *model);
}

BENCHMARK_CAPTURE(general_cycle, spatial_slider, "spatial_slider");
BENCHMARK_CAPTURE(general_cycle, shifted_crank_slider, "shifted_crank_slider");
BENCHMARK_CAPTURE(general_cycle, shifted_four_bar, "shifted_four_bar");

}  // namespace

BENCHMARK_MAIN();
