#pragma once
// Fields of the editors that edit a copy of the stored value: the field shows
// the value clamped to its range or scaled to the display unit, and the
// record receives a value only when the user changed it.
#include <cstdint>

#include "tui/fields/field.h"

namespace arkn::shell {

// An integer field over `stored` through the field's own `scratch`: the view
// is clamped to [min, max], the record written only on a change and then
// with the typed value clamped to the range.
std::int16_t edit_int(const tui::FieldPlace& place, const tui::FieldColors& colors,
                      std::int16_t min, std::int16_t max, std::int16_t& stored,
                      std::int16_t& scratch, Control& c);

// A real field that shows `stored` × `factor` and stores the entered value
// ÷ `factor`; with a factor of 0 (no valid unit) nothing is stored.
std::int16_t edit_scaled(const tui::FieldPlace& place, const tui::FieldColors& colors,
                         double factor, double& stored, double& scratch, Control& c);
// Draws a scaled real field without focus.
void show_scaled(const tui::FieldPlace& place, const tui::FieldColors& colors, double factor,
                 double stored, Control& c);

}  // namespace arkn::shell
