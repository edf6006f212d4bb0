#pragma once
// A line of text edited in place: a window of `width` cells over a buffer of
// fixed length, with insert and overwrite modes.
#include <cstdint>
#include <span>

#include "tui/fields/field.h"

namespace arkn::tui {

// Edits `buffer` (its size is the maximum length). `scroll` is the first
// character shown, `cursor` the cell of the cursor within the field; both are
// kept by the caller. Results: 11 Enter, 5 Escape or right click, 2 changed,
// 1 kept, 0 leave.
std::int16_t text_field(const FieldPlace& place, const FieldColors& colors,
                        std::span<char> buffer, std::int16_t& scroll, std::int16_t& cursor,
                        Control& c);
// Draws the field without focus.
void show_text_field(const FieldPlace& place, const FieldColors& colors,
                     std::span<const char> buffer, std::int16_t scroll, Control& c);

}  // namespace arkn::tui
