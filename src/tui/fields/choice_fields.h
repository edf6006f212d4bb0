#pragma once
// The fields that choose rather than type: check box, choice grid (radio
// group), cycler and button.
#include <cstdint>
#include <string_view>

#include "tui/fields/field.h"

namespace arkn::tui {

// Mark characters of a check box and of a choice grid's chosen item.
inline constexpr char kCheckMark = 'x';
inline constexpr char kChoiceMark = '*';

// A flag shown as a label with "x" or " " at `mark` (a position in the
// label). Space toggles; a first click on the label takes the focus, a
// further one toggles. Results: 2 toggled, 1 kept, 0 leave.
std::int16_t check_box(const FieldPlace& place, const FieldColors& colors,
                       std::string_view label, int mark, std::int16_t& flag, Control& c);
void show_check_box(const FieldPlace& place, const FieldColors& colors, std::string_view label,
                    int mark, std::int16_t flag, Control& c);

// A group of items of which one is chosen, laid out freely around an origin.
struct ChoiceGrid {
  std::uint8_t page = 0;
  std::uint8_t attr_item = 0;          // an item
  std::uint8_t attr_item_cur = 0;      // the current item while the grid has the focus
  std::uint8_t attr_item_off = 0;      // a disabled item
  std::uint8_t attr_item_off_cur = 0;  // a disabled current item
  std::string_view labels;             // CP866 item texts, `gap` characters between two
  const std::uint8_t* off = nullptr;   // [count] non-zero: disabled (nullptr: none)
  std::int16_t count = 0;
  std::int16_t col = 0, row = 0;       // screen cell of the origin
  const std::int16_t* item_col = nullptr;   // [count] relative to the origin
  const std::int16_t* item_row = nullptr;   // [count]
  const std::int16_t* item_len = nullptr;   // [count]
  const std::int16_t* item_mark = nullptr;  // [count] where "*" goes in the item's text
  std::int16_t current = 0;            // item with the cursor
  std::int16_t chosen = 0;             // the chosen item
  std::int16_t gap = 0;                // characters skipped in `labels` between items

  bool enabled(int k) const { return off == nullptr || off[k] == 0; }
  std::string_view label(int k) const;
};

// Arrows, Home and End move the current item, Space chooses it. Results: 2
// chosen, 3 F1, 1 kept, 0 leave.
std::int16_t choice_grid(ChoiceGrid& grid, Control& c);
void show_choice_grid(const ChoiceGrid& grid, Control& c);

// One of `count` options of `place.width` characters each (one after another
// in `options`); Space or a click shows the next, wrapping. Results: 2
// changed, 1 kept, 0 leave.
std::int16_t cycler(const FieldPlace& place, const FieldColors& colors, std::string_view options,
                    int count, std::int16_t& value, Control& c);
void show_cycler(const FieldPlace& place, const FieldColors& colors, std::string_view options,
                 int count, std::int16_t value, Control& c);

// A label pressed with Enter or a click. Results: 12 pressed, 1 kept, 0 leave.
std::int16_t button(const FieldPlace& place, const FieldColors& colors, std::string_view label,
                    Control& c);
void show_button(const FieldPlace& place, const FieldColors& colors, std::string_view label,
                 Control& c);

}  // namespace arkn::tui
