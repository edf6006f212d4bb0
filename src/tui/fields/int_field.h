#pragma once
// A whole number typed into a field, kept within [min, max] when the field
// takes the focus and parsed after every key.
#include <cstdint>

#include "tui/fields/field.h"

namespace arkn::tui {

// Edits `value`; `minus` allows "-". Results: 2 changed, 1 kept, 0 leave
// (Left, Right, Tab, Alt or Shift held, other keys, clicks elsewhere).
std::int16_t int_field(const FieldPlace& place, const FieldColors& colors, std::int16_t min,
                       std::int16_t max, bool minus, std::int16_t& value, Control& c);
// Draws the field without focus.
void show_int_field(const FieldPlace& place, const FieldColors& colors, std::int16_t value,
                    Control& c);

}  // namespace arkn::tui
