#pragma once
// Models of the older program version (ARK6_6): a text file of two fixed
// text blocks (author, theme) and then whitespace-separated numbers. The
// reader fills only what that format holds; every other field of the model
// keeps its value. It reads into a copy and replaces the model only when the
// whole file was read, so a bad file leaves the model exactly as it was.
#include <cstddef>
#include <string>
#include <string_view>

#include "model/model.h"

namespace arkn {

// Largest file taken: far more than any model of the format needs.
inline constexpr std::size_t kImportLimit = 1 << 20;

// Lengths of the two text blocks at the start of the file.
inline constexpr std::size_t kImportAuthorBlock = 24;
inline constexpr std::size_t kImportThemeBlock = 72;

enum class ImportError {
  kNone,
  kNotOpened,    // the file cannot be opened or read
  kTooLarge,     // longer than kImportLimit
  kTruncated,    // the file ends where an item is due
  kNotText,      // bytes that are no text where a number is due
  kBadNumber,    // an item that is not a number of its kind
  kOutOfRange,   // a count, number or code outside what the model holds
};

// What the reader found: the error, and the item (numbers counted from 1
// after the text blocks) where it found it.
struct ImportStatus {
  ImportError error = ImportError::kNone;
  int item = 0;
  int sys_error = 0;  // kNotOpened: the errno of the failure
  bool ok() const { return error == ImportError::kNone; }
};

// Reads the older-format `text` into `model`; on failure the model is
// unchanged. The modules of all contours are recognised afterwards.
ImportStatus import_older_text(MODEL& model, std::string_view text);

// Reads the file `path` (at most kImportLimit bytes) into `model`.
ImportStatus import_older(MODEL& model, const std::string& path);

// One line for the user about a failed import, in code page 866.
std::string import_error_text(const ImportStatus& status);

}  // namespace arkn
