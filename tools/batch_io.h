#pragma once
// Files and streams of the batch tool; every failure throws CommandError.
#include <string>
#include <string_view>

#include "model/file_io.h"
#include "model/model.h"

namespace arkn::batch {

// Reads a model file over the default model, as the program opens one: a short
// file replaces only the beginning of the record.
MODEL read_model_file(const std::string& path);

// Writes the model file, replacing the file only once the whole image is written.
void write_model_file(const MODEL& model, const std::string& path);

// The whole content of a text file of reasonable size.
std::string read_text_file(const std::string& path);

// Replaces the file by `text`; a failure leaves the old file as it was.
void write_text_file(const std::string& path, std::string_view text);

// Throw "PATH: cannot read: REASON" / "PATH: cannot write: REASON" on a failure.
void require_read(const FileStatus& s, const std::string& path);
void require_written(const FileStatus& s, const std::string& path);

// Writes `text` to standard output.
void write_stdout(std::string_view text);

}  // namespace arkn::batch
