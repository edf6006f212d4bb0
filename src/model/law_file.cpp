#include "model/law_file.h"

#include <span>

#include "model/byte_image.h"
#include "model/model_file.h"

namespace arkn {

int load_law(Law_14& law, const std::string& file_name) {
  std::string bytes;
  if (!read_file_bytes(file_name, kLawFileSize, bytes)) return 0;
  auto data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  from_image(law, std::span<const std::uint8_t>(data, bytes.size()));
  return 1;
}

int save_law(const Law_14& law, const std::string& file_name) {
  std::vector<std::uint8_t> image = to_image(law);
  return write_file_atomically(file_name, std::string(image.begin(), image.end())) ? 1 : 0;
}

}  // namespace arkn
