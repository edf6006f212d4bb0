// Any bytes as a piston-stroke law file, read as the law dialog reads one and
// applied to the default model, whose argument and time tables it fills.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "model/byte_image.h"
#include "model/law.h"
#include "model/law_file.h"
#include "model/model.h"
#include "model/model_ops.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace arkn;
  std::span<const std::uint8_t> in(data, size);
  Law_14 law;
  from_image(law, in.first(std::min(size, kLawFileSize)));
  auto model = std::make_unique<MODEL>();
  // The first byte past the law, when there is one, picks the model's shape.
  if (size > kLawFileSize) {
    model->n_pos = static_cast<std::int16_t>(1 + data[kLawFileSize] % 72);
    model->n_arg = static_cast<std::int16_t>(1 + data[kLawFileSize] % 3);
  }
  apply_law(*model, law);
  complete_args(*model);
  return 0;
}
