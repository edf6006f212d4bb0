#include <cstdlib>
#include <string>

#include "tui/cell_map.h"
#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/events.h"
#include "tui/fields/choice_fields.h"

namespace arkn::tui {

std::string_view ChoiceGrid::label(int k) const {
  std::size_t from = 0;
  for (int i = 0; i < k; ++i) from += static_cast<std::size_t>(item_len[i] + gap);
  if (from >= labels.size()) return {};
  return labels.substr(from, static_cast<std::size_t>(item_len[k]));
}

namespace {

void draw_item(const ChoiceGrid& g, int k, bool focused) {
  std::string text(g.label(k));
  text.resize(static_cast<std::size_t>(g.item_len[k]), ' ');
  const int mark = g.item_mark[k];
  if (mark >= 0 && mark < static_cast<int>(text.size()))
    text[static_cast<std::size_t>(mark)] = k == g.chosen ? kChoiceMark : ' ';
  const bool cur = focused && k == g.current;
  const std::uint8_t attr = g.enabled(k) ? (cur ? g.attr_item_cur : g.attr_item)
                                         : (cur ? g.attr_item_off_cur : g.attr_item_off);
  draw_field_text({g.page, g.row + g.item_row[k], g.col + g.item_col[k], g.item_len[k]}, text,
                  attr);
}

void draw(const ChoiceGrid& g, bool focused, Control& c) {
  CursorHidden hidden(c);
  for (int k = 0; k < g.count; ++k) draw_item(g, k, focused);
}

// True when item a comes before item b in reading order.
bool before(const ChoiceGrid& g, int a, int b) {
  return g.item_row[a] != g.item_row[b] ? g.item_row[a] < g.item_row[b]
                                        : g.item_col[a] < g.item_col[b];
}

// Left and Right: the previous or next item in reading order, so that they
// run along a row and on over the rows, wrapping at the ends of the grid.
int along(const ChoiceGrid& g, int dir) {
  int best = -1;
  for (int k = 0; k < g.count; ++k) {
    if (k == g.current) continue;
    const bool ahead = dir > 0 ? before(g, g.current, k) : before(g, k, g.current);
    if (ahead && (best < 0 || (dir > 0 ? before(g, k, best) : before(g, best, k)))) best = k;
  }
  if (best >= 0) return best;
  // Past an end: the first (last) item in reading order.
  best = g.current;
  for (int k = 0; k < g.count; ++k)
    if (dir > 0 ? before(g, k, best) : before(g, best, k)) best = k;
  return best;
}

// Up and Down: the item nearest in column on the closest row above or below,
// wrapping from the top row to the bottom one.
int across(const ChoiceGrid& g, int dir) {
  const int row = g.item_row[g.current];
  int target = -1;  // the closest row in that direction
  int wrap = -1;    // the farthest row the other way, for wrapping
  for (int k = 0; k < g.count; ++k) {
    const int r = g.item_row[k];
    if ((r - row) * dir > 0 && (target < 0 || (r - target) * dir < 0)) target = r;
    if ((r - row) * dir < 0 && (wrap < 0 || (r - wrap) * dir < 0)) wrap = r;
  }
  if (target < 0) target = wrap;
  if (target < 0) return g.current;
  int best = g.current;
  int dist = 1 << 30;
  for (int k = 0; k < g.count; ++k) {
    const int d = std::abs(g.item_col[k] - g.item_col[g.current]);
    if (g.item_row[k] == target && d < dist) {
      best = k;
      dist = d;
    }
  }
  return best;
}

std::int16_t key(ChoiceGrid& g, const Control& c) {
  if (alt_held(c)) return kFieldLeave;
  if (c.key == kChSpace) {
    if (!g.enabled(g.current)) return kFieldKept;
    g.chosen = g.current;
    return kFieldChanged;
  }
  if (c.key != 0) return kFieldLeave;
  int k = g.current;
  switch (c.scan) {
    case kScanF1: return kFieldHelp;
    case kScanLeft: k = along(g, -1); break;
    case kScanRight: k = along(g, 1); break;
    case kScanUp: k = across(g, -1); break;
    case kScanDown: k = across(g, 1); break;
    case kScanHome: k = 0; break;
    case kScanEnd: k = g.count - 1; break;
    default: return kFieldLeave;
  }
  g.current = static_cast<std::int16_t>(k);
  return kFieldKept;
}

// The item under the pointer, or kNoItem.
std::int16_t item_at(const ChoiceGrid& g, const Control& c) {
  CellMap map;
  for (int k = 0; k < g.count; ++k)
    map.mark(g.row + g.item_row[k], g.col + g.item_col[k], g.item_len[k],
             static_cast<std::int16_t>(k));
  const Cell m = mouse_cell(c);
  return map.at(m.row, m.col);
}

}  // namespace

std::int16_t choice_grid(ChoiceGrid& g, Control& c) {
  FieldFocus& focus = field_focus(FieldKind::ChoiceGrid);
  const bool redraw = focus.starts(&g) || focus.state == kFocusStale;
  auto leave = [&] {
    show_choice_grid(g, c);
    focus = {};
    return kFieldLeave;
  };
  if (g.count <= 0) return kFieldLeave;
  std::int16_t r = kFieldKept;
  if (key_read(c)) {
    r = key(g, c);
    if (r == kFieldLeave) return leave();
  } else if (left_click(c)) {
    const std::int16_t k = item_at(g, c);
    if (k == kNoItem) return leave();
    if (k == g.current && g.enabled(k)) {
      g.chosen = k;
      r = kFieldChanged;
    }
    g.current = k;
  } else if (right_click(c)) {
    return leave();
  } else if (!redraw) {
    return kFieldKept;
  }
  focus = {kFocusDrawn, &g};
  draw(g, true, c);
  return r;
}

void show_choice_grid(const ChoiceGrid& grid, Control& c) { draw(grid, false, c); }

}  // namespace arkn::tui
