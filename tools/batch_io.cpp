#include "batch_io.h"

#include <cstdio>
#include <filesystem>

#include "commands.h"
#include "model/model_file.h"

namespace arkn::batch {
namespace {

// Larger input texts are refused rather than read into memory; a dumped model is
// about 200 KB.
constexpr std::size_t kMaxTextFile = 64u << 20;

// Refuses a path that names a directory, which the C library would open.
void require_not_directory(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) throw CommandError(path + ": is a directory");
}

}  // namespace

MODEL read_model_file(const std::string& path) {
  require_not_directory(path);
  MODEL model;
  if (!load_model(model, path)) throw CommandError(path + ": cannot open");
  return model;
}

void write_model_file(const MODEL& model, const std::string& path) {
  if (!save_model(model, path, "")) throw CommandError(path + ": cannot write");
}

std::string read_text_file(const std::string& path) {
  require_not_directory(path);
  std::string text;
  if (!read_file_bytes(path, kMaxTextFile + 1, text)) throw CommandError(path + ": cannot open");
  if (text.size() > kMaxTextFile) throw CommandError(path + ": larger than 64 MiB");
  return text;
}

void write_stdout(std::string_view text) {
  bool ok = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (std::fflush(stdout) != 0 || !ok) throw CommandError("cannot write to standard output");
}

}  // namespace arkn::batch
