/*
 * Wraps the file calls of the model library so that a command either gets its result or leaves by
 * a CommandError that names the path. The calls report through a FileStatus, which require_read
 * and require_written turn into the exception, so a command needs no checks of its own.
 */
#include "batch_io.h"

#include <cstdio>

#include "commands.h"
#include "model/model_file.h"

namespace arkn::batch {
namespace {

// Larger input texts are refused rather than read into memory; a dumped model is
// about 200 KB.
constexpr std::size_t kMaxTextFile = 64u << 20;

}  // namespace

void require_read(const FileStatus& s, const std::string& path) {
  if (!s) throw CommandError(path + ": cannot read: " + file_error_text(s.error));
}

void require_written(const FileStatus& s, const std::string& path) {
  if (!s) throw CommandError(path + ": cannot write: " + file_error_text(s.error));
}

MODEL read_model_file(const std::string& path) {
  MODEL model;
  FileStatus s;
  load_model(model, path, &s);
  require_read(s, path);
  return model;
}

void write_model_file(const MODEL& model, const std::string& path) {
  FileStatus s;
  save_model(model, path, "", &s);
  require_written(s, path);
}

std::string read_text_file(const std::string& path) {
  std::string text;
  // Asks for one byte over the limit: a text of exactly 67108864 bytes passes, while a longer one
  // shows itself by the extra byte without being read whole.
  require_read(read_file_bytes(path, kMaxTextFile + 1, text), path);
  if (text.size() > kMaxTextFile) throw CommandError(path + ": larger than 64 MiB");
  return text;
}

void write_text_file(const std::string& path, std::string_view text) {
  require_written(write_file_atomically(path, text), path);
}

void write_stdout(std::string_view text) {
  bool ok = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  // The output is buffered, so a full disk may show only at the flush. The flush comes first in
  // the condition and so runs even after a short write.
  if (std::fflush(stdout) != 0 || !ok) throw CommandError("cannot write to standard output");
}

}  // namespace arkn::batch
