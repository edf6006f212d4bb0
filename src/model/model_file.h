#pragma once
// The model file: the byte image of MODEL, with no header.
#include <string>

#include "model/model.h"

namespace arkn {

// Reads up to 49,086 bytes of the file over the model. A short file replaces
// only the beginning of the record. Returns 1, or 0 when the file cannot be
// opened (the model is then unchanged).
int load_model(MODEL& model, const std::string& file_name);

// Writes the model's image under `file_name`, or when that cannot be created,
// under `prog_dir` followed by `file_name`. The image goes to a temporary file
// beside the target that is then renamed over it, so a failed or interrupted
// save leaves the previous file intact. Returns 1, or 0 when nothing was written.
int save_model(const MODEL& model, const std::string& file_name, const std::string& prog_dir);

// Reads a whole file into `bytes`, at most `limit` bytes; false when it cannot be opened.
bool read_file_bytes(const std::string& file_name, std::size_t limit, std::string& bytes);

// Writes `bytes` through a temporary file renamed over `file_name`; false on any failure.
bool write_file_atomically(const std::string& file_name, const std::string& bytes);

}  // namespace arkn
