#pragma once
// Fields of the editors that edit a copy of the stored value: the field shows
// the value clamped to its range or scaled to the display unit, and the
// record receives a value only when the user changed it.
#include <array>
#include <cstdint>
#include <span>

#include "tui/fields/field.h"
#include "tui/fields/int_list.h"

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

// What a list field shows of a stored list: the count clamped to the room,
// the values to their range. Only the entries the user changed go back.
struct ListCopy {
  std::array<std::int16_t, 10> values{};
  std::int16_t count = 0;
};

// A list of `stored` (room for stored.size() values, `stored_count` in use)
// edited as a column of `rows` rows (int_column) or, with rows = 0, on one
// line (int_list_field); the view holds first and current item.
std::int16_t edit_list(const tui::FieldPlace& place, const tui::FieldColors& colors,
                       std::span<std::int16_t> stored, std::int16_t& stored_count,
                       std::int16_t min, std::int16_t max, int rows, tui::ListView& view,
                       ListCopy& copy, Control& c);
// Draws such a list without focus.
void show_list(const tui::FieldPlace& place, const tui::FieldColors& colors,
               std::span<std::int16_t> stored, std::int16_t stored_count, std::int16_t min,
               std::int16_t max, int rows, const tui::ListView& view, ListCopy& copy,
               Control& c);

}  // namespace arkn::shell
