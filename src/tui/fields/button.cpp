/*
 * Runs a push button for one poll: Enter or a click on it presses, any other key or click gives up
 * the focus, and an idle poll draws only when the focus is new or stale. Leaving repaints the
 * label in its normal colours and clears the focus record, so the next call starts afresh.
 */
#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/events.h"
#include "tui/fields/choice_fields.h"

namespace arkn::tui {

std::int16_t button(const FieldPlace& place, const FieldColors& colors, std::string_view label,
                    Control& c) {
  FieldFocus& focus = field_focus(FieldKind::Button);
  // A button has no value; its label tells one button from another.
  const bool redraw = focus.starts(label.data()) || focus.state == kFocusStale;
  std::int16_t r = kFieldKept;
  // A click counts only in a poll without a key, so Alt+Enter leaves even with the pointer on the
  // label.
  if ((key_read(c) && c.key == kChEnter && !alt_held(c)) ||
      (!key_read(c) && clicked_on(c, place))) {
    r = kFieldPressed;
  } else if (key_read(c) || left_click(c) || right_click(c)) {
    show_button(place, colors, label, c);
    focus = {};
    return kFieldLeave;
  } else if (!redraw) {
    return kFieldKept;
  }
  focus = {kFocusDrawn, label.data()};
  CursorHidden hidden(c);
  draw_field_text(place, label, colors.focus);
  return r;
}

void show_button(const FieldPlace& place, const FieldColors& colors, std::string_view label,
                 Control& c) {
  CursorHidden hidden(c);
  draw_field_text(place, label, colors.normal);
}

}  // namespace arkn::tui
