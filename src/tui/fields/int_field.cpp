/*
 * Edits one number as text that is kept between calls while the field has the focus. Taking the
 * focus clamps the value and makes the text from it. A key then changes the text, and only a
 * changed text is parsed back into the caller's value. Leaving shows the stored value and clears
 * the focus slot.
 */
#include "tui/fields/int_field.h"

#include <algorithm>
#include <string>

#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/events.h"
#include "tui/fields/number_text.h"

namespace arkn::tui {

namespace {

// The number being typed into the focused integer field.
CellText g_edit;

// These characters are swallowed without effect, so typing a separator does not move the focus
// away.
bool ignored_char(std::uint8_t ch) {
  return ch == ' ' || ch == ',' || ch == '.' || ch == ':' || ch == ';' || ch == '_';
}

// The stored value replaces the typed text on the screen: "007" becomes "7".
std::int16_t leave(const FieldPlace& p, const FieldColors& k, std::int16_t value, Control& c) {
  show_int_field(p, k, value, c);
  field_focus(FieldKind::Int) = {};
  return kFieldLeave;
}

// A key: what it does to the text; kFieldLeave for keys the field gives up.
std::int16_t key(const Control& c, bool minus) {
  if (alt_held(c) || shift_held(c)) return kFieldLeave;
  if (c.key == 0) {
    switch (c.scan) {
      case kScanHome:
        g_edit.cursor = 0;
        return kFieldKept;
      case kScanEnd:
        // The last cell may lie past the text, and write then pads the gap with blanks. In width
        // 5, "12" followed by End and 3 gives "12  3", which parses as 123.
        g_edit.cursor = g_edit.width - 1;
        return kFieldKept;
      case kScanDel:
        g_edit.erase();
        return kFieldChanged;
      default:
        return kFieldLeave;  // Left and Right move to the neighbouring field
    }
  }
  const std::uint8_t ch = c.key;
  if (ch == kChBackspace) {
    g_edit.backspace();
    return kFieldChanged;
  }
  if ((ch >= '0' && ch <= '9') || (ch == '-' && minus)) {
    g_edit.write(static_cast<char>(ch));
    return kFieldChanged;
  }
  // A "-" that is not allowed is kept without effect, while other unknown characters end the
  // focus.
  if (ch == '-' || ignored_char(ch)) return kFieldKept;
  return kFieldLeave;
}

}  // namespace

std::int16_t int_field(const FieldPlace& place, const FieldColors& colors, std::int16_t min,
                       std::int16_t max, bool minus, std::int16_t& value, Control& c) {
  FieldFocus& focus = field_focus(FieldKind::Int);
  const bool starting = focus.starts(&value);
  if (starting) {
    // Clamping happens only here. With the range 0 to 50, a typed 70 is stored as 70 until the
    // field takes the focus again.
    value = std::clamp(value, min, max);
    g_edit = {std::to_string(value), 0, place.width};
  }
  // The state is tested before the slot is overwritten below, which would hide that it was stale.
  bool redraw = starting || focus.state == kFocusStale;
  focus = {kFocusDrawn, &value};
  std::int16_t r = kFieldKept;
  if (key_read(c)) {
    r = key(c, minus);
    if (r == kFieldLeave) return leave(place, colors, value, c);
    if (r == kFieldChanged) value = parse_int_text(g_edit.text);
    redraw = true;
  } else if (left_click(c)) {
    if (!clicked_on(c, place)) return leave(place, colors, value, c);
    // The cursor may land to the right of the text; write fills the gap when a character is typed.
    g_edit.cursor = mouse_cell(c).col - place.col;
    redraw = true;
  } else if (right_click(c)) {
    return leave(place, colors, value, c);
  }
  if (redraw) {
    CursorHidden hidden(c);
    draw_field_text(place, g_edit.text, colors.focus, g_edit.cursor, colors.cursor);
  }
  return r;
}

void show_int_field(const FieldPlace& place, const FieldColors& colors, std::int16_t value,
                    Control& c) {
  CursorHidden hidden(c);
  draw_field_text(place, std::to_string(value), colors.normal);
}

}  // namespace arkn::tui
