#pragma once
// Little-endian numbers read out of a file's bytes at an offset.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>

namespace arkn::testing {

inline std::int16_t i16_at(const std::string& b, std::size_t off) {
  return static_cast<std::int16_t>(static_cast<std::uint8_t>(b[off]) |
                                   (static_cast<std::uint8_t>(b[off + 1]) << 8));
}

inline double f64_at(const std::string& b, std::size_t off) {
  std::uint64_t v = 0;
  for (int i = 7; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[off + i]);
  return std::bit_cast<double>(v);
}

}  // namespace arkn::testing
