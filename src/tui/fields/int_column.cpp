/*
 * Edits an array of numbers in a scrolling column, one row at a time. The current row lives as
 * text in g_edit; each edit changes that text first, and store then parses it into the array or
 * removes the value when the text is blank. int_column loads the row, applies one key or click,
 * loads again in case the row changed, and draws. The edit state is shared by all columns, so
 * taking or leaving the focus must invalidate it through g_edit_row.
 */
#include "tui/fields/int_column.h"

#include <algorithm>
#include <string>

#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/events.h"
#include "tui/fields/number_text.h"

namespace arkn::tui {

namespace {

// The text of the current row of the focused column, and the row it is of.
CellText g_edit;
// -1 means that no row is loaded, which makes the next load_row fetch the text from the array.
int g_edit_row = -1;

// The last row the cursor may reach: the empty row after the last value,
// unless the array is full.
int last_row(const IntList& list) { return std::min<int>(list.count, list.capacity() - 1); }

// Loads the current row's text when the current row changed.
void load_row(const IntList& list, const ListView& v, int width) {
  // While the row stays the same, the typed text is kept rather than rebuilt from the value. A
  // lone "-" is stored as 0 but must stay "-" on the screen so that digits can follow it.
  if (g_edit_row == v.current) return;
  // Moving from row to row keeps the cursor column; after an invalidation the cursor starts at
  // cell 0.
  const int cursor = g_edit_row < 0 ? 0 : g_edit.cursor;
  g_edit = {v.current < list.count ? std::to_string(list.at(v.current)) : std::string(),
            std::clamp(cursor, 0, width - 1), width};
  g_edit_row = v.current;
}

void draw(const FieldPlace& p, const FieldColors& k, const IntList& list, int rows,
          const ListView& v, bool focused, Control& c) {
  CursorHidden hidden(c);
  // Drawing also writes the range limits back into the caller's array, so min must not exceed max.
  // With max 100, a typed 500 is stored as 100 here, while the focused row goes on showing the
  // text 500.
  for (int i = 0; i < list.count; ++i) list.at(i) = std::clamp(list.at(i), list.min, list.max);
  for (int i = 0; i < rows; ++i) {
    const int idx = v.first + i;
    const FieldPlace cell{p.page, p.row + i, p.col, p.width};
    if (focused && idx == v.current)
      draw_field_text(cell, g_edit.text, k.focus, g_edit.cursor, k.cursor);
    else
      draw_field_text(cell, idx < list.count ? std::to_string(list.at(idx)) : std::string(),
                      k.normal);
  }
}

// Redraws without the cursor and drops the loaded row, so that the next focus starts from the
// stored values.
std::int16_t leave(const FieldPlace& p, const FieldColors& k, const IntList& list, int rows,
                   const ListView& v, Control& c) {
  draw(p, k, list, rows, v, false, c);
  field_focus(FieldKind::IntColumn) = {};
  g_edit_row = -1;
  return kFieldLeave;
}

// Stores the edited text in the current row: an emptied row loses its value.
void store(const IntList& list, ListView& v) {
  // The empty row has no value yet; character() raises the count before it stores there.
  if (v.current >= list.count) return;
  if (g_edit.text.find_first_not_of(' ') == std::string::npos) {
    list.remove(v.current);
    g_edit_row = -1;  // the row now shows the next value
  } else {
    list.at(v.current) = parse_int_text(g_edit.text);
  }
}

// Up and Down, scrolling by a row at the edges.
std::int16_t vertical(const IntList& list, ListView& v, int rows, bool down) {
  if (!down) {
    // Up in the top row gives the key to the handler, so the focus can move to another field.
    if (v.current == 0) return kFieldLeave;
    --v.current;
    v.first = std::min(v.first, v.current);
    return kFieldKept;
  }
  // Down at the last reachable row is kept, so it does not leave the field.
  if (v.current >= last_row(list)) return kFieldKept;
  ++v.current;
  // With 5 rows shown from row 0, moving to row 5 makes row 1 the first one shown.
  if (v.current >= v.first + rows) ++v.first;
  if (v.current < list.count) return kFieldKept;
  g_edit_row = -1;
  g_edit.cursor = 0;  // the empty row starts at its first cell
  return kFieldChanged;
}

std::int16_t extended(const IntList& list, ListView& v, int rows, std::uint8_t scan) {
  const bool empty_row = v.current >= list.count;
  switch (scan) {
    case kScanHome:
      v.current = v.first = 0;
      return kFieldChanged;
    case kScanEnd:
      // End stops at the last value, not at the empty row. With 12 values and 5 rows, current
      // becomes 11 and first becomes 7.
      v.current = static_cast<std::int16_t>(std::max(list.count - 1, 0));
      v.first = static_cast<std::int16_t>(std::max(v.current - rows + 1, 0));
      return kFieldChanged;
    case kScanUp:
      return vertical(list, v, rows, false);
    case kScanDown:
      return vertical(list, v, rows, true);
    case kScanLeft:
      // At the edge of a value the key goes to the handler, but in the empty row it is kept.
      if (g_edit.cursor == 0) return empty_row ? kFieldKept : kFieldLeave;
      --g_edit.cursor;
      return kFieldKept;
    case kScanRight:
      if (g_edit.cursor >= g_edit.width - 1) return empty_row ? kFieldKept : kFieldLeave;
      ++g_edit.cursor;
      return kFieldKept;
    case kScanDel:
      if (empty_row) return kFieldKept;
      // Deleting the only character leaves blank text, so store removes the whole value and the
      // rows below move up.
      g_edit.erase();
      store(list, v);
      return kFieldChanged;
    default:
      return kFieldLeave;
  }
}

std::int16_t character(const IntList& list, ListView& v, std::uint8_t ch) {
  if (ch == kChBackspace) {
    if (v.current >= list.count) return kFieldKept;
    g_edit.cursor = std::max(g_edit.cursor - 1, 0);
    g_edit.erase();
    store(list, v);
    return kFieldChanged;
  }
  if (ch == '-' && !list.minus) return kFieldKept;
  // A "-" that reaches this test is allowed, because the line above has already kept it where
  // minus is off.
  if ((ch < '0' || ch > '9') && ch != '-') return kFieldLeave;
  if (v.current >= list.count) {
    list.count = static_cast<std::int16_t>(list.count + 1);  // the empty row becomes a value
    list.at(v.current) = 0;
  }
  g_edit.write(static_cast<char>(ch));
  store(list, v);
  return kFieldChanged;
}

}  // namespace

std::int16_t int_column(const FieldPlace& place, const FieldColors& colors, const IntList& list,
                        int rows, ListView& view, Control& c) {
  FieldFocus& focus = field_focus(FieldKind::IntColumn);
  // The array's data pointer identifies the column. Another array invalidates the loaded text, and
  // the caller's current row is brought into reach before it is used as an index.
  if (focus.starts(list.values.data())) {
    g_edit_row = -1;
    view.current = static_cast<std::int16_t>(std::clamp<int>(view.current, 0, last_row(list)));
  }
  // This must be read before the next statement marks the slot as drawn, or a stale field would
  // not be redrawn.
  bool redraw = focus.state != kFocusDrawn || focus.owner != list.values.data();
  focus = {kFocusDrawn, list.values.data()};
  load_row(list, view, place.width);
  std::int16_t r = kFieldKept;
  if (key_read(c)) {
    if (alt_held(c)) return leave(place, colors, list, rows, view, c);
    r = c.key == 0 ? extended(list, view, rows, c.scan) : character(list, view, c.key);
    if (r == kFieldLeave) return leave(place, colors, list, rows, view, c);
    redraw = true;
  } else if (left_click(c)) {
    const Cell m = mouse_cell(c);
    // With first 3 and the field at screen row 10, a click on row 12 gives index 5. Blank rows
    // below the empty row count as outside.
    const int idx = view.first + m.row - place.row;
    const bool on = m.row >= place.row && m.row < place.row + rows && m.col >= place.col &&
                    m.col < place.col + place.width && idx <= last_row(list);
    if (!on) return leave(place, colors, list, rows, view, c);
    view.current = static_cast<std::int16_t>(idx);
    // Loading replaces the cursor too, so the clicked cell can be set only afterwards.
    load_row(list, view, place.width);
    g_edit.cursor = m.col - place.col;
    redraw = true;
  } else if (right_click(c)) {
    return leave(place, colors, list, rows, view, c);
  }
  // The key may have moved to another row or removed the value, and draw shows g_edit as the
  // current row.
  load_row(list, view, place.width);
  if (redraw) draw(place, colors, list, rows, view, true, c);
  return r;
}

void show_int_column(const FieldPlace& place, const FieldColors& colors, const IntList& list,
                     int rows, const ListView& view, Control& c) {
  draw(place, colors, list, rows, view, false, c);
}

}  // namespace arkn::tui
