#pragma once
// A real number typed into a field that is also a small calculator:
// "2*3=" stores 6.
#include <cstdint>

#include "tui/fields/field.h"

namespace arkn::tui {

// Edits `value`; `minus` lets "-" start a number. Results: 2 after an
// operator (the value holds the result so far), 1 kept, 0 leave ("=" and
// Enter after storing the result; Alt held, other keys, clicks elsewhere after
// evaluating what was typed).
std::int16_t real_field(const FieldPlace& place, const FieldColors& colors, bool minus,
                        double& value, Control& c);
// Draws the field without focus.
void show_real_field(const FieldPlace& place, const FieldColors& colors, double value,
                     Control& c);

}  // namespace arkn::tui
