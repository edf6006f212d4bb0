#pragma once
// The law file: the 36-byte image of Law_14, with no header.
#include <string>

#include "model/arg.h"
#include "model/file_io.h"

namespace arkn {

inline constexpr std::size_t kLawFileSize = 36;
inline constexpr const char* kDefaultLawFile = "L14.L14";

// Reads up to 36 bytes of the file over the law; a short file replaces only its
// length. Returns 1, or 0 when the file cannot be read (the law is unchanged);
// `status`, when given, says why.
int load_law(Law_14& law, const std::string& file_name, FileStatus* status = nullptr);

// Reads the law from a file of exactly 36 bytes. Returns 1, or 0 when the
// file cannot be read or has another size (the law is unchanged).
int load_whole_law(Law_14& law, const std::string& file_name, FileStatus* status = nullptr);

// Writes the law's image; returns 1, or 0 when the file cannot be written.
int save_law(const Law_14& law, const std::string& file_name, FileStatus* status = nullptr);

}  // namespace arkn
