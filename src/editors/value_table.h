#pragma once
// The value table of the argument, time, force and moment editors: the given
// positions of a per-position table as a column of position numbers, and the
// value of the selected given position beside it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/spase_dat.h"
#include "editors/form.h"
#include "model/arg.h"
#include "tui/fields/int_list.h"

namespace arkn::editors {

inline constexpr int kTableRows = 5;     // given positions shown
inline constexpr int kTableHeading = 3;  // heading lines above them
inline constexpr int kTableWidth = 23;   // characters of a line
inline constexpr int kTablePosCol = 2;   // column of the position numbers
inline constexpr int kTablePosWidth = 3;
inline constexpr int kTableValueCol = 10;  // column of the values
inline constexpr int kTableValueWidth = 12;

struct ValueTable {
  std::array<std::int16_t, kMaxPos> list{};  // the given positions, as the column shows them
  std::int16_t count = 0;
  tui::ListView view;
  std::optional<tui::IntList> binding;  // the column's view of `list`

  // Reloads the list from the flags of positions 0..n-1, in ascending order.
  void load(const Arg& arg, int n);
  // The given position the value field edits, or -1.
  int selected(int n) const;
  // After the column changed: completes the table, clears every flag and
  // flags the listed positions below n.
  void store(Arg& arg, int n) const;
  // Up (-1) and Down (+1) in the value field: the neighbouring given
  // position; false at the ends of the list.
  bool step(int dir);
  // Appends the eight lines of the table, each `width` wide: the heading
  // with the unit, then the rows from the first shown.
  void append_lines(std::string& body, const Arg& arg, int n, const char* unit, double factor,
                    int width) const;
  // Adds the column and the value field at body line `line` (the first
  // heading line) to the fields of navigation row `row`.
  void add_fields(std::vector<FormField>& fields, Arg& arg, int n, double factor, int row,
                  int line);
};

// The keys of an editor of per-position tables: Enter completes the model
// and shows `shown` (the table on the screen) with its given positions in
// order (every window is told); Esc is the loop's; PgUp and PgDn choose the
// previous or next of `count` records as `current`. None for other keys.
std::optional<std::int16_t> table_editor_keys(SPASE_DAT& root, ValueTable& table, Arg& shown,
                                              int& current, int count);

// True when the focused field of the form is the column of the table.
bool column_focused(const Form& form, const std::vector<FormField>& fields);
// True when the focused field is the value field of the table.
bool value_focused(const Form& form, const std::vector<FormField>& fields, const Arg& arg);

}  // namespace arkn::editors
