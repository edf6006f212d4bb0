#pragma once
// The configuration file "ark8.cfg": the 49,864-byte image of the root record.
#include <cstdint>
#include <span>
#include <string>

#include "app/spase_dat.h"

namespace arkn {

inline constexpr const char* kConfigFileName = "ark8.cfg";

// Reads "ark8.cfg" from the current directory, or else from prog_dir, over the
// whole root record; a shorter file replaces only its length. Returns 1, or 0
// when neither file can be opened (the record is unchanged).
int read_config_file(SPASE_DAT& root);

// Stores the window list (front window first, at most 50 kept) and writes the
// root record to "ark8.cfg" in the current directory. Returns 1, or 0 on failure.
int write_config_file(SPASE_DAT& root, std::span<const std::int16_t> windows);

}  // namespace arkn
