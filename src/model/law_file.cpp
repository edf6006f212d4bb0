/*
 * Moves a law between memory and its fixed-size file: the loads read raw bytes and unpack them
 * with from_image, the save packs with to_image and replaces the file atomically.
 */
#include "model/law_file.h"

#include <span>

#include "model/byte_image.h"
#include "model/model_file.h"

namespace arkn {

int load_law(Law_14& law, const std::string& file_name, FileStatus* status) {
  std::string bytes;
  const FileStatus s = read_file_bytes(file_name, kLawFileSize, bytes);
  if (status) *status = s;
  if (!s) return 0;
  auto data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  from_image(law, std::span<const std::uint8_t>(data, bytes.size()));
  return 1;
}

int load_whole_law(Law_14& law, const std::string& file_name, FileStatus* status) {
  std::string bytes;
  // One byte beyond the image is requested so that a longer file arrives as 37 bytes instead of
  // being cut to a matching 36.
  FileStatus s = read_file_bytes(file_name, kLawFileSize + 1, bytes);
  if (s && bytes.size() > kLawFileSize) s = {kErrTooLarge};
  if (status) *status = s;
  // A 20-byte file returns 0 with a success status, so callers go by the return value.
  if (!s || bytes.size() != kLawFileSize) return 0;
  auto data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  from_image(law, std::span<const std::uint8_t>(data, bytes.size()));
  return 1;
}

int save_law(const Law_14& law, const std::string& file_name, FileStatus* status) {
  std::vector<std::uint8_t> image = to_image(law);
  const FileStatus s = write_file_atomically(file_name, std::string(image.begin(), image.end()));
  if (status) *status = s;
  return s ? 1 : 0;
}

}  // namespace arkn
