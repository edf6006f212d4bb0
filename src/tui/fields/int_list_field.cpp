#include "tui/fields/int_list_field.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/input.h"
#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/events.h"

namespace arkn::tui {

namespace {

// The shown line: the values from `first` joined by one blank, with the
// offset where each starts.
struct Line {
  std::string text;
  std::vector<int> starts;
};

Line make_line(const IntList& list, int first) {
  Line line;
  for (int i = std::max(first, 0); i < list.count; ++i) {
    if (!line.text.empty()) line.text.push_back(' ');
    line.starts.push_back(static_cast<int>(line.text.size()));
    line.text += std::to_string(list.at(i));
  }
  return line;
}

// The cursor cell within the field of the focused list field.
int g_cursor = 0;

// Parses the edited line and stores its numbers from item `first` on: every
// run of digits is a number, a "-" just before it makes it negative; a
// number of 32768 or more leaves its slot alone; the count only grows.
void store_line(const IntList& list, int first, const std::string& text) {
  int slot = first;
  for (std::size_t i = 0; i < text.size() && slot < list.capacity();) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    const bool negative = i > 0 && text[i - 1] == '-';
    long long n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
      if (n < 32768) n = n * 10 + (text[i] - '0');
    if (n < 32768)
      list.at(slot) = static_cast<std::int16_t>(
          std::clamp<long long>(negative ? -n : n, list.min, list.max));
    ++slot;
  }
  list.count = static_cast<std::int16_t>(std::max<int>(list.count, slot));
}

// The item the cursor is in (or just after); `count` past the last one.
int current_item(const IntList& list, int first) {
  const Line line = make_line(list, first);
  int k = first;
  for (std::size_t i = 0; i < line.starts.size(); ++i)
    if (line.starts[i] <= g_cursor) k = first + static_cast<int>(i);
  if (!line.starts.empty() && g_cursor > static_cast<int>(line.text.size())) k = list.count;
  return std::min<int>(k, list.count);
}

// Scrolls by one item while the cursor is past the right edge.
void keep_cursor_in(const IntList& list, ListView& v, int width) {
  while (g_cursor >= width && v.first < list.count - 1) {
    g_cursor -= static_cast<int>(std::to_string(list.at(v.first)).size()) + 1;
    ++v.first;
  }
  g_cursor = std::clamp(g_cursor, 0, width - 1);
}

// A typed character: into the line at the cursor, then the line parsed again.
void type(const IntList& list, ListView& v, char ch, bool insert, int width) {
  std::string text = make_line(list, v.first).text;
  const auto at = static_cast<std::size_t>(g_cursor);
  if (text.size() < at) text.resize(at, ' ');
  if (insert || at == text.size()) text.insert(at, 1, ch);
  else text[at] = ch;
  store_line(list, v.first, text);
  // A separator typed past the end is not kept, so the cursor waits one blank
  // after the last number for the next one.
  const int end = static_cast<int>(make_line(list, v.first).text.size());
  g_cursor = std::min(g_cursor + 1, end + 1);
  keep_cursor_in(list, v, width);
}

bool typed_char(std::uint8_t ch, bool minus) {
  return (ch >= '0' && ch <= '9') || (ch == '-' && minus) || ch == ' ' || ch == ',' ||
         ch == '.' || ch == ':' || ch == ';' || ch == '_';
}

// Shows the last item at the right edge.
void to_end(const IntList& list, ListView& v, int width) {
  v.first = 0;
  while (v.first < list.count - 1 &&
         static_cast<int>(make_line(list, v.first).text.size()) >= width)
    ++v.first;
  g_cursor = std::min(static_cast<int>(make_line(list, v.first).text.size()), width - 1);
}

// An extended key of an editable field; kFieldLeave for others.
std::int16_t extended(const IntList& list, ListView& v, std::uint8_t scan, int width) {
  switch (scan) {
    case kScanHome:
      v.first = 0;
      g_cursor = 0;
      return kFieldKept;
    case kScanPgUp:
      v.first = static_cast<std::int16_t>(std::max(v.first - 1, 0));
      g_cursor = 0;
      return kFieldKept;
    case kScanPgDn:
      v.first = static_cast<std::int16_t>(std::clamp(v.first + 1, 0, std::max(list.count - 1, 0)));
      g_cursor = 0;
      return kFieldKept;
    case kScanLeft:
      if (g_cursor > 0) {
        --g_cursor;
      } else if (v.first > 0) {
        --v.first;
        g_cursor = static_cast<int>(std::to_string(list.at(v.first)).size());
      }
      return kFieldKept;
    case kScanRight:
      if (g_cursor < static_cast<int>(make_line(list, v.first).text.size())) ++g_cursor;
      keep_cursor_in(list, v, width);
      return kFieldKept;
    case kScanEnd:
      to_end(list, v, width);
      return kFieldKept;
    case kScanIns:
      return kFieldKept;  // the keyboard flips the toggle; the poll reports it
    case kScanDel:
      list.remove(current_item(list, v.first));
      return kFieldChanged;
    default:
      return kFieldLeave;
  }
}

// Removes the item before the current one, keeping the cursor on its item.
void backspace(const IntList& list, ListView& v) {
  const int k = current_item(list, v.first) - 1;
  if (k < 0) return;
  if (k < v.first) {
    --v.first;
  } else {
    g_cursor -= static_cast<int>(std::to_string(list.at(k)).size()) + 1;
    g_cursor = std::max(g_cursor, 0);
  }
  list.remove(k);
}

void draw(const FieldPlace& p, std::uint8_t attr, const IntList& list, int first, int cursor,
          std::uint8_t cursor_attr, Control& c) {
  CursorHidden hidden(c);
  draw_field_text(p, make_line(list, first).text, attr, cursor, cursor_attr);
}

std::int16_t leave(const FieldPlace& p, const FieldColors& k, const IntList& list,
                   const ListView& v, Control& c) {
  show_int_list_field(p, k, list, v, c);
  field_focus(FieldKind::IntList) = {};
  return kFieldLeave;
}

std::int16_t key(const IntList& list, ListView& v, bool editable, const Control& c, int width) {
  if (alt_held(c) || !editable) return kFieldLeave;
  if (c.key == 0) return extended(list, v, c.scan, width);
  if (c.key == kChBackspace) {
    backspace(list, v);
    return kFieldChanged;
  }
  if (!typed_char(c.key, list.minus)) return kFieldLeave;
  type(list, v, static_cast<char>(c.key), c.insert_off != 0, width);
  return kFieldChanged;
}

}  // namespace

std::int16_t int_list_field(const FieldPlace& place, const FieldColors& colors,
                            const IntList& list, ListView& view, bool editable, Control& c) {
  FieldFocus& focus = field_focus(FieldKind::IntList);
  const bool starting = focus.starts(list.values.data());
  if (starting) {
    view.first = static_cast<std::int16_t>(std::clamp<int>(view.first, 0, list.count));
    g_cursor = 0;
  }
  bool redraw = starting || focus.state == kFocusStale;
  focus = {kFocusDrawn, list.values.data()};
  std::int16_t r = kFieldKept;
  if (key_read(c)) {
    r = key(list, view, editable, c, place.width);
    if (r == kFieldLeave) return leave(place, colors, list, view, c);
    if (c.key == 0 && c.scan == kScanIns) show_ins_owr(c);
    redraw = true;
  } else if (left_click(c)) {
    if (!clicked_on(c, place)) return leave(place, colors, list, view, c);
    g_cursor = std::min(mouse_cell(c).col - place.col,
                        static_cast<int>(make_line(list, view.first).text.size()));
    redraw = true;
  } else if (right_click(c)) {
    return leave(place, colors, list, view, c);
  }
  view.current = static_cast<std::int16_t>(current_item(list, view.first));
  if (redraw) draw(place, colors.focus, list, view.first, g_cursor, colors.cursor, c);
  return r;
}

void show_int_list_field(const FieldPlace& place, const FieldColors& colors,
                         const IntList& list, const ListView& view, Control& c) {
  draw(place, colors.normal, list, view.first, -1, 0, c);
}

}  // namespace arkn::tui
