// Any bytes as a model file: read as the program reads one, then everything
// that runs on a model opened from a file.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "model/byte_image.h"
#include "model/model.h"
#include "model/model_ops.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace arkn;
  auto model = std::make_unique<MODEL>();
  // Like load_model: at most the record's size, the rest keeps the defaults.
  from_image(*model, std::span<const std::uint8_t>(data, std::min(size, kModelFileSize)));
  complete_args(*model);
  return 0;
}
