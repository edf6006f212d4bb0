#pragma once
// An array of whole numbers shown on one line, separated by blanks, and
// edited as text: "1,2,,3" gives 1, 2 and 3.
#include <cstdint>

#include "tui/fields/field.h"
#include "tui/fields/int_list.h"

namespace arkn::tui {

// Edits `list` when `editable`; `view` holds the first item shown and the
// current item. Results: 2 changed, 1 kept, 0 leave.
std::int16_t int_list_field(const FieldPlace& place, const FieldColors& colors,
                            const IntList& list, ListView& view, bool editable, Control& c);
// Draws the field without focus.
void show_int_list_field(const FieldPlace& place, const FieldColors& colors,
                         const IntList& list, const ListView& view, Control& c);

}  // namespace arkn::tui
