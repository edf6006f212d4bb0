#pragma once
// What the force and moment editors share: a few records in use, the current
// one with its per-position table, the value table and the graph of it.
#include <cstdint>
#include <optional>

#include "app/spase_dat.h"
#include "editors/arg_graph.h"
#include "editors/editor_window.h"
#include "editors/value_table.h"
#include "model/units.h"

namespace arkn::editors {

// The records an editor goes through.
struct LoadKind {
  int (*count_of)(const MODEL&);    // records in use
  Arg& (*table_of)(MODEL&, int k);  // the table of record k
  Quantity quantity;                // the unit of its values
};

struct LoadTableEditor {
  Editor e;
  ValueTable table;
  GraphShown graph;  // what the graph on the screen was drawn from
  int current = 0;   // the record shown, from 0
};

// The record shown, kept among those in use (the first when none is).
int shown_record(const LoadTableEditor& ed, const LoadKind& kind, const MODEL& m);
// Its table.
Arg& shown_table(const LoadTableEditor& ed, const LoadKind& kind, MODEL& m);

// The graph right of the first `text_width` columns.
void decorate_load(LoadTableEditor& ed, const LoadKind& kind, SPASE_DAT& root, int text_width);
// After a change: a new count keeps the record shown in use; a new list of
// positions goes into the table.
void load_changed(LoadTableEditor& ed, const LoadKind& kind, SPASE_DAT& root);
// Enter, Esc, PgUp and PgDn.
std::optional<std::int16_t> load_event(LoadTableEditor& ed, const LoadKind& kind, SPASE_DAT& root);
// Up and Down in the value field: the neighbouring given position.
bool load_vertical(LoadTableEditor& ed, const LoadKind& kind, SPASE_DAT& root, int dir);

}  // namespace arkn::editors
