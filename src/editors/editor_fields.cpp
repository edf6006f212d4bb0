/*
 * Runs the tui fields on a working copy and carries changes back to the record. The integer and
 * real editors load their scratch when the field gains focus and keep it between calls, while the
 * list functions reload their copy on each call. Clamping or scaling for display alone therefore
 * never alters the record.
 */
#include "editors/editor_fields.h"

#include <algorithm>

#include "tui/fields/int_column.h"
#include "tui/fields/int_field.h"
#include "tui/fields/int_list_field.h"
#include "tui/fields/real_field.h"

namespace arkn::shell {

std::int16_t edit_int(const tui::FieldPlace& place, const tui::FieldColors& colors,
                      std::int16_t min, std::int16_t max, std::int16_t& stored,
                      std::int16_t& scratch, Control& c) {
  // The address of scratch identifies the field, so each field needs its own, living as long as
  // the focus. Loading it on every call would wipe out what is being typed.
  if (tui::field_focus(tui::FieldKind::Int).starts(&scratch)) scratch = stored;
  const std::int16_t r = tui::int_field(place, colors, min, max, false, scratch, c);
  // The field parses what is typed as it stands; the record never holds a
  // value outside the range.
  if (r == tui::kFieldChanged) stored = std::clamp(scratch, min, max);
  return r;
}

std::int16_t edit_scaled(const tui::FieldPlace& place, const tui::FieldColors& colors,
                         double factor, double& stored, double& scratch, Control& c) {
  if (tui::field_focus(tui::FieldKind::Real).starts(&scratch)) scratch = stored * factor;
  // Comparing with the value before the call keeps a mere visit from storing stored * factor /
  // factor, which may differ by rounding. With factor 1000, a stored 0.25 shows as 250, and typing
  // 300 stores 0.3.
  const double before = scratch;
  const std::int16_t r = tui::real_field(place, colors, true, scratch, c);
  // "=" and Enter leave after storing the result: a leave may carry a value too.
  if (factor != 0.0 && scratch != before) stored = scratch / factor;
  return r;
}

void show_scaled(const tui::FieldPlace& place, const tui::FieldColors& colors, double factor,
                 double stored, Control& c) {
  tui::show_real_field(place, colors, stored * factor, c);
}

namespace {

// The copy of the stored list the field edits.
tui::IntList load_copy(std::span<const std::int16_t> stored, std::int16_t stored_count,
                       std::int16_t min, std::int16_t max, ListCopy& copy) {
  const std::size_t room = std::min(stored.size(), copy.values.size());
  copy.count = static_cast<std::int16_t>(std::clamp<int>(stored_count, 0, static_cast<int>(room)));
  // Entries past the count are clamped too, as they come into view when the list grows.
  for (std::size_t i = 0; i < room; ++i) copy.values[i] = std::clamp(stored[i], min, max);
  return {std::span<std::int16_t>(copy.values.data(), room), copy.count, min, max, false};
}

}  // namespace

std::int16_t edit_list(const tui::FieldPlace& place, const tui::FieldColors& colors,
                       std::span<std::int16_t> stored, std::int16_t& stored_count,
                       std::int16_t min, std::int16_t max, int rows, tui::ListView& view,
                       ListCopy& copy, Control& c) {
  const tui::IntList list = load_copy(stored, stored_count, min, max, copy);
  // Taken after the clamping, so that a clamped entry does not count as an edit: with a range of 1
  // to 5, a stored 9 shows as 5 and stays 9 in the record until the user changes it.
  const ListCopy before = copy;
  const std::int16_t r = rows > 0 ? tui::int_column(place, colors, list, rows, view, c)
                                  : tui::int_list_field(place, colors, list, view, true, c);
  for (int i = 0; i < list.capacity(); ++i)
    if (copy.values[static_cast<std::size_t>(i)] != before.values[static_cast<std::size_t>(i)])
      stored[static_cast<std::size_t>(i)] = copy.values[static_cast<std::size_t>(i)];
  // Likewise a stored count beyond the room is shown cut down but rewritten only when the user
  // changes the count.
  if (copy.count != before.count) stored_count = copy.count;
  return r;
}

void show_list(const tui::FieldPlace& place, const tui::FieldColors& colors,
               std::span<std::int16_t> stored, std::int16_t stored_count, std::int16_t min,
               std::int16_t max, int rows, const tui::ListView& view, ListCopy& copy,
               Control& c) {
  // Overwrites `copy` with the stored list, so nothing in it has to survive between calls.
  const tui::IntList list = load_copy(stored, stored_count, min, max, copy);
  if (rows > 0) tui::show_int_column(place, colors, list, rows, view, c);
  else tui::show_int_list_field(place, colors, list, view, c);
}

}  // namespace arkn::shell
