#pragma once
// An array of whole numbers edited by a list field or a column field.
#include <cstdint>
#include <span>

namespace arkn::tui {

struct IntList {
  std::span<std::int16_t> values;  // room for the largest count
  std::int16_t& count;             // values in use
  std::int16_t min = 0;            // every value is kept in [min, max]
  std::int16_t max = 0;
  bool minus = false;              // "-" may be typed

  int capacity() const { return static_cast<int>(values.size()); }
  std::int16_t& at(int i) const { return values[static_cast<std::size_t>(i)]; }
  // Removes value `i`; the following ones move up.
  void remove(int i) const;
};

// Which part of the list shows: the first item (or row) shown and the
// current one. Held by the caller between calls.
struct ListView {
  std::int16_t first = 0;
  std::int16_t current = 0;
};

}  // namespace arkn::tui
