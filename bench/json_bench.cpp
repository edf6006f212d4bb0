// Reading the JSON form of a model: a dump of an example, and texts with many
// members that the reader has to look through.
#include <benchmark/benchmark.h>

#include <string>

#include "json/model_json.h"

namespace {

// A model text with `n` members the record does not have, after its own.
std::string many_keys(int n) {
  std::string text = "{\"n_pos\": 5";
  for (int i = 0; i < n; ++i) text += ",\"k" + std::to_string(i) + "\": 1";
  return text + "}";
}

// The dump of the default model read back.
void BM_ReadDump(benchmark::State& state) {
  const std::string text = arkn::model_to_json(arkn::MODEL{});
  for (auto _ : state) {
    arkn::MODEL m;
    std::string error;
    benchmark::DoNotOptimize(arkn::model_from_json(text, m, error));
  }
}
BENCHMARK(BM_ReadDump)->Unit(benchmark::kMillisecond);

// A text of many unknown members, refused: it should take well under a second at 200,000.
void BM_ReadManyKeys(benchmark::State& state) {
  const std::string text = many_keys(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    arkn::MODEL m;
    std::string error;
    benchmark::DoNotOptimize(arkn::model_from_json(text, m, error));
  }
}
BENCHMARK(BM_ReadManyKeys)->Arg(100'000)->Arg(200'000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
