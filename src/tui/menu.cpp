// A menu's record: set-up, the operation switch, opening and drawing items.
#include <algorithm>
#include <string>

#include "platform/cells.h"
#include "tui/codes.h"
#include "tui/menu.h"

namespace arkn::tui {

// The menu keeps pointers into m and a view of its texts, so m must outlive the menu and must not
// be moved. Once the window has been opened, later calls change only colours and leave the items
// and selection alone.
Okno& Menu::setup(std::int16_t number, std::int16_t shadow, std::int16_t frame, std::int16_t col,
                  std::int16_t row, std::int16_t width, std::int16_t height,
                  std::string_view title, const MenuItems& m, std::int16_t zoom,
                  const Config& config) {
  attr_selected = config.menu_selected;
  hot_fg = config.menu_hot;
  attr_disabled = config.menu_disabled;
  attr_sel_disabled = config.menu_sel_disabled;
  if (okno.state == kNeverOpened) {
    items = m.texts;
    hotkeys = m.hotkeys.data();
    disabled = m.disabled.data();
    count = m.count;
    item_col = m.col.data();
    item_row = m.row.data();
    item_len = m.len.data();
    item_hot = m.hot.data();
    selected = previous = 0;
  }
  // The window's setup writes its own colours from the configuration, so the menu's colours have
  // to be assigned after it.
  okno.setup(number, shadow, frame, col, row, width, height, zoom, title, items, config);
  okno.own_alt_keys = hotkeys;
  okno.n_own_alt_keys = count;
  okno.attr_body = config.menu_body;
  okno.attr_title = config.menu_title;
  okno.attr_aux1 = config.menu_spare1;
  okno.attr_title_off = config.menu_title_inactive;
  okno.attr_aux2 = config.menu_spare2;
  return okno;
}

std::int16_t Menu::handle(std::int16_t op, Control& c) {
  switch (op) {
    case kMenuOpen:
      return okno.is_open() ? kDone : open(c);
    case kMenuRun:
      return run(c);
    case kMenuClose:
      return okno.close(c);
    case kMenuHit:
      return okno.hit(c) ? 1 : 0;
    case kMenuDraw:
      if (!okno.is_open()) return 0;
      // Drawing the window fills its body, so the items must follow.
      okno.draw(c);
      draw_items(c);
      return 1;
    case kMenuIsOpen:
    case kMenuIsOpenToo:
      return okno.is_open() ? 1 : 0;
    case kMenuDrawTitle:
      return okno.draw_title(c);
    case kMenuDrawItems:
      if (!okno.is_open()) return 0;
      draw_items(c);
      return 1;
    case kMenuDrawSelection:
      if (!okno.is_open()) return 0;
      draw_selection(c);
      return 1;
    case kMenuNothing:
    default:
      return kDone;
  }
}

std::string_view Menu::item_text(int k) const {
  // Items have no separators: the start is the sum of the lengths before it. With lengths 6 and 8,
  // item 2 starts at 14. The lengths must therefore match the joined texts exactly.
  std::size_t from = 0;
  for (int i = 0; i < k; ++i) from += static_cast<std::size_t>(item_len[i]);
  if (from >= items.size()) return {};
  return items.substr(from, static_cast<std::size_t>(item_len[k]));
}

Cell Menu::item_cell(int k) const {
  return {okno.body_row() + item_row[k], okno.col + item_col[k]};
}

int Menu::visible_len(int k) const {
  if (item_row[k] >= okno.height) return 0;
  // With a window 10 wide, an item at column 6 and 8 long shows 4 characters; one starting at or
  // past the right edge shows none.
  return std::clamp(okno.width - item_col[k], 0, static_cast<int>(item_len[k]));
}

std::int16_t Menu::open(Control& c) {
  // A menu that would reach into the two rightmost columns moves left; its
  // window grows to hold every item.
  int width = okno.width, height = okno.height;
  // On 80 columns, an item of length 10 at item column 0 in a window at column 75 would end past
  // the limit, so the window moves to 68 and the item covers 68 to 77. Later items are tested
  // against the column already moved.
  for (int k = 0; k < count; ++k) {
    if (okno.col + item_col[k] + item_len[k] > c.cols - 3)
      okno.col = static_cast<std::int16_t>(c.cols - item_col[k] - item_len[k] - 2);
    width = std::max(width, item_col[k] + item_len[k]);
    height = std::max(height, item_row[k] + 1);
  }
  okno.width = static_cast<std::int16_t>(width);
  okno.height = static_cast<std::int16_t>(height);
  // setup passed the joined item texts as body text, but they are not laid out as full rows.
  // Clearing it makes the window draw only its fill, and draw_items places each item.
  okno.text = {};
  const std::int16_t r = okno.open(c);
  if (r != kDone) return r;
  draw_items(c);
  return kDone;
}

void Menu::draw_item(int k, bool highlighted, Control& c) {
  // Covers an empty menu too, where selected is 0 but there is no item to draw.
  if (k < 0 || k >= count) return;
  const bool on = enabled(k);
  const std::uint8_t base = highlighted ? (on ? attr_selected : attr_sel_disabled)
                                        : (on ? okno.attr_body : attr_disabled);
  const int shown = visible_len(k);
  if (shown == 0) return;
  const Cell at = item_cell(k);
  CursorHidden hidden(c);
  put_text(okno.page, at.row, at.col, base, item_text(k).substr(0, static_cast<std::size_t>(shown)));
  const int hot = item_hot[k];
  if (!on || hot < 0 || hot >= shown) return;
  const std::string letter(1, item_text(k)[static_cast<std::size_t>(hot)]);
  // Written over the letter just drawn, keeping the item's background so that the selection bar is
  // not broken. A hot letter cut off by the window edge was skipped above.
  put_text(okno.page, at.row, at.col + hot, make_attr(attr_bg(base), hot_fg), letter);
}

void Menu::draw_items(Control& c) {
  draw_item(selected, true, c);
  for (int k = 0; k < count; ++k)
    if (k != selected) draw_item(k, false, c);
}

void Menu::draw_selection(Control& c) {
  // Relies on run storing the old selection in previous before it handles input; only these two
  // items can have changed their highlight.
  if (previous != selected) draw_item(previous, false, c);
  draw_item(selected, true, c);
}

}  // namespace arkn::tui
