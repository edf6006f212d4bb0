// The position list of a graph family: the positions drawn when only the
// selected ones are, typed as a list of numbers. After every edit the
// family's selection is rewritten from the list.
#include <array>
#include <string>

#include "graph_windows/graph_dialogs.h"
#include "graph_windows/graph_families.h"
#include "model/access.h"
#include "shell/renew.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/fields/int_list_field.h"
#include "tui/okno.h"

namespace arkn::graph_windows {
namespace {

using namespace arkn::shell;

constexpr std::int16_t kDialogCol = 3, kDialogRow = 3, kWidth = 34, kHeight = 1;
// The list lies on the window's one row: placed lower it would draw over the
// screen outside the window, which closing it would not put back.
constexpr int kListRow = 0, kListCol = 0;

struct Dialog {
  tui::Okno okno;
  std::array<std::int16_t, kMaxPos> marked{};
  std::int16_t n_marked = 0;
  tui::ListView view;
};
std::array<Dialog, kFamilies> g;

// The marked positions from the record's selection.
void take_selection(Dialog& w, const ZAV& z, int n_pos) {
  w.n_marked = 0;
  for (int p = 0; p < n_pos; ++p)
    if (z.pos_sel[static_cast<std::size_t>(p)] != 0)
      w.marked[static_cast<std::size_t>(w.n_marked++)] = static_cast<std::int16_t>(p);
  w.view = {};
}

// The record's selection from the marked positions.
void give_selection(const Dialog& w, ZAV& z, int n_pos) {
  for (int p = 0; p < n_pos; ++p) z.pos_sel[static_cast<std::size_t>(p)] = 0;
  for (int k = 0; k < w.n_marked; ++k) {
    const int p = w.marked[static_cast<std::size_t>(k)];
    if (p >= 0 && p < n_pos) z.pos_sel[static_cast<std::size_t>(p)] = 1;
  }
}

// Where the list field lies.
tui::FieldPlace list_place(const Dialog& w) {
  return {w.okno.page, w.okno.row + kListRow, w.okno.col + kListCol, kWidth};
}

// The marked positions as the list field edits them: 0 .. n_pos - 1.
tui::IntList list_of(Dialog& w, const MODEL& m) {
  return {w.marked, w.n_marked, 0, static_cast<std::int16_t>(pos_count(m) - 1), false};
}

// Runs the list field (quiet: without the event, to draw it focused);
// an edit rewrites the selection.
std::int16_t run_list(int family, SPASE_DAT& root, bool quiet) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  const Control saved = root.control;
  if (quiet) root.control.key_event = 0, root.control.mouse_event = 0;
  const std::int16_t r = tui::int_list_field(list_place(w), tui::FieldColors::of(root.config),
                                             list_of(w, root.model), w.view, true, root.control);
  if (quiet) root.control = saved;
  if (r == tui::kFieldChanged)
    give_selection(w, family_record(root.model, family), pos_count(root.model));
  return r;
}

// The window, then the list field focused.
void redraw(int family, SPASE_DAT& root) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  if (!w.okno.is_open()) return;
  w.okno.draw(root.control);
  tui::mark_fields_stale();
  run_list(family, root, true);
}

// The list field first; Enter redraws the graph, Esc closes.
std::int16_t run(int family, SPASE_DAT& root) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  Control& c = root.control;
  if (run_list(family, root, false) != tui::kFieldLeave) return kResDone;
  if (tui::right_click(c)) return kResClose;
  if (!tui::key_read(c) || tui::alt_held(c)) return w.okno.run(c);
  if (c.key == tui::kChEnter) return kResReopen;
  if (c.key == tui::kChEscape) return kResClose;
  return w.okno.run(c);
}

// Opens the list with the positions the record selects.
void open(int family, SPASE_DAT& root) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  const FamilyDesc& d = family_desc(family);
  w.okno.setup(d.list_number, 1, 1, kDialogCol, kDialogRow, kWidth, kHeight, tui::kFixedSize, {},
               {}, root.config);
  take_selection(w, family_record(root.model, family), pos_count(root.model));
  if (open_in_front(w.okno, root)) redraw(family, root);
}

using Ops = DialogOps<g, open, run, redraw>;

}  // namespace

Handler position_list(int family) { return family_handler<Ops>(family); }

void reset_position_lists() {
  for (Dialog& w : g) renew(w);
}

}  // namespace arkn::graph_windows
