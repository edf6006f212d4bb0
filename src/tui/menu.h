#pragma once
// Menus: items laid out freely on the cells of a window, with hot letters, a
// selection bar moved by the arrows and the mouse, and items chosen by Enter,
// a click or Alt + their hot key. The menu bar is one row of items, a
// pull-down a column of them.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/config.h"
#include "app/control.h"
#include "tui/events.h"
#include "tui/okno.h"

namespace arkn::tui {

// Most items one menu can have.
inline constexpr int kMaxMenuItems = 32;

// One entry of a menu table; a table ends in kMenuEnd:
//   {" Файл ", 0, 0, 0x1E}, ..., kMenuEnd
struct MenuItemDef {
  std::string_view text;      // UTF-8; its characters are the item's cells
  std::int16_t col = 0;       // column relative to the window's column
  std::int16_t row = 0;       // row relative to the first row below the title
  std::uint8_t hotkey = 0;    // second code of Alt + the hot key
  std::int16_t hot = 1;       // position of the hot letter in the text
  bool disabled = false;      // drawn dim, cannot be chosen
  bool end = false;           // marks the end of the table

  struct End {};
  constexpr MenuItemDef(std::string_view text_, int col_, int row_, std::uint8_t hotkey_,
                        int hot_ = 1, bool disabled_ = false)
      : text(text_), col(static_cast<std::int16_t>(col_)), row(static_cast<std::int16_t>(row_)),
        hotkey(hotkey_), hot(static_cast<std::int16_t>(hot_)), disabled(disabled_) {}
  constexpr explicit MenuItemDef(End) : end(true) {}
};
inline constexpr MenuItemDef kMenuEnd{MenuItemDef::End{}};
inline constexpr bool kItemDisabled = true;

// The item arrays a menu points to, built once from a table by the module
// that owns the menu. `disabled` may change while the program runs.
struct MenuItems {
  std::string texts;  // CP866, all items one after another
  std::int16_t count = 0;
  std::array<std::uint8_t, kMaxMenuItems> hotkeys{};
  std::array<std::uint8_t, kMaxMenuItems> disabled{};
  std::array<std::int16_t, kMaxMenuItems> col{}, row{}, len{}, hot{};

  // The items of a table ending in kMenuEnd (at most kMaxMenuItems are taken).
  static MenuItems from_table(const MenuItemDef* table);
};

// Operation codes of `Menu::handle`.
inline constexpr std::int16_t kMenuOpen = 0;
inline constexpr std::int16_t kMenuRun = 1;
inline constexpr std::int16_t kMenuClose = 2;
inline constexpr std::int16_t kMenuHit = 3;
inline constexpr std::int16_t kMenuDraw = 4;
inline constexpr std::int16_t kMenuNothing = 5;
inline constexpr std::int16_t kMenuIsOpen = 31;  // 42 asks the same
inline constexpr std::int16_t kMenuIsOpenToo = 42;
inline constexpr std::int16_t kMenuDrawTitle = 40;
inline constexpr std::int16_t kMenuDrawItems = 44;
inline constexpr std::int16_t kMenuDrawSelection = 45;

struct Menu {
  std::uint8_t attr_selected = 0;      // selected item
  std::uint8_t hot_fg = 0;             // foreground of hot letters
  std::uint8_t attr_disabled = 0;      // disabled item, no hot letter
  std::uint8_t attr_sel_disabled = 0;  // disabled item while selected
  std::string_view items;              // CP866 texts of all items, one after another
  const std::uint8_t* hotkeys = nullptr;   // [count] second code of Alt + hot key
  const std::uint8_t* disabled = nullptr;  // [count] non-zero: disabled
  std::int16_t count = 0;
  const std::int16_t* item_col = nullptr;  // [count] relative to okno.col
  const std::int16_t* item_row = nullptr;  // [count] relative to the first body row
  const std::int16_t* item_len = nullptr;  // [count] cells
  const std::int16_t* item_hot = nullptr;  // [count] position of the hot letter
  std::int16_t selected = 0;           // selected item
  std::int16_t previous = 0;           // selected item before the last run
  Okno okno;                           // the menu's window

  // Takes the colours every time; the first time (window never opened) also
  // the items, with the first one selected. Then sets up the window.
  Okno& setup(std::int16_t number, std::int16_t shadow, std::int16_t frame, std::int16_t col,
              std::int16_t row, std::int16_t width, std::int16_t height, std::string_view title,
              const MenuItems& items, std::int16_t zoom, const Config& config);

  // The single entry of every operation (kMenu... codes).
  std::int16_t handle(std::int16_t op, Control& c);

  // --- the pieces behind `handle` ---
  bool enabled(int k) const { return disabled == nullptr || disabled[k] == 0; }
  std::string_view item_text(int k) const;
  // Screen cell of the first character of item k.
  Cell item_cell(int k) const;
  // Characters of item k inside the window's body: fewer, or none, once the
  // window has been made smaller than its items.
  int visible_len(int k) const;
  std::int16_t open(Control& c);
  void draw_item(int k, bool highlighted, Control& c);
  void draw_items(Control& c);
  void draw_selection(Control& c);
  std::int16_t run(Control& c);
};

}  // namespace arkn::tui
