// The report with every section, written into memory: the default model and
// every example model of the build; one table cell alone; and the default
// model's report turned into UTF-8.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "model/cp866.h"
#include "model/model.h"
#include "model/model_file.h"
#include "report/report_body.h"
#include "report/report_sections.h"
#include "report/report_stream.h"

#ifndef ARKN_BINARY_DIR
#define ARKN_BINARY_DIR "."
#endif

namespace arkn {
namespace {

// Writes the whole report of `model` once per iteration.
void report_all_sections(benchmark::State& state, std::shared_ptr<const MODEL> model) {
  auto m = std::make_unique<MODEL>(*model);
  std::string error;
  select_sections(m->prn_op, "all", error);
  std::size_t bytes = 0;
  for (auto _ : state) {
    StringReport out;
    out.text.reserve(bytes);
    write_report_body(*m, out);
    bytes = out.text.size();
    benchmark::DoNotOptimize(out.text.data());
  }
  state.counters["report_bytes"] = static_cast<double>(bytes);
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}

// One table cell of the report as the report writes it, for values of the
// kinds its tables hold (zeros of the parts at rest, ordinary sizes, values
// near zero that %g writes with an exponent): the cost of one printf.
void report_cell(benchmark::State& state, double scale) {
  double values[64];
  for (int i = 0; i < 64; ++i) values[i] = scale * (i - 31.5) / 7.3;
  StringReport out;
  int i = 0;
  for (auto _ : state) {
    if (out.text.size() > (1 << 20)) out.text.clear();
    out.printf(" %-10.5g", values[i++ & 63]);
  }
  benchmark::DoNotOptimize(out.text.data());
}

// The default model's whole report turned from code page 866 into UTF-8, as
// `arkn-batch report` writes it by default.
void report_to_utf8(benchmark::State& state) {
  auto m = std::make_unique<MODEL>();
  std::string error;
  select_sections(m->prn_op, "all", error);
  StringReport out;
  write_report_body(*m, out);
  for (auto _ : state) benchmark::DoNotOptimize(cp866_to_utf8(out.text).data());
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * out.text.size()));
}

// One benchmark for the default model and one per example model file.
void register_models() {
  benchmark::RegisterBenchmark("report_cell/zero", report_cell, 0.0);
  benchmark::RegisterBenchmark("report_cell/ordinary", report_cell, 1.0);
  benchmark::RegisterBenchmark("report_cell/tiny", report_cell, 1e-17);
  benchmark::RegisterBenchmark("report_utf8/default", report_to_utf8);
  benchmark::RegisterBenchmark("report_all/default", report_all_sections,
                               std::make_shared<const MODEL>())
      ->Unit(benchmark::kMillisecond);
  const std::filesystem::path dir = std::filesystem::path(ARKN_BINARY_DIR) / "examples";
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
    if (e.path().extension() != ".dat") continue;
    auto model = std::make_shared<MODEL>();
    if (!load_model(*model, e.path().string())) continue;
    benchmark::RegisterBenchmark(("report_all/" + e.path().stem().string()).c_str(),
                                 report_all_sections, std::shared_ptr<const MODEL>(model))
        ->Unit(benchmark::kMillisecond);
  }
}

}  // namespace
}  // namespace arkn

int main(int argc, char** argv) {
  arkn::register_models();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
