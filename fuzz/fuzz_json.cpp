// Any text as the JSON of a model: refused with a message, or read; a model
// read this way dumps and loads back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "json/model_json.h"
#include "model/byte_image.h"
#include "model/model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace arkn;
  auto model = std::make_unique<MODEL>();
  std::string error;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!model_from_json(text, *model, error)) {
    if (error.empty()) std::abort();  // every refusal says why
    return 0;
  }
  auto back = std::make_unique<MODEL>();
  if (!model_from_json(model_to_json(*model), *back, error) || to_image(*back) != to_image(*model)) {
    std::fprintf(stderr, "a loaded model does not dump and load back: %s\n", error.c_str());
    std::abort();
  }
  return 0;
}
