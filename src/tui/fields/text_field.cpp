/*
 * Edits a fixed-length buffer in place through a narrower window, handling at most one key or
 * click per call. Scroll and cursor belong to the caller and together give the buffer index that
 * typing and deleting work on. Changes go straight into the buffer, so leaving only redraws the
 * field in its normal colour and clears the focus record.
 */
#include "tui/fields/text_field.h"

#include <algorithm>
#include <string_view>

#include "model/cp866.h"
#include "platform/input.h"
#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/events.h"

namespace arkn::tui {

namespace {

// Holds references to the caller's scroll and cursor, so moving them here updates the caller at
// once.
struct Edit {
  std::span<char> buf;
  std::int16_t& scroll;
  std::int16_t& cursor;
  int width;

  int size() const { return static_cast<int>(buf.size()); }
  int pos() const { return scroll + cursor; }
  // The character that fills the end when the rest moves left: keep a
  // NUL-padded text NUL-padded.
  char filler() const { return !buf.empty() && buf.back() == '\0' ? '\0' : ' '; }
  // The cursor one character on, scrolling at the right edge.
  void advance() {
    // The position stops at the last character. With 10 characters and 4 cells, cursor 3 stays put
    // while scroll grows from 0 to 6, which is position 9.
    if (pos() + 1 >= size()) return;
    if (cursor < width - 1) ++cursor;
    else ++scroll;
  }
  void erase_at(int i) {
    if (i < 0 || i >= size()) return;
    // The copy leaves the last cell untouched, so filler still sees the original ending when it
    // picks the padding.
    std::copy(buf.begin() + i + 1, buf.end(), buf.begin() + i);
    buf.back() = filler();
  }
};

void draw(const FieldPlace& p, std::uint8_t attr, const Edit& e, int cursor,
          std::uint8_t cursor_attr, Control& c) {
  CursorHidden hidden(c);
  const auto from = static_cast<std::size_t>(std::min<int>(e.scroll, e.size()));
  draw_field_text(p, std::string_view(e.buf.data() + from, e.buf.size() - from), attr, cursor,
                  cursor_attr);
}

std::int16_t leave(const FieldPlace& p, const FieldColors& k, const Edit& e, Control& c) {
  // Cursor -1 lies outside the field's cells, so no cell is marked.
  draw(p, k.normal, e, -1, 0, c);
  field_focus(FieldKind::Text) = {};
  return kFieldLeave;
}

// An extended key; kFieldLeave for the keys the field does not use.
std::int16_t extended(Edit& e, std::uint8_t scan) {
  switch (scan) {
    case kScanHome:
      e.scroll = e.cursor = 0;
      return kFieldKept;
    case kScanLeft:
      // The cursor moves before the text scrolls. Left on the very first character leaves the
      // field, while Right on the last one is kept.
      if (e.cursor > 0) --e.cursor;
      else if (e.scroll > 0) --e.scroll;
      else return kFieldLeave;
      return kFieldKept;
    case kScanRight:
      e.advance();
      return kFieldKept;
    case kScanEnd:
      // Goes to the last cell of the buffer, padding included. For 20 characters in 8 cells:
      // cursor 7, scroll 12, position 19.
      e.cursor = static_cast<std::int16_t>(std::min(e.width, e.size()) - 1);
      e.scroll = static_cast<std::int16_t>(std::max(e.size() - e.width, 0));
      return kFieldKept;
    case kScanIns:
      // The keyboard flips the Insert toggle itself and the poll reports it;
      // the field only shows the new mode.
      return kFieldKept;
    case kScanDel:
      e.erase_at(e.pos());
      return kFieldChanged;
    default:
      return kFieldLeave;
  }
}

// A character key.
std::int16_t character(Edit& e, std::uint8_t ch, const Control& c) {
  switch (ch) {
    case kChEnter:
      return kFieldEnter;
    case kChEscape:
      return kFieldCancel;
    case kChBackspace:
      if (e.pos() == 0) return kFieldKept;
      // Step back first, then erase what is now under the cursor. At cell 0 with scroll 3, scroll
      // becomes 2 and character 2 is removed.
      if (e.cursor > 0) --e.cursor;
      else --e.scroll;
      e.erase_at(e.pos());
      return kFieldChanged;
    default:
      break;
  }
  // An empty buffer is turned away here because the write below needs a valid index.
  if (!cp866_is_text(ch) || e.size() == 0) return kFieldLeave;
  const int at = e.pos();
  if (c.insert_off != 0) std::copy_backward(e.buf.begin() + at, e.buf.end() - 1, e.buf.end());
  e.buf[static_cast<std::size_t>(at)] = static_cast<char>(ch);
  e.advance();
  return kFieldChanged;
}

}  // namespace

std::int16_t text_field(const FieldPlace& place, const FieldColors& colors,
                        std::span<char> buffer, std::int16_t& scroll, std::int16_t& cursor,
                        Control& c) {
  Edit e{buffer, scroll, cursor, place.width};
  FieldFocus& focus = field_focus(FieldKind::Text);
  const bool starting = focus.starts(buffer.data());
  // A stale field is only redrawn; the insert mode display is refreshed on a real start.
  if (starting || focus.state == kFocusStale) {
    focus = {kFocusDrawn, buffer.data()};
    if (starting) show_ins_owr(c);
    draw(place, colors.focus, e, cursor, colors.cursor, c);
  }
  std::int16_t r = kFieldKept;
  if (key_read(c)) {
    if (alt_held(c)) return leave(place, colors, e, c);
    r = c.key == 0 ? extended(e, c.scan) : character(e, c.key, c);
    if (r == kFieldLeave) return leave(place, colors, e, c);
    show_ins_owr(c);
  } else if (right_click(c)) {
    return kFieldCancel;
  } else if (left_click(c)) {
    if (!clicked_on(c, place)) return leave(place, colors, e, c);
    // A click past the end lands on the last character: with size 10 and scroll 6, cell 7 becomes
    // cell 3. The edit state refers to this same cursor, so the redraw below sees it.
    cursor = static_cast<std::int16_t>(
        std::min(mouse_cell(c).col - place.col, std::max(e.size() - scroll - 1, 0)));
  } else {
    // Without input there is nothing to redraw.
    return kFieldKept;
  }
  draw(place, colors.focus, e, cursor, colors.cursor, c);
  return r;
}

void show_text_field(const FieldPlace& place, const FieldColors& colors,
                     std::span<const char> buffer, std::int16_t scroll, Control& c) {
  CursorHidden hidden(c);
  // Scroll is forced into 0 to the buffer size, so the start never lies outside; at the upper
  // limit the text drawn is empty.
  const auto from = static_cast<std::size_t>(std::min<std::size_t>(
      static_cast<std::size_t>(std::max<int>(scroll, 0)), buffer.size()));
  draw_field_text(place, std::string_view(buffer.data() + from, buffer.size() - from),
                  colors.normal);
}

}  // namespace arkn::tui
