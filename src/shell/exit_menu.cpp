// The exit menu: go on working, save and leave, or leave without saving.
#include "shell/hot_keys.h"
#include "shell/pulldown.h"
#include "shell/renew.h"
#include "shell/shell_windows.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"

namespace arkn::shell {

namespace {

const tui::MenuItemDef kExitItems[] = {
    {" Продолжить работу ", 0, 0, kAltG},
    {" Записать  и выйти ", 0, 1, kAltP},
    {" Выйти  без записи ", 0, 2, kAltD},
    tui::kMenuEnd,
};
constexpr MenuDef kExit{kWinExitMenu, 30, 10, 19, 3, kExitItems};
enum ExitItem { kGoOn, kSaveAndLeave, kLeave };

// MODEL::file_mode of the save dialog that ends the program after writing.
constexpr std::int16_t kFileSaveAndEnd = 2;

MenuState g_exit;

// Go on, save and leave (through the save dialog), or leave.
std::int16_t exit_action(int item, SPASE_DAT& root) {
  switch (item) {
    case kGoOn:
      return kResClose;
    case kSaveAndLeave:
      // A save dialog already open is brought forward as it is.
      if (find_handler(save_file_dialog) >= 0) return open_window(Win::SaveFile, root);
      root.model.file_mode = kFileSaveAndEnd;
      return open_window(Win::SaveFile, root);
    default:
      return kResLeave;
  }
}

}  // namespace

// Whatever the menu does not take closes it: a stray click or key goes back to work.
std::int16_t exit_menu(std::int16_t msg, SPASE_DAT& root) {
  return pulldown(g_exit, kExit, msg, root, exit_action, nullptr, kResClose);
}

void reset_exit_menu() { renew(g_exit); }

}  // namespace arkn::shell
