// Menu tables: the arrays a menu points to, built from a table of items.
#include "model/cp866.h"
#include "tui/menu.h"

namespace arkn::tui {

MenuItems MenuItems::from_table(const MenuItemDef* table) {
  MenuItems m;
  for (const MenuItemDef* d = table; !d->end && m.count < kMaxMenuItems; ++d) {
    const std::string text = cp866(d->text);
    const auto k = static_cast<std::size_t>(m.count);
    m.texts += text;
    m.hotkeys[k] = d->hotkey;
    m.disabled[k] = d->disabled ? 1 : 0;
    m.col[k] = d->col;
    m.row[k] = d->row;
    m.len[k] = static_cast<std::int16_t>(text.size());
    m.hot[k] = d->hot;
    ++m.count;
  }
  return m;
}

}  // namespace arkn::tui
