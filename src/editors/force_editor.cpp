// The editor of the active forces " Силы ": the line of action and the point
// of application of the current force, its magnitude at the given positions,
// and its graph over the positions.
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

constexpr EditorLook kLook{shell::kWinForces, 5, 5, 54, 16, tui::kNormalSize, " Силы "};
// At the opening width of 54 this leaves the graph 19 columns in a planar model and 10 in a
// spatial one.
constexpr int kPlanarText = 35, kSpatialText = 44;  // the graph fills the rest
// `build` writes eight lines, 0 to 7, before the table. A line added or removed there moves this
// number and the line numbers of the fields below it.
constexpr int kTableLine = 8;

LoadTableEditor g;

// What the shared load functions need to work on forces: how many there are, and record k as its
// Arg part.
constexpr LoadKind kForces{
    [](const MODEL& m) { return force_count(m.dinam); },
    [](MODEL& m, int k) -> Arg& { return m.dinam.forces[static_cast<std::size_t>(k)]; }, kForce};

int current_force(const MODEL& m) { return shown_record(g, kForces, m); }
Force& force_of(MODEL& m) { return m.dinam.forces[static_cast<std::size_t>(current_force(m))]; }

// Text and fields are laid out separately and must agree: " Число сил: " is 12 characters long, so
// the count field sits at column 12 with the 3 cells of its %-3d.
void build(SPASE_DAT& root) {
  MODEL& m = root.model;
  const ED_IZM& u = m.units;
  const bool spatial = is_spatial(m.space_mode);
  Editor& e = g.e;
  const int w = e.okno.width;
  Force& f = force_of(m);
  const int n = pos_count(m);
  const double fa = unit_factor(u, kAngle), fl = unit_factor(u, kLength);
  const double ff = unit_factor(u, kForce);
  const char* la = unit_name(u, kAngle);
  // While the focus is in the column the table keeps its own numbers, so a reload does not replace
  // what is being typed. The test uses the fields of the previous pass and so must come before
  // they are cleared.
  if (!column_focused(e.form, e.fields)) g.table.load(f, n);
  e.body.clear();
  append_format(e.body, w, " Число сил: %-3d                   ", force_count(m.dinam));
  append_format(e.body, w, "             %3d-я сила            ", current_force(m) + 1);
  append_format(e.body, w, " Направление силы по вектору: %-3d ", f.dir_vec);
  if (spatial)
    append_format(e.body, w, " под углами A=%-10.5g B=%-10.5g ", f.dir_a * fa, f.dir_b * fa);
  else
    append_format(e.body, w, " под углом  A=%-10.5g %s       ", f.dir_a * fa, la);
  append_format(e.body, w, " Вектор приложения силы: %-3d     ", f.app_vec);
  append_format(e.body, w, " Точка приложения силы:           ");
  append_format(e.body, w, " Lr=%-12.7g %s ", f.Lr * fl, unit_name(u, kLength));
  if (spatial)
    append_format(e.body, w, " Ar=%-12.7g %s Br=%-12.8g %s ", f.Ar * fa, la, f.Br * fa, la);
  else
    append_format(e.body, w, " Ar=%-12.7g %s               ", f.Ar * fa, la);
  g.table.append_lines(e.body, f, n, unit_name(u, kForce), ff, w);
  e.fields.clear();
  add_int(e.fields, 0, 0, 12, 3, m.dinam.n_force, 0, kMaxForce);
  add_int(e.fields, 1, 2, 30, 3, f.dir_vec, 0, kMaxVec);
  add_real(e.fields, 2, 3, 14, 10, f.dir_a, fa);
  // Both angles have navigation row 2, so Left and Right move between them while Up and Down leave
  // the row.
  if (spatial) add_real(e.fields, 2, 3, 27, 10, f.dir_b, fa);
  add_int(e.fields, 3, 4, 25, 3, f.app_vec, 0, kMaxVec);
  add_real(e.fields, 4, 6, 4, 12, f.Lr, fl);
  add_real(e.fields, 5, 7, 4, 12, f.Ar, fa);
  // Column 25 counts on an angle unit name of 4 characters: 17 cells before it, the name, then "
  // Br=".
  if (spatial) add_real(e.fields, 5, 7, 25, 12, f.Br, fa);
  g.table.add_fields(e.fields, f, n, ff, 6, kTableLine);
}

// The graph shows the force as the calculation will take it: completed.
void decorate(SPASE_DAT& root) {
  decorate_load(g, kForces, root, is_spatial(root.model.space_mode) ? kSpatialText : kPlanarText);
}
void changed(SPASE_DAT& root) { load_changed(g, kForces, root); }
// Presses and keys given up are treated alike; load_event finds out what happened from `root`.
std::optional<std::int16_t> event(SPASE_DAT& root, FormEvent) {
  return load_event(g, kForces, root);
}
bool vertical(SPASE_DAT& root, int dir) { return load_vertical(g, kForces, root, dir); }

// The order is that of the members of EditorHooks.
constexpr EditorHooks kHooks{build, decorate, changed, event, vertical};

}  // namespace

std::int16_t force_editor(std::int16_t msg, SPASE_DAT& root) {
  return editor_message(g.e, kLook, kHooks, msg, root);
}

// Renews the whole state at once: window, form, fields and table.
void reset_force_editor() { shell::renew(g); }

}  // namespace arkn::editors
