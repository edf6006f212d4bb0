// The work-time window " Время работы": the time of the given positions.
#include <algorithm>

#include "editors/editor_window.h"
#include "editors/editor_windows.h"
#include "editors/value_table.h"
#include "model/access.h"
#include "shell/handler.h"
#include "shell/renew.h"
#include "shell/window_numbers.h"

namespace arkn::editors {

namespace {

// Edits the times of the given positions, held in the single table root.model.time_arg. build
// loads that table into g.table and shows it, and changed stores it back when the value column was
// edited.
constexpr EditorLook kLook{shell::kWinWorkTime, 2, 2, 23, 9, tui::kFixedSize, " Время работы"};

struct State {
  Editor e;
  ValueTable table;
};
State g;

void build(SPASE_DAT& root) {
  MODEL& m = root.model;
  Editor& e = g.e;
  const int n = pos_count(m);
  // Loading is held off while the column is edited, so the list being typed survives the redraw;
  // the old fields must still be there for the test.
  if (!column_focused(e.form, e.fields)) g.table.load(m.time_arg, n);
  e.body.clear();
  // When zero_pos is 1 the shown count leaves one position out: 13 positions print as 12.
  append_format(e.body, e.okno.width, " Число положений : %-3d ", n - (m.zero_pos == 1 ? 1 : 0));
  g.table.append_lines(e.body, m.time_arg, n, "c", 1.0, e.okno.width);
  e.fields.clear();
  g.table.add_fields(e.fields, m.time_arg, n, 1.0, 0, 1);
}

void changed(SPASE_DAT& root) {
  if (column_focused(g.e.form, g.e.fields))
    g.table.store(root.model.time_arg, pos_count(root.model));
}

std::optional<std::int16_t> event(SPASE_DAT& root, FormEvent) {
  // The key handler wants a record index and a count; here there is one table, so index 0 of 1.
  int only = 0;
  return table_editor_keys(root, g.table, root.model.time_arg, only, 1);
}

bool vertical(SPASE_DAT& root, int dir) {
  return value_focused(g.e.form, g.e.fields, root.model.time_arg) && g.table.step(dir);
}

constexpr EditorHooks kHooks{build, nullptr, changed, event, vertical};

}  // namespace

std::int16_t time_editor(std::int16_t msg, SPASE_DAT& root) {
  return editor_message(g.e, kLook, kHooks, msg, root);
}

void reset_time_editor() { shell::renew(g); }

}  // namespace arkn::editors
