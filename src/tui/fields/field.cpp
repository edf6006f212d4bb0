/*
 * Holds one focus slot for each kind of field and supplies the hit test and the drawing that
 * fields share. A field routine reads and updates its slot through the reference from field_focus.
 * Marking stale and resetting work on the same array, so a field notices them on its next call.
 */
#include "tui/fields/field.h"

#include <array>
#include <string>

#include "platform/cells.h"
#include "tui/events.h"

namespace arkn::tui {

namespace {
std::array<FieldFocus, kFieldKinds> g_focus;
}  // namespace

FieldFocus& field_focus(FieldKind kind) { return g_focus[static_cast<std::size_t>(kind)]; }

void mark_fields_stale() {
  // A slot at kFocusNone needs no mark, because starts() is already true for it.
  for (FieldFocus& f : g_focus)
    if (f.state == kFocusDrawn) f.state = kFocusStale;
}

void reset_field_focus() { g_focus.fill(FieldFocus{}); }

bool clicked_on(const Control& c, const FieldPlace& p) {
  if (!left_click(c)) return false;
  const Cell m = mouse_cell(c);
  return m.row == p.row && m.col >= p.col && m.col < p.col + p.width;
}

void draw_field_text(const FieldPlace& p, std::string_view text, std::uint8_t attr, int cursor,
                     std::uint8_t cursor_attr) {
  std::string cells(static_cast<std::size_t>(p.width), ' ');
  for (std::size_t i = 0; i < cells.size() && i < text.size(); ++i)
    cells[i] = text[i] == '\0' ? ' ' : text[i];
  // Width 5 with cursor 2 gives three writes: cells 0 to 1, cell 2, and cells 3 to 4. The range
  // check also keeps at + 1 within the string; substr throws past the end.
  if (cursor < 0 || cursor >= p.width) {
    put_text(p.page, p.row, p.col, attr, cells);
    return;
  }
  const auto at = static_cast<std::size_t>(cursor);
  put_text(p.page, p.row, p.col, attr, cells.substr(0, at));
  put_text(p.page, p.row, p.col + cursor, cursor_attr, cells.substr(at, 1));
  put_text(p.page, p.row, p.col + cursor + 1, attr, cells.substr(at + 1));
}

}  // namespace arkn::tui
