#pragma once
// The dialogs of the graph windows, one handler per family each, opened in
// front of the family's result window.
#include "app/spase_dat.h"
#include "graph_windows/graph_families.h"
#include "shell/handler.h"
#include "shell/window_message.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/fields/field.h"
#include "tui/okno.h"

namespace arkn::graph_windows {

// The numbering dialog (191, 201, 251, 261, 271) of a family.
shell::Handler numbering_dialog(int family);
// The panel-settings dialog (192, 202, 252, 262, 272) of a family.
shell::Handler settings_dialog(int family);
// The position list (193, 203, 253, 263, 273) of a family.
shell::Handler position_list(int family);

// A dialog's part in the messages below: its windows (an array with an Okno
// `okno` per family) and its open, run and redraw.
template <auto& Dialogs, auto Open, auto Run, auto Redraw>
struct DialogOps {
  static tui::Okno& okno(int f) { return Dialogs[static_cast<std::size_t>(f)].okno; }
  static void open(int f, SPASE_DAT& root) { Open(f, root); }
  static std::int16_t run(int f, SPASE_DAT& root) { return Run(f, root); }
  static void redraw(int f, SPASE_DAT& root) { Redraw(f, root); }
};

// Opens a dialog's window in front with its first field to be focused
// afresh; false when it could not be opened.
inline bool open_in_front(tui::Okno& w, SPASE_DAT& root) {
  shell::set_front_window(w);
  tui::reset_field_focus();
  return w.handle(tui::kOknoOpen, root.control) == tui::kDone;
}

// What every graph dialog answers alike. `Ops` gives the dialog's Okno and
// its open, run and redraw for family f as static members.
template <class Ops>
std::int16_t dialog_message(int f, std::int16_t msg, SPASE_DAT& root) {
  return shell::window_message(
      msg, root, Ops::okno(f), [f](SPASE_DAT& r) { Ops::open(f, r); },
      [f](SPASE_DAT& r) { return Ops::run(f, r); }, [f](SPASE_DAT& r) { Ops::redraw(f, r); });
}

template <class Ops, int F>
std::int16_t family_dialog(std::int16_t msg, SPASE_DAT& root) {
  return dialog_message<Ops>(F, msg, root);
}

// The handler of a dialog kind for one family.
template <class Ops>
shell::Handler family_handler(int family) {
  static constexpr shell::Handler kHandlers[kFamilies] = {
      family_dialog<Ops, 0>, family_dialog<Ops, 1>, family_dialog<Ops, 2>, family_dialog<Ops, 3>,
      family_dialog<Ops, 4>};
  return kHandlers[family_desc(family).family];
}

void reset_numbering_dialogs();
void reset_settings_dialogs();
void reset_position_lists();

}  // namespace arkn::graph_windows
