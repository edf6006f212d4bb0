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

// The values from `first` joined by one blank.
std::string make_line(const IntList& list, int first) {
  std::string line;
  for (int i = std::max(first, 0); i < list.count; ++i) {
    if (!line.empty()) line.push_back(' ');
    line += std::to_string(list.at(i));
  }
  return line;
}

int item_len(const IntList& list, int i) {
  return static_cast<int>(std::to_string(list.at(i)).size());
}

// The numbers of a line as typed: where each starts (its "-" included) and
// ends (one past its last digit).
struct Span {
  int start = 0, end = 0;
};

std::vector<Span> numbers_of(const std::string& text) {
  std::vector<Span> spans;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] < '0' || text[i] > '9') {
      ++i;
      continue;
    }
    const int start = static_cast<int>(i) - (i > 0 && text[i - 1] == '-' ? 1 : 0);
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') ++i;
    spans.push_back({start, static_cast<int>(i)});
  }
  return spans;
}

// The line of the focused list field as the user typed it (separators and
// all), and the cursor cell in it.
std::string g_text;
int g_cursor = 0;

// Parses `text` and stores its numbers from item `first` on: every run of
// digits is a number, a "-" just before it makes it negative; a number of
// 32768 or more leaves its slot alone; the count only grows. False (nothing
// stored) when the numbers would not fit into the array.
bool store_line(const IntList& list, int first, const std::string& text) {
  const std::vector<Span> spans = numbers_of(text);
  if (first + static_cast<int>(spans.size()) > list.capacity()) return false;
  int slot = first;
  for (const Span& sp : spans) {
    const bool negative = text[static_cast<std::size_t>(sp.start)] == '-';
    long long n = 0;
    for (int i = sp.start + (negative ? 1 : 0); i < sp.end; ++i)
      if (n < 32768) n = n * 10 + (text[static_cast<std::size_t>(i)] - '0');
    if (n < 32768)
      list.at(slot) = static_cast<std::int16_t>(
          std::clamp<long long>(negative ? -n : n, list.min, list.max));
    ++slot;
  }
  list.count = static_cast<std::int16_t>(std::max<int>(list.count, slot));
  return true;
}

// The item the cursor is in or just after; one past the last shown item when
// the cursor stands in the blank after it.
int current_item(int first) {
  const std::vector<Span> spans = numbers_of(g_text);
  int k = 0;
  for (std::size_t i = 0; i < spans.size(); ++i)
    if (spans[i].start <= g_cursor) k = static_cast<int>(i);
  if (!spans.empty() && g_cursor > spans.back().end) k = static_cast<int>(spans.size());
  return first + k;
}

// Rewrites the typed line as the values show it, the cursor staying in its
// number (or in the blank after it).
void normalize(const IntList& list, int first) {
  const std::vector<Span> spans = numbers_of(g_text);
  int k = 0, offset = 0;
  bool after = false;
  for (std::size_t i = 0; i < spans.size(); ++i) {
    if (spans[i].start > g_cursor) break;
    k = static_cast<int>(i);
    offset = std::min(g_cursor, spans[i].end) - spans[i].start;
    after = g_cursor > spans[i].end;
  }
  g_text = make_line(list, first);
  int pos = 0;
  for (int i = 0; i < k && first + i < list.count; ++i) pos += item_len(list, first + i) + 1;
  g_cursor = std::min(pos + offset + (after ? 1 : 0), static_cast<int>(g_text.size()) + 1);
}

// Scrolls by whole items while the cursor is past the right edge.
void keep_cursor_in(const IntList& list, ListView& v, int width) {
  if (g_cursor < width) return;
  normalize(list, v.first);
  while (g_cursor >= width && v.first < list.count - 1) {
    g_cursor -= item_len(list, v.first) + 1;
    ++v.first;
  }
  g_text = make_line(list, v.first);
  g_cursor = std::clamp(g_cursor, 0, width - 1);
}

// The line shown anew from item `first`, the cursor at `cursor`.
void show_from(const IntList& list, ListView& v, int first, int cursor) {
  v.first = static_cast<std::int16_t>(std::clamp(first, 0, std::max<int>(list.count - 1, 0)));
  g_text = make_line(list, v.first);
  g_cursor = cursor;
}

// A typed character: into the line at the cursor, then the line parsed again.
std::int16_t type(const IntList& list, ListView& v, char ch, bool insert, int width) {
  std::string text = g_text;
  const auto at = static_cast<std::size_t>(g_cursor);
  if (text.size() < at) text.resize(at, ' ');
  if (insert || at == text.size()) text.insert(at, 1, ch);
  else text[at] = ch;
  if (!store_line(list, v.first, text)) return kFieldKept;
  g_text = text;
  ++g_cursor;
  keep_cursor_in(list, v, width);
  return kFieldChanged;
}

bool typed_char(std::uint8_t ch, bool minus) {
  return (ch >= '0' && ch <= '9') || (ch == '-' && minus) || ch == ' ' || ch == ',' ||
         ch == '.' || ch == ':' || ch == ';' || ch == '_';
}

// Shows the last item at the right edge.
void to_end(const IntList& list, ListView& v, int width) {
  int first = 0;
  while (first < list.count - 1 && static_cast<int>(make_line(list, first).size()) >= width)
    ++first;
  show_from(list, v, first, 0);
  g_cursor = std::min(static_cast<int>(g_text.size()), width - 1);
}

// Removes item `k`, the line shown anew with the cursor at the start of the
// item that took its place.
void remove_item(const IntList& list, ListView& v, int k) {
  if (k < 0 || k >= list.count) return;
  normalize(list, v.first);
  if (k < v.first) {
    list.remove(k);
    show_from(list, v, v.first - 1, g_cursor);
    return;
  }
  int pos = 0;
  for (int i = v.first; i < k; ++i) pos += item_len(list, i) + 1;
  list.remove(k);
  show_from(list, v, v.first, pos);
}

// An extended key of an editable field; kFieldLeave for others.
std::int16_t extended(const IntList& list, ListView& v, std::uint8_t scan, int width) {
  switch (scan) {
    case kScanHome:
      show_from(list, v, 0, 0);
      return kFieldKept;
    case kScanPgUp:
      show_from(list, v, v.first - 1, 0);
      return kFieldKept;
    case kScanPgDn:
      show_from(list, v, v.first + 1, 0);
      return kFieldKept;
    case kScanLeft:
      if (g_cursor > 0) --g_cursor;
      else if (v.first > 0) show_from(list, v, v.first - 1, item_len(list, v.first - 1));
      return kFieldKept;
    case kScanRight:
      if (g_cursor < static_cast<int>(g_text.size())) ++g_cursor;
      keep_cursor_in(list, v, width);
      return kFieldKept;
    case kScanEnd:
      to_end(list, v, width);
      return kFieldKept;
    case kScanIns:
      return kFieldKept;  // the keyboard flips the toggle; the poll reports it
    case kScanDel:
      remove_item(list, v, current_item(v.first));
      return kFieldChanged;
    default:
      return kFieldLeave;
  }
}

void draw(const FieldPlace& p, std::uint8_t attr, std::string_view text, int cursor,
          std::uint8_t cursor_attr, Control& c) {
  CursorHidden hidden(c);
  draw_field_text(p, text, attr, cursor, cursor_attr);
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
    remove_item(list, v, current_item(v.first) - 1);
    return kFieldChanged;
  }
  if (!typed_char(c.key, list.minus)) return kFieldLeave;
  return type(list, v, static_cast<char>(c.key), c.insert_off != 0, width);
}

}  // namespace

std::int16_t int_list_field(const FieldPlace& place, const FieldColors& colors,
                            const IntList& list, ListView& view, bool editable, Control& c) {
  FieldFocus& focus = field_focus(FieldKind::IntList);
  const bool starting = focus.starts(list.values.data());
  if (starting) show_from(list, view, view.first, 0);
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
    g_cursor = std::min(mouse_cell(c).col - place.col, static_cast<int>(g_text.size()));
    redraw = true;
  } else if (right_click(c)) {
    return leave(place, colors, list, view, c);
  }
  view.current = static_cast<std::int16_t>(current_item(view.first));
  if (redraw) draw(place, colors.focus, g_text, g_cursor, colors.cursor, c);
  return r;
}

void show_int_list_field(const FieldPlace& place, const FieldColors& colors,
                         const IntList& list, const ListView& view, Control& c) {
  draw(place, colors.normal, make_line(list, view.first), -1, 0, c);
}

}  // namespace arkn::tui
