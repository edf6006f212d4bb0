// Any bytes as an older-version (ARK6_6) text model: a refused file leaves
// the model's bytes as they were; a read one runs the calculation cycle.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "kinematics/cycle.h"
#include "model/byte_image.h"
#include "model/import_file.h"
#include "model/model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace arkn;
  auto model = std::make_unique<MODEL>();
  const std::vector<std::uint8_t> before = to_image(*model);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const ImportStatus s = import_older_text(*model, text);
  if (!s.ok()) {
    if (to_image(*model) != before) std::abort();  // a refused file changed the model
    if (import_error_text(s).empty()) std::abort();
    return 0;
  }
  run_cycle(*model);
  return 0;
}
