// Any bytes as an engine-diagram file, read as the engine editor reads one,
// and its diagrams turned into the gas forces of the default model.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "dynamics/dvs_file.h"
#include "dynamics/gas_force.h"
#include "model/model.h"
#include "model/model_ops.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace arkn;
  std::span<const std::uint8_t> in(data, size);
  std::int16_t n_dvs = 0;
  std::array<DVS, kMaxDvs> diagrams{};
  dvs_from_image(in.first(std::min(size, kDvsFileSize)), n_dvs, diagrams);
  auto model = std::make_unique<MODEL>();
  apply_engine_diagrams(*model, diagrams, n_dvs);
  complete_args(*model);
  return 0;
}
