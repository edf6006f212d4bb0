// Any text as the JSON of the whole root record (the configuration file's
// contents): refused with a message or read, and what is read dumps and
// loads back to itself.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/spase_dat.h"
#include "json/json_format.h"
#include "json/json_reader.h"
#include "json/json_writer.h"
#include "json/model_json.h"
#include "model/byte_image.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace arkn;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  auto root = std::make_unique<SPASE_DAT>();
  std::string error;
  JsonIn j;
  if (!parse_json_text(text, j, error) || !record_from_json(j, *root, error)) {
    if (error.empty()) {
      std::fprintf(stderr, "refused without a message\n");
      std::abort();
    }
    return 0;
  }
  const std::string dump = format_json(record_to_json(*root));
  auto back = std::make_unique<SPASE_DAT>();
  if (!parse_json_text(dump, j, error) || !record_from_json(j, *back, error) ||
      to_image(*back) != to_image(*root)) {
    std::fprintf(stderr, "the dump does not load back to the record: %s\n", error.c_str());
    std::abort();
  }
  return 0;
}
