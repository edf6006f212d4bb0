#pragma once
// The configuration file "ark8.cfg": the 49,864-byte image of the root record.
#include <cstdint>
#include <span>
#include <string>

#include "app/spase_dat.h"
#include "model/file_io.h"

namespace arkn {

inline constexpr const char* kConfigFileName = "ark8.cfg";

// Reads "ark8.cfg" from the current directory, or else from prog_dir, over the
// whole root record; a shorter file replaces only its length. Returns 1, or 0
// when neither file can be read (the record is unchanged). `status`, when
// given, says how the reading in the current directory went.
int read_config_file(SPASE_DAT& root, FileStatus* status = nullptr);

// Stores the window list (front window first, at most 50 kept) and writes the
// root record to "ark8.cfg" in the current directory. Returns 1, or 0 on
// failure; `status`, when given, says why.
int write_config_file(SPASE_DAT& root, std::span<const std::int16_t> windows,
                      FileStatus* status = nullptr);

}  // namespace arkn
