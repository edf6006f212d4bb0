// The value table of the per-position editors.
#include "editors/value_table.h"

#include <algorithm>
#include <cstdio>

#include "model/access.h"
#include "model/arg_report.h"
#include "model/cp866.h"
#include "model/model_ops.h"
#include "shell/handler.h"
#include "tui/codes.h"
#include "tui/events.h"

namespace arkn::editors {

// The selection survives a reload as a row index, not as a position number, so the same row may
// then show another position.
void ValueTable::load(const Arg& arg, int n) {
  n = std::clamp(n, 1, kMaxPos);
  count = 0;
  for (int p = 0; p < n; ++p)
    if (arg.given[static_cast<std::size_t>(p)] == 1)
      list[static_cast<std::size_t>(count++)] = static_cast<std::int16_t>(p);
  view.current =
      static_cast<std::int16_t>(std::clamp<int>(view.current, 0, std::max(count - 1, 0)));
  // Scrolls only as far as needed to keep the selected row visible. With 5 rows and row 6
  // selected, the first row may lie in 2..6, so 0 becomes 2 while 4 stays.
  view.first = static_cast<std::int16_t>(
      std::clamp<int>(view.first, std::max(view.current - kTableRows + 1, 0), view.current));
}

int ValueTable::selected(int n) const {
  if (view.current < 0 || view.current >= count) return -1;
  const int p = list[static_cast<std::size_t>(view.current)];
  // A listed number may lie outside the current range, and add_fields indexes the values with the
  // result, so such a number counts as no selection.
  return p >= 0 && p < std::clamp(n, 1, kMaxPos) ? p : -1;
}

void ValueTable::store(Arg& arg, int n) const {
  n = std::clamp(n, 1, kMaxPos);
  // This has to run while the old flags still stand, since the fill below wipes out which
  // positions were given.
  complete(arg, n);
  arg.given.fill(0);
  // A number listed twice just sets its flag again; the list keeps its order until load() rebuilds
  // it.
  for (int k = 0; k < count; ++k) {
    const int p = list[static_cast<std::size_t>(k)];
    if (p >= 0 && p < n) arg.given[static_cast<std::size_t>(p)] = 1;
  }
}

bool ValueTable::step(int dir) {
  const int k = view.current + dir;
  if (k < 0 || k >= count) return false;
  view.current = static_cast<std::int16_t>(k);
  if (view.current < view.first) view.first = view.current;
  // Moving down from row 4 with first at 0 selects row 5, just below the visible rows 0..4, so
  // first becomes 1.
  if (view.current >= view.first + kTableRows)
    view.first = static_cast<std::int16_t>(view.current - kTableRows + 1);
  return true;
}

void ValueTable::append_lines(std::string& body, const Arg& arg, int n, const char* unit,
                              double factor, int width) const {
  // The heading comes from the table printer; the rows follow the column,
  // which may show the positions in the order they are being typed.
  std::array<char, kTableHeading*(kTableWidth + 1)> heading{};
  print_table(arg, 0, n, unit, factor, kTableWidth + 1, heading);
  for (int k = 0; k < kTableHeading; ++k) {
    // Heading lines start 24 characters apart in the buffer, and the last character of each stride
    // is left out.
    std::string line(heading.data() + k * (kTableWidth + 1), kTableWidth);
    line.resize(static_cast<std::size_t>(width), ' ');
    body += line;
  }
  const std::string bar = cp866("│");
  for (int r = 0; r < kTableRows; ++r) {
    const int k = view.first + r;
    std::string line = "        " + bar + "             ";
    if (k < count) {
      const int p = list[static_cast<std::size_t>(k)];
      const double v = valid_pos(p) ? arg.value[static_cast<std::size_t>(p)] * factor : 0.0;
      char pos[8], val[32];
      std::snprintf(pos, sizeof pos, "%-3d", p);
      std::snprintf(val, sizeof val, "%-12.7g", v);
      // The number starts at cell 2 and the value at cell 10, matching kTablePosCol and
      // kTableValueCol, so the fields of add_fields lie exactly over this text.
      line = std::string("  ") + pos + "   " + bar + " " + val + " ";
    }
    line.resize(static_cast<std::size_t>(width), ' ');
    body += line;
  }
}

void ValueTable::add_fields(std::vector<FormField>& fields, Arg& arg, int n, double factor, int row,
                            int line) {
  n = std::clamp(n, 1, kMaxPos);
  binding.emplace(tui::IntList{list, count, 0, static_cast<std::int16_t>(n - 1), false});
  FormField column;
  column.type = FieldType::Column;
  column.row = row;
  column.line = line + kTableHeading;
  column.col = kTablePosCol;
  column.width = kTablePosWidth;
  // The field points into this table, which must therefore stay in place while the fields are in
  // use.
  column.list = &*binding;
  column.view = &view;
  column.rows = kTableRows;
  fields.push_back(column);
  const int p = selected(n);
  if (p < 0) return;
  FormField value;
  value.type = FieldType::Real;
  value.row = row;
  value.line = line + kTableHeading + (view.current - view.first);
  value.col = kTableValueCol;
  value.width = kTableValueWidth;
  value.d = &arg.value[static_cast<std::size_t>(p)];
  value.factor = factor;
  fields.push_back(value);
}

std::optional<std::int16_t> table_editor_keys(SPASE_DAT& root, ValueTable& table, Arg& shown,
                                              int& current, int count) {
  const Control& c = root.control;
  if (!tui::key_read(c) || tui::alt_held(c)) return std::nullopt;
  MODEL& m = root.model;
  if (c.key == tui::kChEnter) {
    complete_args(m);
    table.load(shown, pos_count(m));
    return shell::kResModelChanged;
  }
  if (c.key == tui::kChEscape) return shell::kResNotMine;
  if (tui::ext_key(c, tui::kScanPgUp) || tui::ext_key(c, tui::kScanPgDn)) {
    const int k = current + (tui::ext_key(c, tui::kScanPgUp) ? -1 : 1);
    // Paging past either end stays on the same record but still resets the view and asks for a
    // redraw; a count of 0 gives record 0.
    current = std::clamp(k, 0, std::max(count - 1, 0));
    table.view = {};
    return shell::kResRedraw;
  }
  return std::nullopt;
}

bool column_focused(const Form& form, const std::vector<FormField>& fields) {
  return form.focus >= 0 && form.focus < static_cast<int>(fields.size()) &&
         fields[static_cast<std::size_t>(form.focus)].type == FieldType::Column;
}

// Other fields can be of type Real too, so the value field is recognised by its target address
// lying inside this table's value array.
bool value_focused(const Form& form, const std::vector<FormField>& fields, const Arg& arg) {
  if (form.focus < 0 || form.focus >= static_cast<int>(fields.size())) return false;
  const FormField& f = fields[static_cast<std::size_t>(form.focus)];
  return f.type == FieldType::Real && f.d >= arg.value.data() &&
         f.d < arg.value.data() + arg.value.size();
}

}  // namespace arkn::editors
