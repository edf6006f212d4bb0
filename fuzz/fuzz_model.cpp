// Any bytes as a model file, read as the program reads one and made ready for
// a calculation, without running it (fuzz_compute runs it): thousands of
// inputs a second. Bytes past the model's 49,086 are the image of a
// piston-stroke law, applied to the model first. The image read writes back
// to the same bytes.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

#include "model/byte_image.h"
#include "model/law.h"
#include "model/model.h"
#include "model/model_ops.h"
#include "model/module_recognition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace arkn;
  std::span<const std::uint8_t> in(data, size);
  auto model = std::make_unique<MODEL>();
  const std::size_t n = std::min(size, kModelFileSize);
  from_image(*model, in.first(n));
  const std::vector<std::uint8_t> back = to_image(*model);
  if (std::memcmp(back.data(), data, n) != 0) {
    std::fprintf(stderr, "the model image does not write back to the bytes read\n");
    std::abort();
  }
  if (size > kModelFileSize) {
    Law_14 law;
    from_image(law, in.subspan(kModelFileSize));
    apply_law(*model, law);
  }
  complete_args(*model);
  recognise_modules(*model);
  return 0;
}
