/*
 * Loading reads the file into memory before touching the model; saving builds the full image
 * before touching the disk.
 */
#include "model/model_file.h"

#include <span>

#include "model/byte_image.h"

namespace arkn {

int load_model(MODEL& model, const std::string& file_name, FileStatus* status) {
  std::string bytes;
  const FileStatus s = read_file_bytes(file_name, kModelFileSize, bytes);
  if (status) *status = s;
  if (!s) return 0;
  auto data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  from_image(model, std::span<const std::uint8_t>(data, bytes.size()));
  return 1;
}

int save_model(const MODEL& model, const std::string& file_name, const std::string& prog_dir,
               FileStatus* status) {
  std::vector<std::uint8_t> image = to_image(model);
  const std::string bytes(image.begin(), image.end());
  const FileStatus s = write_file_atomically(file_name, bytes);
  if (status) *status = s;
  if (s) return 1;
  // The names are joined as they stand, so prog_dir must end in a separator; status keeps the
  // first failure even when this write succeeds.
  if (!prog_dir.empty() && write_file_atomically(prog_dir + file_name, bytes)) return 1;
  return 0;
}

}  // namespace arkn
