#pragma once
// The model file: the byte image of MODEL, with no header.
#include <string>

#include "model/file_io.h"
#include "model/model.h"

namespace arkn {

// Reads up to 49,086 bytes of the file over the model. A short file replaces
// only the beginning of the record. Returns 1, or 0 when the file cannot be
// read (the model is then unchanged); `status`, when given, says why.
int load_model(MODEL& model, const std::string& file_name, FileStatus* status = nullptr);

// Writes the model's image under `file_name`, or when that cannot be created,
// under `prog_dir` followed by `file_name`. The image goes to a temporary file
// beside the target that is then renamed over it, so a failed or interrupted
// save leaves the previous file intact. Returns 1, or 0 when nothing was
// written; `status`, when given, says why the save under `file_name` failed.
int save_model(const MODEL& model, const std::string& file_name, const std::string& prog_dir,
               FileStatus* status = nullptr);

}  // namespace arkn
