#pragma once
// Fixed-size texts of the file records, held in code page 866.
//
// A field of N bytes holds a text padded with blanks up to `Pad` characters,
// then a NUL when there is room, then zero bytes. Most texts of the model pad to
// N - 1 characters and end in a NUL in their last byte; a few tables (graph code
// tables, the report file name, the moment plane letters) keep other paddings
// that the file format fixes.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace arkn {

template <std::size_t N, std::size_t Pad = N - 1>
struct Text {
  static_assert(Pad <= N);
  static constexpr std::size_t size = N;
  static constexpr std::size_t pad = Pad;

  std::array<char, N> bytes{};

  Text() = default;
  explicit Text(std::string_view cp866) { set(cp866); }

  // Stores `cp866` cut to the field, padded by the field's rule.
  void set(std::string_view cp866) {
    bytes.fill(0);
    std::size_t n = cp866.size() < N ? cp866.size() : N;
    for (std::size_t i = 0; i < n; ++i) bytes[i] = cp866[i];
    for (std::size_t i = n; i < Pad; ++i) bytes[i] = ' ';
  }

  // The text up to its first NUL (or the whole field when there is none).
  std::string_view raw() const {
    std::size_t n = 0;
    while (n < N && bytes[n] != 0) ++n;
    return {bytes.data(), n};
  }

  // The text without the blanks of its padding: what a user calls its value.
  std::string_view trimmed() const {
    std::string_view s = raw();
    while (!s.empty() && s.size() <= Pad && s.back() == ' ') s.remove_suffix(1);
    return s;
  }

  std::string str() const { return std::string(trimmed()); }

  bool operator==(const Text&) const = default;
};

}  // namespace arkn
