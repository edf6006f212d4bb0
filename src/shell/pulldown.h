#pragma once
// What every menu of the tree shares: its place, its items, the way it opens
// and runs, and the way an item opens the window it names.
#include <cstdint>

#include "shell/handler.h"
#include "shell/window_kinds.h"
#include "tui/menu.h"

namespace arkn::shell {

// Where a menu lies and what it holds (cells; the pull-down's items are a
// column from its top-left cell).
struct MenuDef {
  std::int16_t number;
  std::int16_t col, row, width, height;
  const tui::MenuItemDef* items;  // ends in tui::kMenuEnd
};

// A menu with the arrays its items point to, built from its table once.
struct MenuState {
  tui::Menu menu;
  tui::MenuItems items;
  bool built = false;
};

// What a pull-down does with item `item` once it has been chosen (the menu is
// closed and the event cleared by then); returns the result for the loop.
using ItemAction = std::int16_t (*)(int item, SPASE_DAT& root);
// What a pull-down writes for the help key ";".
using HelpAction = void (*)(const tui::Menu& menu, SPASE_DAT& root);

// Sets up and opens the menu of `def` with frame and shadow (a bar without).
void open_menu(MenuState& s, const MenuDef& def, bool framed, SPASE_DAT& root);

// The common handler of a pull-down: message 0 sets up and opens, message 1
// runs the menu (result 0 becomes `not_mine`, ";" writes the help mark, a
// chosen item closes the menu, clears the event and runs `act`); every other
// message goes to the menu.
std::int16_t pulldown(MenuState& s, const MenuDef& def, std::int16_t msg, SPASE_DAT& root,
                      ItemAction act, HelpAction help = nullptr,
                      std::int16_t not_mine = kResPassOn);

// Opens the window of `kind` in place of the pull-down in entry 0, or raises
// it when it is open already; a window not yet part of the program leaves
// only the pull-down gone. `reopen` sends the raised window kMsgOpen as well.
std::int16_t open_window(Win kind, SPASE_DAT& root, bool reopen = false);

// Writes "СПРАВКА  " at row 15, column 15 in white on blue.
void write_help_mark(SPASE_DAT& root);

// Clears the key and mouse event of the last poll, so that the window an item
// opens does not see the event again.
void clear_event(Control& c);

// Index of the entry whose handler is `h`, or -1.
int find_handler(Handler h);

}  // namespace arkn::shell
