// What the force and moment editors share.
#include "editors/load_table_editor.h"

#include <algorithm>

#include "model/access.h"

namespace arkn::editors {

// Ties an editor's current record to its value table, graph and keys, with LoadKind telling how to
// count the records and reach their tables. Every access goes through the clamped index: with 3
// records a current of 5 gives 2, and with none it gives 0, so record 0 must exist even when
// unused.
int shown_record(const LoadTableEditor& ed, const LoadKind& kind, const MODEL& m) {
  return std::clamp(ed.current, 0, std::max(kind.count_of(m) - 1, 0));
}

Arg& shown_table(const LoadTableEditor& ed, const LoadKind& kind, MODEL& m) {
  return kind.table_of(m, shown_record(ed, kind, m));
}

void decorate_load(LoadTableEditor& ed, const LoadKind& kind, SPASE_DAT& root, int text_width) {
  MODEL& m = root.model;
  show_graph_beside(ed.e.okno, text_width, shown_table(ed, kind, m), pos_count(m),
                    unit_factor(m.units, kind.quantity), ed.table.selected(pos_count(m)),
                    root.control, ed.graph, ed.e.whole);
}

void load_changed(LoadTableEditor& ed, const LoadKind& kind, SPASE_DAT& root) {
  MODEL& m = root.model;
  // Only a change in field 0 writes the clamped index back; in the moment editor that field is the
  // count.
  if (ed.e.form.focus == 0) ed.current = shown_record(ed, kind, m);
  // Outside the value column the table is not stored, so editing another field leaves the record's
  // values alone.
  if (column_focused(ed.e.form, ed.e.fields))
    ed.table.store(shown_table(ed, kind, m), pos_count(m));
}

std::optional<std::int16_t> load_event(LoadTableEditor& ed, const LoadKind& kind, SPASE_DAT& root) {
  ed.current = shown_record(ed, kind, root.model);
  return table_editor_keys(root, ed.table, shown_table(ed, kind, root.model), ed.current,
                           kind.count_of(root.model));
}

bool load_vertical(LoadTableEditor& ed, const LoadKind& kind, SPASE_DAT& root, int dir) {
  return value_focused(ed.e.form, ed.e.fields, shown_table(ed, kind, root.model)) &&
         ed.table.step(dir);
}

}  // namespace arkn::editors
