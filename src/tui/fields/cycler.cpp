/*
 * Steps an index through options packed end to end in one string, each as wide as the field. While
 * the field has the focus, Space without Alt or a click on it advances the index, and another key
 * or click ends the focus. Both public routines draw through the local draw, one in the focus
 * colour and one in the normal colour.
 */
#include <algorithm>

#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/events.h"
#include "tui/fields/choice_fields.h"

namespace arkn::tui {

namespace {

void draw(const FieldPlace& p, std::uint8_t attr, std::string_view options, int count,
          std::int16_t value, Control& c) {
  // An index out of range shows option 0, and the caller's value stays as it is. With width 4,
  // index 2 starts at character 8.
  const int k = value >= 0 && value < count ? value : 0;
  const auto from = static_cast<std::size_t>(k * p.width);
  CursorHidden hidden(c);
  draw_field_text(p, from < options.size() ? options.substr(from, static_cast<std::size_t>(p.width))
                                           : std::string_view(),
                  attr);
}

}  // namespace

std::int16_t cycler(const FieldPlace& place, const FieldColors& colors, std::string_view options,
                    int count, std::int16_t& value, Control& c) {
  FieldFocus& focus = field_focus(FieldKind::Cycler);
  const bool redraw = focus.starts(&value) || focus.state == kFocusStale;
  auto leave = [&] {
    show_cycler(place, colors, options, count, value, c);
    focus = {};
    return kFieldLeave;
  };
  std::int16_t r = kFieldKept;
  const bool advance = (key_read(c) && c.key == kChSpace && !alt_held(c)) ||
                       (!key_read(c) && clicked_on(c, place));
  if (advance) {
    // With three options, -1 counts as 0 and becomes 1, and 2 wraps to 0. The count test keeps the
    // remainder from dividing by zero.
    value = static_cast<std::int16_t>(count > 0 ? (std::max<int>(value, 0) + 1) % count : 0);
    r = kFieldChanged;
  } else if (key_read(c) || left_click(c) || right_click(c)) {
    return leave();
  } else if (!redraw) {
    return kFieldKept;
  }
  focus = {kFocusDrawn, &value};
  draw(place, colors.focus, options, count, value, c);
  return r;
}

void show_cycler(const FieldPlace& place, const FieldColors& colors, std::string_view options,
                 int count, std::int16_t value, Control& c) {
  draw(place, colors.normal, options, count, value, c);
}

}  // namespace arkn::tui
