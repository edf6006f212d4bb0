#include "editors/editor_fields.h"

#include <algorithm>

#include "tui/fields/int_field.h"
#include "tui/fields/real_field.h"

namespace arkn::shell {

std::int16_t edit_int(const tui::FieldPlace& place, const tui::FieldColors& colors,
                      std::int16_t min, std::int16_t max, std::int16_t& stored,
                      std::int16_t& scratch, Control& c) {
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

}  // namespace arkn::shell
