// The Windows pull-down: zoom, move, resize or close the window worked in
// last, close all windows, or show the list of windows.
#include "shell/hot_keys.h"
#include "shell/pulldown.h"
#include "shell/renew.h"
#include "shell/shell_windows.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"
#include "tui/codes.h"

namespace arkn::shell {

namespace {

const tui::MenuItemDef kWindowsItems[] = {
    {" Развернуть/Свернуть F5 ", 0, 0, kAltH},
    {" Двигать окно  Ctrl +F5 ", 0, 1, kAltL},
    {" Менять размер Shift+F5 ", 0, 2, kAltV},
    {" Закрыть  окно Alt  +F4 ", 0, 3, kAltP},
    {" Закрыть все окна       ", 0, 4, kAltF, 2},
    {" Список окон            ", 0, 5, kAltC},
    tui::kMenuEnd,
};
constexpr MenuDef kWindowsDef{kWinWindowsMenu, 40, 1, 24, 6, kWindowsItems};
enum WindowsItem { kZoom, kMove, kResize, kCloseOne, kCloseAll, kList };

MenuState g_windows;

// Raises the window below the bar and gives it the key F5 with `scan`, as if
// the user had typed it there; its answer goes to the loop.
std::int16_t key_to_last_window(std::uint8_t scan, SPASE_DAT& root) {
  if (!windows().has(1)) return kResDone;
  win_raise(1, root);
  Control& c = root.control;
  c.key_event = 1;
  c.key = 0;
  c.scan = scan;
  c.mouse_event = 0;
  c.alt_up = 1;
  if (scan == tui::kScanShiftF5) c.shift_up = 1;  // the arrows then resize
  return send(0, kMsgRun, root);
}

// Acts on the window below the bar, on all windows, or opens the list.
std::int16_t windows_action(int item, SPASE_DAT& root) {
  if (item == kList) {
    windows()[0] = {editor_menu, nullptr};
    send(0, kMsgOpen, root);
    return kResDone;
  }
  // The bar is entry 0 again and the window worked in last entry 1.
  win_remove_front();
  switch (item) {
    case kZoom:
      return key_to_last_window(tui::kScanF5, root);
    case kMove:
      return key_to_last_window(tui::kScanCtrlF5, root);
    case kResize:
      return key_to_last_window(tui::kScanShiftF5, root);
    case kCloseOne: {
      const WindowTable& t = windows();
      if (t.has(1) && (t[1].win == nullptr || t[1].win->number != kWinMenuBar)) win_close(1, root);
      return kResDone;
    }
    default:
      return kResOnlyBar;
  }
}

}  // namespace

std::int16_t windows_menu(std::int16_t msg, SPASE_DAT& root) {
  return pulldown(g_windows, kWindowsDef, msg, root, windows_action);
}

void reset_windows_menu() { renew(g_windows); }

}  // namespace arkn::shell
