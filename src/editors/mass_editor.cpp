// The editor of the mass characteristics " Массовые характеристики векторов ":
// the moments of inertia of the current vector and its centres of mass, each
// placed by a radius vector relative to the vector.
#include <algorithm>

#include "editors/editor_window.h"
#include "editors/editor_windows.h"
#include "model/access.h"
#include "model/units.h"
#include "shell/handler.h"
#include "shell/renew.h"
#include "shell/window_numbers.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/fields/int_list.h"

namespace arkn::editors {

namespace {

// Shows and edits the Mass of one vector at a time, working directly on root.model. Each build
// reloads the list of vectors, brings the current vector and centre back into range, writes the
// text and then places the fields over it. event and changed only move the indexes in g or return
// a result code, and the next build shows the outcome. A spatial model adds lines, so the text,
// the field positions and the window height must agree for both modes.
constexpr EditorLook kLookPlanar{
    shell::kWinMasses, 4, 4, 46, 10, tui::kFixedSize, " Массовые характеристики векторов "};
constexpr int kListCol = 10, kListWidth = 34;
constexpr int kMaxCentresShown = 2;

struct State {
  Editor e;
  std::array<std::int16_t, kUsedVecSlots> vecs{};  // the vectors of the model, in use order
  std::int16_t n_vecs = 0;
  tui::ListView view;  // the current vector is item `current`
  // The list field keeps a pointer to this binding and another to view, so both live in g and not
  // in build.
  std::optional<tui::IntList> binding;
  int centre = 0;
};
State g;

// The vectors of used_vec that are user vectors.
void load_vectors(const MODEL& m) {
  g.n_vecs = 0;
  // A zero from used_vector is skipped, so 4, 0, 7 become vecs 4, 7 with n_vecs = 2.
  for (int k = 0; k < used_count(m); ++k)
    if (const int v = used_vector(m, k))
      g.vecs[static_cast<std::size_t>(g.n_vecs++)] = static_cast<std::int16_t>(v);
  // The list may have become shorter: with 3 vectors left a current of 5 becomes 2, and with none
  // it is 0.
  g.view.current =
      static_cast<std::int16_t>(std::clamp<int>(g.view.current, 0, std::max(g.n_vecs - 1, 0)));
}

// The current vector's number, or 0 when the model has none in use.
int current_vec() { return g.n_vecs > 0 ? g.vecs[static_cast<std::size_t>(g.view.current)] : 0; }

// Centres shown: the count clamped to 1..2.
int centres(const Mass& mass) { return std::clamp<int>(mass.n_mass, 1, kMaxCentresShown); }

void add_list(std::vector<FormField>& fields) {
  g.binding.emplace(tui::IntList{g.vecs, g.n_vecs, 1, kMaxVec, false});
  FormField f;
  f.type = FieldType::List;
  f.line = 0;
  f.col = kListCol;
  f.width = kListWidth;
  f.list = &*g.binding;
  f.view = &g.view;
  fields.push_back(f);
}

void build(SPASE_DAT& root) {
  MODEL& m = root.model;
  const ED_IZM& u = m.units;
  const bool spatial = is_spatial(m.space_mode);
  Editor& e = g.e;
  const int w = e.okno.width;
  load_vectors(m);
  const int v = current_vec();
  // With no vector in use the text still needs a Mass to print. No value field is made for it,
  // because build returns after adding the list.
  static Mass none;
  Mass& mass = v > 0 ? m.vectors[static_cast<std::size_t>(v)].mass : none;
  // The count may have dropped from 2 to 1 since the last build, and then centre 1 has to fall
  // back to 0 before it indexes the arrays.
  g.centre = std::clamp(g.centre, 0, centres(mass) - 1);
  const auto c = static_cast<std::size_t>(g.centre);
  const double fi = unit_factor(u, kInertia), fm = unit_factor(u, kMass);
  const double fl = unit_factor(u, kLength), fa = unit_factor(u, kAngle);
  const char* la = unit_name(u, kAngle);
  e.body.clear();
  append_format(e.body, w, " Векторы:                                  ");
  append_format(e.body, w, " ───────────────────────────────────────── ");
  append_format(e.body, w, "            %3d-ый в е к т о р             ", v);
  append_format(e.body, w, " Момент инеpции: %s                     ", unit_name(u, kInertia));
  if (spatial) {
    append_format(e.body, w, "     Jx= %-12.7g  Jxy= %-12.7g ", mass.j_axes[0] * fi,
                  mass.j_prod[0] * fi);
    append_format(e.body, w, "     Jy= %-12.7g  Jyz= %-12.7g ", mass.j_axes[1] * fi,
                  mass.j_prod[1] * fi);
    append_format(e.body, w, "     Jz= %-12.7g  Jzx= %-12.7g ", mass.j_axes[2] * fi,
                  mass.j_prod[2] * fi);
  } else {
    append_format(e.body, w, "     Jz= %-12.7g               ", mass.j_axes[2] * fi);
  }
  append_format(e.body, w, " Число центpов масс/ не более %3d/: %-3d      ", kMaxCentresShown,
                centres(mass));
  append_format(e.body, w, "         %3d-ый ц е н т р  м а с с            ", g.centre + 1);
  append_format(e.body, w, " Масса: %-12.8g %s                   ", mass.m[c] * fm,
                unit_name(u, kMass));
  append_format(e.body, w, "     Параметры вектора-радиуса центра масс    ");
  append_format(e.body, w, " dL= %-12.7g %s dA= %-12.7g %s ", mass.dl[c] * fl,
                unit_name(u, kLength), mass.da[c] * fa, la);
  if (spatial)
    append_format(e.body, w, "                     dB= %-12.7g %s ", mass.db[c] * fa, la);
  e.fields.clear();
  add_list(e.fields);
  // The list is pushed first and stays at index 0 even without vectors, which changed relies on.
  if (v == 0) return;
  int row = 1, line = 4;
  if (spatial) {
    for (int k = 0; k < 2; ++k, ++row, ++line) {
      add_real(e.fields, row, line, 9, 12, mass.j_axes[static_cast<std::size_t>(k)], fi);
      add_real(e.fields, row, line, 28, 12, mass.j_prod[static_cast<std::size_t>(k)], fi);
    }
    add_real(e.fields, row, line, 9, 12, mass.j_axes[2], fi);
    add_real(e.fields, row++, line++, 28, 12, mass.j_prod[2], fi);
  } else {
    add_real(e.fields, row++, line++, 9, 12, mass.j_axes[2], fi);
  }
  add_int(e.fields, row++, line, 36, 3, mass.n_mass, 1, kMaxCentresShown);
  // Steps over the caption with the centre's number to the mass line; the next step of two passes
  // the radius-vector caption likewise.
  line += 2;
  add_real(e.fields, row++, line, 8, 12, mass.m[c], fm);
  line += 2;
  add_real(e.fields, row, line, 5, 12, mass.dl[c], fl);
  add_real(e.fields, row++, line++, 25, 12, mass.da[c], fa);
  if (spatial) add_real(e.fields, row, line, 25, 12, mass.db[c], fa);
}

std::optional<std::int16_t> event(SPASE_DAT& root, FormEvent) {
  const Control& c = root.control;
  if (!tui::key_read(c) || tui::alt_held(c)) return std::nullopt;
  if (c.key == tui::kChEnter) return shell::kResModelChanged;
  if (c.key == tui::kChEscape) return shell::kResNotMine;
  if (tui::ext_key(c, tui::kScanPgUp) || tui::ext_key(c, tui::kScanPgDn)) {
    const int k = g.view.current + (tui::ext_key(c, tui::kScanPgUp) ? -1 : 1);
    // Paging stops at the first and last vector and does not wrap round.
    g.view.current = static_cast<std::int16_t>(std::clamp(k, 0, std::max(g.n_vecs - 1, 0)));
    // Paging back above the top of the list pulls its first shown item along.
    g.view.first = std::min(g.view.first, g.view.current);
    // The other vector may have only one centre, so it starts from the first.
    g.centre = 0;
    return shell::kResRedraw;
  }
  // Goes round the centres: with two, 0 becomes 1 and then 0 again; with one it stays 0.
  if (tui::ext_key(c, kScanCtrlPgDn)) {
    const int v = current_vec();
    if (v > 0)
      g.centre = (g.centre + 1) % centres(root.model.vectors[static_cast<std::size_t>(v)].mass);
    return shell::kResRedraw;
  }
  return std::nullopt;
}

// A new vector chosen in the list starts at its first centre.
void changed(SPASE_DAT&) {
  if (g.e.form.focus == 0) g.centre = 0;
}

constexpr EditorHooks kHooks{build, nullptr, changed, event, nullptr};

}  // namespace

std::int16_t mass_editor(std::int16_t msg, SPASE_DAT& root) {
  EditorLook look = kLookPlanar;
  // Three lines more than the planar 10: two for the inertia about the other axes and one for dB.
  if (is_spatial(root.model.space_mode)) look.height = 13;
  // The height follows the model each time the window opens.
  if (msg == shell::kMsgOpen && g.e.okno.state != tui::kNeverOpened) g.e.okno.height = look.height;
  return editor_message(g.e, look, kHooks, msg, root);
}

void reset_mass_editor() { shell::renew(g); }

}  // namespace arkn::editors
