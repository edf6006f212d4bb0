// The editor of the active moments " Моменты ": the vector the current moment
// acts on, its plane, its magnitude at the given positions, and its graph
// over the positions.
#include <algorithm>

#include "editors/editor_window.h"
#include "editors/editor_windows.h"
#include "editors/load_table_editor.h"
#include "editors/value_table.h"
#include "model/access.h"
#include "model/units.h"
#include "shell/handler.h"
#include "shell/renew.h"
#include "shell/window_numbers.h"

namespace arkn::editors {

namespace {

// Edits one active moment at a time in root.model, with its values by position in a table and a
// graph beside them. build prints the record chosen by g.current and lays the fields over the
// text; the other hooks pass g and kMoments to the shared load functions, which clamp the record,
// store the table and handle keys. The value table keeps its own list of positions between builds,
// so the order of loading and storing matters.
constexpr EditorLook kLook{shell::kWinMoments, 6, 6, 50, 12, tui::kNormalSize, " Моменты "};
constexpr int kTextWidth = 26;
constexpr int kTableLine = 4;
constexpr int kPlanes = 3;

LoadTableEditor g;

constexpr LoadKind kMoments{
    [](const MODEL& m) { return moment_count(m.dinam); },
    [](MODEL& m, int k) -> Arg& { return m.dinam.moments[static_cast<std::size_t>(k)]; }, kMoment};

int current_moment(const MODEL& m) { return shown_record(g, kMoments, m); }
// With no moments in use this is record 0, so build has a record to show.
Moment& moment_of(MODEL& m) { return m.dinam.moments[static_cast<std::size_t>(current_moment(m))]; }

void build(SPASE_DAT& root) {
  MODEL& m = root.model;
  const ED_IZM& u = m.units;
  Editor& e = g.e;
  const int w = e.okno.width;
  Moment& mo = moment_of(m);
  const int n = pos_count(m);
  const double fm = unit_factor(u, kMoment);
  // While the value column is being edited the table holds the user's list, and reloading would
  // overwrite it before it is stored. The test reads the previous fields, so it must come before
  // they are cleared.
  if (!column_focused(e.form, e.fields)) g.table.load(mo, n);
  const auto plane = plane_letters(mo);
  e.body.clear();
  append_format(e.body, w, " Число моментов: %-3d     ", moment_count(m.dinam));
  append_format(e.body, w, "        %3d-й момент      ", current_moment(m) + 1);
  append_format(e.body, w, " Вектор приложения : %-3d ", mo.app_vec);
  append_format(e.body, w, " Плоскость действия: %1c%1c  ", plane[0], plane[1]);
  g.table.append_lines(e.body, mo, n, unit_name(u, kMoment), fm, w);
  e.fields.clear();
  add_int(e.fields, 0, 0, 17, 3, m.dinam.n_moment, 0, kMaxMoment);
  add_int(e.fields, 1, 2, 21, 3, mo.app_vec, 0, kMaxVec);
  // Each choice is a pair of letters, so the three planes take the first 6 bytes of plane_codes.
  add_cycler(e.fields, 2, 3, 21, 2, mo.plane,
             std::string_view(mo.plane_codes.bytes.data(), 2 * kPlanes), kPlanes);
  // Rows go on from 3 and lines from 4, just below the four caption lines.
  g.table.add_fields(e.fields, mo, n, fm, 3, kTableLine);
}

void decorate(SPASE_DAT& root) { decorate_load(g, kMoments, root, kTextWidth); }
void changed(SPASE_DAT& root) { load_changed(g, kMoments, root); }
std::optional<std::int16_t> event(SPASE_DAT& root, FormEvent) {
  return load_event(g, kMoments, root);
}
bool vertical(SPASE_DAT& root, int dir) { return load_vertical(g, kMoments, root, dir); }

constexpr EditorHooks kHooks{build, decorate, changed, event, vertical};

}  // namespace

std::int16_t moment_editor(std::int16_t msg, SPASE_DAT& root) {
  return editor_message(g.e, kLook, kHooks, msg, root);
}

void reset_moment_editor() { shell::renew(g); }

}  // namespace arkn::editors
