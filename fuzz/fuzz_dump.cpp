// Any bytes as a model file: its JSON dump loads back to the same image.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "json/model_json.h"
#include "model/byte_image.h"
#include "model/model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace arkn;
  auto model = std::make_unique<MODEL>();
  from_image(*model, std::span<const std::uint8_t>(data, std::min(size, kModelFileSize)));
  auto back = std::make_unique<MODEL>();
  std::string error;
  if (!model_from_json(model_to_json(*model), *back, error)) {
    std::fprintf(stderr, "the dump does not load: %s\n", error.c_str());
    std::abort();
  }
  if (to_image(*back) != to_image(*model)) {
    std::fprintf(stderr, "the dump loads to a different image\n");
    std::abort();
  }
  return 0;
}
