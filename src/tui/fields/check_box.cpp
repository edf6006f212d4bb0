/*
 * Runs a check box for one poll, with the flag's address telling one box from another in the focus
 * record. Space or a click on the focused box flips the flag; another key, a right click or a
 * click elsewhere repaints it in normal colours and drops the focus. An idle poll draws only when
 * the focus is new or stale.
 */
#include <string>

#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/events.h"
#include "tui/fields/choice_fields.h"

namespace arkn::tui {

namespace {

void draw(const FieldPlace& p, std::uint8_t attr, std::string_view label, int mark,
          std::int16_t flag, Control& c) {
  std::string text(label);
  // A mark outside the label leaves the text unchanged, so the flag's state does not show.
  if (mark >= 0 && mark < static_cast<int>(text.size()))
    text[static_cast<std::size_t>(mark)] = flag ? kCheckMark : ' ';
  CursorHidden hidden(c);
  draw_field_text(p, text, attr);
}

}  // namespace

std::int16_t check_box(const FieldPlace& place, const FieldColors& colors,
                       std::string_view label, int mark, std::int16_t& flag, Control& c) {
  FieldFocus& focus = field_focus(FieldKind::CheckBox);
  const bool starting = focus.starts(&flag);
  auto leave = [&] {
    show_check_box(place, colors, label, mark, flag, c);
    focus = {};
    return kFieldLeave;
  };
  std::int16_t r = kFieldKept;
  if (key_read(c)) {
    if (c.key != kChSpace || alt_held(c)) return leave();
    // Unlike a click, Space toggles even in the call that takes the focus. Any non-zero flag
    // becomes 0.
    flag = flag ? 0 : 1;
    r = kFieldChanged;
  } else if (left_click(c)) {
    if (!clicked_on(c, place)) return leave();
    // The first click only takes the focus; a click on a focused box toggles.
    if (!starting) {
      flag = flag ? 0 : 1;
      r = kFieldChanged;
    }
  } else if (right_click(c)) {
    return leave();
  } else if (!starting && focus.state == kFocusDrawn) {
    return kFieldKept;
  }
  focus = {kFocusDrawn, &flag};
  draw(place, colors.focus, label, mark, flag, c);
  return r;
}

void show_check_box(const FieldPlace& place, const FieldColors& colors, std::string_view label,
                    int mark, std::int16_t flag, Control& c) {
  draw(place, colors.normal, label, mark, flag, c);
}

}  // namespace arkn::tui
