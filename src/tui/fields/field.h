#pragma once
// What every dialog field shares: its place on the screen, its three colours,
// the result codes, and the focus state each kind of field keeps.
//
// A field is a routine the window handler calls on every pass while the field
// has the focus. It reads the event of the last poll from `Control`, edits the
// caller's value in place, redraws itself and tells by its result whether it
// kept the event. The handler keeps the index of the focused field and moves
// between fields itself.
#include <cstdint>
#include <string_view>

#include "app/config.h"
#include "app/control.h"

namespace arkn::tui {

// Results of every field routine.
inline constexpr std::int16_t kFieldLeave = 0;    // not for the field: the handler takes the event
inline constexpr std::int16_t kFieldKept = 1;     // taken (or none), value unchanged
inline constexpr std::int16_t kFieldChanged = 2;  // the value changed
inline constexpr std::int16_t kFieldHelp = 3;     // F1 in a choice grid
inline constexpr std::int16_t kFieldCancel = 5;   // Escape or a right click in a text field
inline constexpr std::int16_t kFieldEnter = 11;   // Enter in a text field
inline constexpr std::int16_t kFieldPressed = 12; // a button was pressed

// Where a field lies: page, row and column of its first cell, width in cells.
struct FieldPlace {
  std::uint8_t page = 0;
  int row = 0;
  int col = 0;
  int width = 1;
};

// The colours of a field: without focus, with focus, and of the cursor cell.
struct FieldColors {
  std::uint8_t normal = 0x70;
  std::uint8_t focus = 0x30;
  std::uint8_t cursor = 0x04;

  // The dialog colours of the configuration.
  static FieldColors of(const Config& config) {
    return {config.field_normal, config.field_focus, config.field_cursor};
  }
};

// The kinds of field; each keeps one focus state.
enum class FieldKind : std::uint8_t {
  Text, Int, Real, IntList, IntColumn, CheckBox, ChoiceGrid, Cycler, Button
};
inline constexpr int kFieldKinds = 9;

// Focus states.
inline constexpr std::int16_t kFocusNone = 0;   // not yet drawn as focused
inline constexpr std::int16_t kFocusDrawn = 1;  // focused and up to date
inline constexpr std::int16_t kFocusStale = 2;  // must be redrawn as focused

// The focus state of one kind, with the value it belongs to: a field of the
// kind called with another value starts afresh even if the handler moved the
// focus without letting the old field leave.
struct FieldFocus {
  std::int16_t state = kFocusNone;
  const void* owner = nullptr;

  // True when the field editing `value` must set itself up as focused.
  bool starts(const void* value) const { return state == kFocusNone || owner != value; }
};

FieldFocus& field_focus(FieldKind kind);
// After the handler redrew its window: every focused field draws itself
// again on its next call.
void mark_fields_stale();
// Forgets every focus (a new dialog, or a test).
void reset_field_focus();

// True when the last poll saw the left button down on one of the field's cells.
bool clicked_on(const Control& c, const FieldPlace& p);
// Writes `text` cut or padded to the field's width in `attr`, with the cell
// `cursor` (relative to the field; none when outside) in `cursor_attr`.
void draw_field_text(const FieldPlace& p, std::string_view text, std::uint8_t attr,
                     int cursor = -1, std::uint8_t cursor_attr = 0);

}  // namespace arkn::tui
