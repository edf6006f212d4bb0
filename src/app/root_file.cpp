/*
 * Loads the root record from its byte image and saves it back, storing the window list in the
 * record just before the image is made.
 */
#include "app/root_file.h"

#include <algorithm>

#include "model/byte_image.h"
#include "model/model_file.h"

namespace arkn {

int read_config_file(SPASE_DAT& root, FileStatus* status) {
  std::string bytes;
  FileStatus here = read_file_bytes(kConfigFileName, kConfigFileSize, bytes);
  // Set before the fallback to prog_dir, so it can hold a failure although 1 is returned.
  if (status) *status = here;
  bool found = here.ok();
  if (!found) {
    std::string dir(root.config.prog_dir.raw());
    // No separator is added here, so prog_dir must end with its own.
    found = !dir.empty() && read_file_bytes(dir + kConfigFileName, kConfigFileSize, bytes).ok();
  }
  if (!found) return 0;
  auto data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  from_image(root, std::span<const std::uint8_t>(data, bytes.size()));
  return 1;
}

int write_config_file(SPASE_DAT& root, std::span<const std::int16_t> windows, FileStatus* status) {
  std::size_t n = std::min<std::size_t>(windows.size(), kMaxWindows);
  // Slots from n on keep their old numbers and still go into the image; the record stays changed
  // even if the write fails.
  std::copy_n(windows.begin(), n, root.window_list.begin());
  root.n_windows = static_cast<std::int16_t>(n);
  std::vector<std::uint8_t> image = to_image(root);
  const FileStatus s = write_file_atomically(kConfigFileName, std::string(image.begin(), image.end()));
  if (status) *status = s;
  return s ? 1 : 0;
}

}  // namespace arkn
