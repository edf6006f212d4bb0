#include "model/model_file.h"

#include <cstdio>
#include <span>
#include <unistd.h>

#include "model/byte_image.h"

namespace arkn {

bool read_file_bytes(const std::string& file_name, std::size_t limit, std::string& bytes) {
  std::FILE* f = std::fopen(file_name.c_str(), "rb");
  if (!f) return false;
  bytes.assign(limit, '\0');
  std::size_t n = std::fread(bytes.data(), 1, limit, f);
  std::fclose(f);
  bytes.resize(n);
  return true;
}

bool write_file_atomically(const std::string& file_name, const std::string& bytes) {
  std::string temp = file_name + ".tmp" + std::to_string(::getpid());
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
  ok = (std::fflush(f) == 0) && ok;
  ok = (::fsync(::fileno(f)) == 0) && ok;
  ok = (std::fclose(f) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), file_name.c_str()) == 0;
  if (!ok) std::remove(temp.c_str());
  return ok;
}

int load_model(MODEL& model, const std::string& file_name) {
  std::string bytes;
  if (!read_file_bytes(file_name, kModelFileSize, bytes)) return 0;
  auto data = reinterpret_cast<const std::uint8_t*>(bytes.data());
  from_image(model, std::span<const std::uint8_t>(data, bytes.size()));
  return 1;
}

int save_model(const MODEL& model, const std::string& file_name, const std::string& prog_dir) {
  std::vector<std::uint8_t> image = to_image(model);
  std::string bytes(image.begin(), image.end());
  if (write_file_atomically(file_name, bytes)) return 1;
  if (!prog_dir.empty() && write_file_atomically(prog_dir + file_name, bytes)) return 1;
  return 0;
}

}  // namespace arkn
