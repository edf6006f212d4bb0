#pragma once
// The engine-diagram file: a 16-bit count and that many 112-byte DVS records.
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "dynamics/dvs.h"
#include "model/file_io.h"
#include "model/limits.h"

namespace arkn {

inline constexpr std::size_t kDvsRecordSize = 112;
inline constexpr const char* kDefaultDvsFile = "dvs.dvs";
// The longest file: the count and three records.
inline constexpr std::size_t kDvsFileSize = 2 + kMaxDvs * kDvsRecordSize;

// Reads the count into n_dvs and that many records over `dvs`. A count outside
// 0..3 is clamped to the three records there are, and the clamped count is kept;
// a short file replaces only what it holds. Returns 1, or 0 when the file
// cannot be read (nothing changes); `status`, when given, says why.
int load_dvs(const std::string& file_name, std::int16_t& n_dvs, std::array<DVS, kMaxDvs>& dvs,
             FileStatus* status = nullptr);

// Reads the image of a file as load_dvs does.
void dvs_from_image(std::span<const std::uint8_t> image, std::int16_t& n_dvs,
                    std::array<DVS, kMaxDvs>& dvs);

// Writes the count (clamped to 0..3) and the records in use; 1, or 0 on failure.
int save_dvs(const std::string& file_name, std::int16_t n_dvs,
             const std::array<DVS, kMaxDvs>& dvs, FileStatus* status = nullptr);

}  // namespace arkn
