#pragma once
// The form of an editor window: its fields as a list rebuilt from the model
// on every pass, the focused one, and the moves between them. Every key goes
// to the focused field first; what the field gives up moves the focus (Up and
// Down between rows, wrapping; Left and Right within a row) or goes back to
// the editor (Enter, Esc, PgUp, PgDn, the window's own keys).
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

#include "app/spase_dat.h"
#include "model/limits.h"
#include "tui/fields/field.h"
#include "tui/fields/int_list.h"
#include "tui/okno.h"

namespace arkn::editors {

// List: a line of numbers to choose from (not edited); choosing another one
// counts as a change.
enum class FieldType : std::uint8_t { Int, Real, Cycler, Button, Column, List };

// One field: where it is in the body, the navigation row it belongs to, and
// what it edits.
struct FormField {
  FieldType type = FieldType::Int;
  int row = 0;            // navigation row
  int line = 0, col = 0;  // body cell of its first character
  int width = 1;
  std::int16_t* i = nullptr;  // Int and Cycler: written only when the user changes it
  std::int16_t min = 0, max = 0;
  double* d = nullptr;       // Real: the stored value
  double factor = 1;         // Real: shown = stored x factor
  std::string_view options;  // Cycler: one option per `width` characters; Button: the label
  int count = 0;             // Cycler: number of options
  const tui::IntList* list = nullptr;  // Column and List
  tui::ListView* view = nullptr;
  int rows = 0;  // Column: visible rows
};

// What happened to a key or click in the form.
enum class FormEvent : std::uint8_t {
  None,     // nothing for the editor to do
  Changed,  // a field changed the model
  Moved,    // the focus moved to another field
  Pressed,  // a button was pressed
  Leave,    // the event is the editor's: the field gave it up
};

// A form's lasting state: the focused field and the shown value of a real
// field while it is edited (the field keeps its focus by this address).
struct Form {
  int focus = 0;
  std::array<double, 32> shown{};
  std::array<std::int16_t, 32> ishown{};  // Int and Cycler: the value shown, clamped
};

// Up (-1) or Down (+1) that the focused field gave up: true when the editor
// used it (the value field steps through the given positions).
using VerticalHook = std::function<bool(int)>;

// The cells of field `f` in window `w`.
tui::FieldPlace field_place(const tui::Okno& w, const FormField& f);

// Draws every field without focus, then the focused one with it: afresh
// when `fresh`, else going on with what is being typed into it.
void draw_form(Form& form, const std::vector<FormField>& fields, const tui::Okno& w,
               SPASE_DAT& root, bool fresh);

// Runs the focused field on the event of the last poll and moves the focus
// when the field gives the event up.
FormEvent run_form(Form& form, const std::vector<FormField>& fields, const tui::Okno& w,
                   SPASE_DAT& root, const VerticalHook& vertical = {});

// Moves the focus to the first field of the row before (`step` -1) or after
// (+1) the focused one, wrapping.
void move_row(Form& form, const std::vector<FormField>& fields, int step);

// Keeps the focus on a field of the list.
void clamp_focus(Form& form, const std::vector<FormField>& fields);

}  // namespace arkn::editors
