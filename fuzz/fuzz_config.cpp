// Any bytes as the configuration file ark8.cfg, read over the whole root
// record as the program reads it at start; the image writes back to the bytes
// read, and the model inside is made ready for a calculation.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>

#include "app/root_file.h"
#include "app/spase_dat.h"
#include "model/byte_image.h"
#include "model/model_ops.h"
#include "model/module_recognition.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace arkn;
  auto root = std::make_unique<SPASE_DAT>();
  const std::size_t n = std::min(size, kConfigFileSize);
  from_image(*root, std::span<const std::uint8_t>(data, n));
  const std::vector<std::uint8_t> back = to_image(*root);
  if (std::memcmp(back.data(), data, n) != 0) {
    std::fprintf(stderr, "the configuration image does not write back to the bytes read\n");
    std::abort();
  }
  complete_args(root->model);
  recognise_modules(root->model);
  return 0;
}
