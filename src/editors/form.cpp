// The form of an editor window.
#include "editors/form.h"

#include <algorithm>
#include <string>

#include "editors/editor_fields.h"
#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/events.h"
#include "tui/fields/choice_fields.h"
#include "tui/fields/int_column.h"
#include "tui/fields/int_field.h"

namespace arkn::editors {

namespace {

// The shown value of real field k: its slot in the form.
double& shown_slot(Form& form, int k) {
  return form.shown[static_cast<std::size_t>(k) % form.shown.size()];
}

// The shown value of int or cycler field k.
std::int16_t& int_slot(Form& form, int k) {
  return form.ishown[static_cast<std::size_t>(k) % form.ishown.size()];
}

// The text of a list from item `first`: the numbers, one blank between two.
std::string list_text(const tui::IntList& list, int first, int upto) {
  std::string s;
  for (int i = first; i < upto && i < list.count; ++i) {
    if (!s.empty()) s += ' ';
    s += std::to_string(list.at(i));
  }
  return s;
}

// A line of numbers of which one is chosen: Left and Right choose the
// neighbour, a click the number under it; the chosen one shows in the focus
// colour. Changing the choice is a change of the field.
std::int16_t choose_in_list(const tui::FieldPlace& p, const tui::FieldColors& colors,
                            const tui::IntList& list, tui::ListView& v, bool focused, Control& c) {
  std::int16_t r = tui::kFieldKept;
  const int last = std::max<int>(list.count - 1, 0);
  v.current = static_cast<std::int16_t>(std::clamp<int>(v.current, 0, last));
  if (focused && tui::key_read(c)) {
    const bool left = tui::ext_key(c, tui::kScanLeft), right = tui::ext_key(c, tui::kScanRight);
    if (tui::alt_held(c) || (!left && !right))
      r = tui::kFieldLeave;
    else if (const int k = v.current + (left ? -1 : 1); k >= 0 && k <= last) {
      v.current = static_cast<std::int16_t>(k);
      r = tui::kFieldChanged;
    }
  } else if (focused && (tui::left_click(c) || tui::right_click(c))) {
    r = tui::kFieldLeave;
    if (tui::left_click(c) && tui::clicked_on(c, p)) {
      const int at = tui::mouse_cell(c).col - p.col;
      int from = 0;
      for (int i = v.first; i < list.count; ++i) {
        const int len = static_cast<int>(std::to_string(list.at(i)).size());
        if (at < from + len + 1) {
          r = i != v.current ? tui::kFieldChanged : tui::kFieldKept;
          v.current = static_cast<std::int16_t>(i);
          break;
        }
        from += len + 1;
      }
    }
  }
  // The line starts early enough to show the chosen number whole.
  v.first = static_cast<std::int16_t>(std::clamp<int>(v.first, 0, v.current));
  const auto shown_width = [&] {
    return static_cast<int>(list_text(list, v.first, v.current + 1).size());
  };
  while (v.first < v.current && shown_width() > p.width) ++v.first;
  tui::CursorHidden hidden(c);
  tui::draw_field_text(p, list_text(list, v.first, list.count), colors.normal);
  if (list.count > 0) {
    const std::string before = list_text(list, v.first, v.current);
    const int at = static_cast<int>(before.size()) + (before.empty() ? 0 : 1);
    const std::string item = std::to_string(list.at(v.current));
    const int room = std::min(static_cast<int>(item.size()), p.width - at);
    if (room > 0)
      tui::draw_field_text({p.page, p.row, p.col + at, room}, item,
                           r == tui::kFieldLeave || !focused ? colors.normal : colors.focus);
  }
  return r;
}

// Calls field k on the control `c`: with the focus when `focused`, else only drawn.
std::int16_t call_field(Form& form, const std::vector<FormField>& fields, int k, const tui::Okno& w,
                        SPASE_DAT& root, Control& c, bool focused) {
  const FormField& f = fields[static_cast<std::size_t>(k)];
  const tui::FieldPlace p = field_place(w, f);
  const tui::FieldColors colors = tui::FieldColors::of(root.config);
  switch (f.type) {
    case FieldType::Int: {
      // The field shows the value clamped to its range and writes the model
      // only when the user types: a count out of range in a loaded model
      // stays as it was until then.
      if (!focused)
        return tui::show_int_field(p, colors, std::clamp(*f.i, f.min, f.max), c), tui::kFieldKept;
      return shell::edit_int(p, colors, f.min, f.max, *f.i, int_slot(form, k), c);
    }
    case FieldType::Real: {
      if (!focused) return shell::show_scaled(p, colors, f.factor, *f.d, c), tui::kFieldKept;
      const double before = *f.d;
      const std::int16_t r = shell::edit_scaled(p, colors, f.factor, *f.d, shown_slot(form, k), c);
      return *f.d != before && r != tui::kFieldLeave ? tui::kFieldChanged : r;
    }
    case FieldType::Cycler: {
      std::int16_t& shown = int_slot(form, k);
      shown = *f.i >= 0 && *f.i < f.count ? *f.i : std::int16_t{0};
      if (!focused)
        return tui::show_cycler(p, colors, f.options, f.count, shown, c), tui::kFieldKept;
      const std::int16_t r = tui::cycler(p, colors, f.options, f.count, shown, c);
      if (r == tui::kFieldChanged) *f.i = shown;
      return r;
    }
    case FieldType::Button:
      if (!focused) return tui::show_button(p, colors, f.options, c), tui::kFieldKept;
      return tui::button(p, colors, f.options, c);
    case FieldType::Column:
      if (!focused)
        return tui::show_int_column(p, colors, *f.list, f.rows, *f.view, c), tui::kFieldKept;
      return tui::int_column(p, colors, *f.list, f.rows, *f.view, c);
    case FieldType::List:
      return choose_in_list(p, colors, *f.list, *f.view, focused, c);
  }
  return tui::kFieldKept;
}

// True when the pointer is on the cells of field `f`.
bool on_field(const tui::Okno& w, const FormField& f, const Control& c) {
  const tui::FieldPlace p = field_place(w, f);
  const tui::Cell m = tui::mouse_cell(c);
  const int rows = f.type == FieldType::Column ? f.rows : 1;
  return m.row >= p.row && m.row < p.row + rows && m.col >= p.col && m.col < p.col + p.width;
}

// Left and Right: the neighbouring field of the same row.
bool move_in_row(Form& form, const std::vector<FormField>& fields, int step) {
  const int n = static_cast<int>(fields.size());
  const int k = form.focus + step;
  if (k < 0 || k >= n) return false;
  if (fields[static_cast<std::size_t>(k)].row != fields[static_cast<std::size_t>(form.focus)].row)
    return false;
  form.focus = k;
  return true;
}

// What the editor's form does with an event the focused field gave up.
FormEvent given_up(Form& form, const std::vector<FormField>& fields, const tui::Okno& w,
                   SPASE_DAT& root, const VerticalHook& vertical) {
  Control& c = root.control;
  if (tui::left_click(c)) {
    for (int k = 0; k < static_cast<int>(fields.size()); ++k)
      if (on_field(w, fields[static_cast<std::size_t>(k)], c)) {
        form.focus = k;
        call_field(form, fields, k, w, root, c, true);
        return FormEvent::Moved;
      }
    return FormEvent::Leave;
  }
  if (!tui::key_read(c) || tui::alt_held(c)) return FormEvent::Leave;
  if (tui::ext_key(c, tui::kScanUp) || tui::ext_key(c, tui::kScanDown) || c.key == tui::kChTab) {
    const int dir = tui::ext_key(c, tui::kScanUp) ? -1 : 1;
    if (c.key != tui::kChTab && vertical && vertical(dir)) return FormEvent::Moved;
    move_row(form, fields, dir);
    return FormEvent::Moved;
  }
  if (tui::ext_key(c, tui::kScanLeft) || tui::ext_key(c, tui::kScanRight))
    return move_in_row(form, fields, tui::ext_key(c, tui::kScanLeft) ? -1 : 1) ? FormEvent::Moved
                                                                               : FormEvent::None;
  return FormEvent::Leave;
}

}  // namespace

tui::FieldPlace field_place(const tui::Okno& w, const FormField& f) {
  return {w.page, w.body_row() + f.line, w.col + f.col, f.width};
}

void clamp_focus(Form& form, const std::vector<FormField>& fields) {
  form.focus = std::clamp(form.focus, 0, std::max(static_cast<int>(fields.size()) - 1, 0));
}

void move_row(Form& form, const std::vector<FormField>& fields, int step) {
  if (fields.empty()) return;
  clamp_focus(form, fields);
  const int n = static_cast<int>(fields.size());
  const int row = fields[static_cast<std::size_t>(form.focus)].row;
  int k = form.focus;
  do {  // the first field whose row differs, in the direction of the step
    k = (k + step + n) % n;
  } while (k != form.focus && fields[static_cast<std::size_t>(k)].row == row);
  const int target = fields[static_cast<std::size_t>(k)].row;
  while (k > 0 && fields[static_cast<std::size_t>(k - 1)].row == target) --k;
  form.focus = k;
}

void draw_form(Form& form, const std::vector<FormField>& fields, const tui::Okno& w,
               SPASE_DAT& root, bool fresh) {
  if (fields.empty() || !w.is_open()) return;
  clamp_focus(form, fields);
  if (fresh)
    tui::reset_field_focus();
  else
    tui::mark_fields_stale();
  Control quiet = root.control;
  quiet.key_event = quiet.mouse_event = 0;
  for (int k = 0; k < static_cast<int>(fields.size()); ++k)
    if (k != form.focus) call_field(form, fields, k, w, root, quiet, false);
  call_field(form, fields, form.focus, w, root, quiet, true);
}

FormEvent run_form(Form& form, const std::vector<FormField>& fields, const tui::Okno& w,
                   SPASE_DAT& root, const VerticalHook& vertical) {
  if (fields.empty()) return FormEvent::Leave;
  clamp_focus(form, fields);
  // Left and Right switch from a column to its neighbour at once: a number
  // of a few digits needs no walking through its cells.
  const Control& c = root.control;
  if (fields[static_cast<std::size_t>(form.focus)].type == FieldType::Column && !tui::alt_held(c) &&
      (tui::ext_key(c, tui::kScanLeft) || tui::ext_key(c, tui::kScanRight)))
    return given_up(form, fields, w, root, vertical);
  const std::int16_t r = call_field(form, fields, form.focus, w, root, root.control, true);
  switch (r) {
    case tui::kFieldChanged:
      return FormEvent::Changed;
    case tui::kFieldPressed:
      return FormEvent::Pressed;
    case tui::kFieldLeave:
      return given_up(form, fields, w, root, vertical);
    default:
      return FormEvent::None;
  }
}

}  // namespace arkn::editors
