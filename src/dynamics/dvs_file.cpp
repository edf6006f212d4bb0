/*
 * Moves engine-diagram records between a file and memory: loading reads the bytes into a buffer
 * and decodes them from there, while saving builds the complete image before writing it. Both
 * handle the count first, since it decides how many records follow.
 */
#include "dynamics/dvs_file.h"

#include <span>

#include "model/access.h"
#include "model/byte_image.h"
#include "model/model_file.h"

namespace arkn {

int load_dvs(const std::string& file_name, std::int16_t& n_dvs, std::array<DVS, kMaxDvs>& dvs,
             FileStatus* status) {
  std::string bytes;
  const FileStatus s = read_file_bytes(file_name, kDvsFileSize, bytes);
  // Set before the early return, so the caller gets the status on success and failure alike.
  if (status) *status = s;
  if (!s) return 0;
  auto data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  dvs_from_image(std::span<const std::uint8_t>(data, bytes.size()), n_dvs, dvs);
  return 1;
}

void dvs_from_image(std::span<const std::uint8_t> image, std::int16_t& n_dvs,
                    std::array<DVS, kMaxDvs>& dvs) {
  ByteReader r(image);
  r("n_dvs", n_dvs);
  // The file's count is outside input: only the three records held here are read.
  n_dvs = static_cast<std::int16_t>(clamp_count(n_dvs, kMaxDvs));
  for (int i = 0; i < n_dvs; ++i) r("dvs", dvs[i]);
}

int save_dvs(const std::string& file_name, std::int16_t n_dvs,
             const std::array<DVS, kMaxDvs>& dvs, FileStatus* status) {
  std::vector<std::uint8_t> image;
  ByteWriter w(image);
  // The clamped count is the one written, so it matches the records after it: 5 gives a count of 3
  // and three records.
  std::int16_t n = static_cast<std::int16_t>(clamp_count(n_dvs, kMaxDvs));
  w("n_dvs", n);
  for (int i = 0; i < n; ++i) w("dvs", const_cast<DVS&>(dvs[i]));  // the writer only reads
  const FileStatus s = write_file_atomically(file_name, std::string(image.begin(), image.end()));
  if (status) *status = s;
  return s ? 1 : 0;
}

}  // namespace arkn
