// Any bytes as the image of a file record: its JSON text reads back to the
// same image. The first byte picks the record (record_kinds.h), up to the
// whole model and the whole root record.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <span>
#include <string>

#include "json/json_format.h"
#include "json/json_reader.h"
#include "json/json_writer.h"
#include "model/byte_image.h"
#include "record_kinds.h"

namespace arkn {
namespace {

// Aborts unless the image, read into an R, comes back from its JSON text unchanged.
template <class R>
void round_trip(std::span<const std::uint8_t> image) {
  auto record = std::make_unique<R>();
  from_image(*record, image);
  std::string text = format_json(record_to_json(*record));
  auto back = std::make_unique<R>();
  std::string error;
  if (!record_from_json(JsonIn::parse(text), *back, error)) {
    std::fprintf(stderr, "the dump does not load: %s\n%s", error.c_str(), text.c_str());
    std::abort();
  }
  if (to_image(*back) != to_image(*record)) {
    std::fprintf(stderr, "the dump loads to a different image:\n%s", text.c_str());
    std::abort();
  }
}

}  // namespace
}  // namespace arkn

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::span<const std::uint8_t> image(data + 1, size - 1);
  arkn::with_record_kind(data[0], [&]<class R>(std::type_identity<R>) { arkn::round_trip<R>(image); });
  return 0;
}
