#pragma once
// An array of whole numbers shown as a column of cells, one value per row,
// with an empty row below the last for appending.
#include <cstdint>

#include "tui/fields/field.h"
#include "tui/fields/int_list.h"

namespace arkn::tui {

// Edits `list` in a column of `rows` visible rows from `place` (its width is
// the width of a cell); `view` holds the first row shown and the current row.
// Results: 2 changed (and after Home, End, and reaching the empty row), 1
// kept, 0 leave.
std::int16_t int_column(const FieldPlace& place, const FieldColors& colors, const IntList& list,
                        int rows, ListView& view, Control& c);
// Draws the column without focus.
void show_int_column(const FieldPlace& place, const FieldColors& colors, const IntList& list,
                     int rows, const ListView& view, Control& c);

}  // namespace arkn::tui
