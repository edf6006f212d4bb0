// The menu bar on the top row: seven items, each opening its pull-down in
// front of the bar.
#include "shell/hot_keys.h"
#include "shell/pulldown.h"
#include "shell/renew.h"
#include "shell/shell_windows.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/events.h"

namespace arkn::shell {

namespace {

const tui::MenuItemDef kBarItems[] = {
    {" Файл ", 0, 0, kAltA},
    {" Редактор ", 7, 0, kAltH},
    {" Пуск ", 17, 0, kAltG},
    {" Законы движения ", 23, 0, kAltP},
    {" Окна ", 40, 0, kAltJ},
    {" Конфигурация ", 46, 0, kAltR},
    {" Справка ", 62, 0, kAltC},
    tui::kMenuEnd,
};

// Set up with width 21; opening widens the window to the end of its last item.
constexpr MenuDef kBar{kWinMenuBar, 0, 0, 21, 1, kBarItems};

// The pull-down of each item of the bar.
constexpr Handler kPullDowns[] = {file_menu,    editor_menu, run_menu,  law_menu,
                                  windows_menu, config_menu, help_menu};

MenuState g_bar;

// The item chosen: its pull-down comes in front of the bar. The event is
// used up, so that the Enter the loop gives after a sideways step does not
// reach the new pull-down as well.
std::int16_t open_pulldown(SPASE_DAT& root) {
  win_insert();
  windows()[0] = {kPullDowns[g_bar.menu.selected], nullptr};
  clear_event(root.control);
  send(0, kMsgOpen, root);
  return kResDone;
}

// F10: the bar is selected at its first item, ready for Enter or the arrows.
std::int16_t select_first(SPASE_DAT& root) {
  tui::Menu& m = g_bar.menu;
  m.previous = m.selected;
  m.selected = 0;
  m.handle(tui::kMenuDrawSelection, root.control);
  clear_event(root.control);
  return kResDone;
}

// The bar's run: the bar is never closed, and what it does not take goes to
// the windows below only when it is the mouse's.
std::int16_t run_bar(SPASE_DAT& root) {
  Control& c = root.control;
  if (tui::ext_key(c, tui::kScanF10)) return select_first(root);
  const std::int16_t r = g_bar.menu.handle(tui::kMenuRun, c);
  switch (r) {
    case tui::kChosen:
      return open_pulldown(root);
    case tui::kSemicolon:
      write_help_mark(root);
      return r;
    case tui::kCloseMe:
    case tui::kLeaveMenu:
      return kResDone;
    case tui::kNotMine:
      if (tui::mouse_seen(c) && !tui::key_read(c)) return kResNotMine;
      return !tui::key_read(c) && c.key == tui::kChEscape ? kResDone : kResNotMine;
    default:
      return r;
  }
}

}  // namespace

bool is_bar_key(const Control& c) {
  if (!tui::key_read(c) || c.key != 0) return false;
  if (!tui::alt_held(c))
    return c.scan == tui::kScanF10 && c.ctrl_up != 0 && !tui::shift_held(c);
  for (const tui::MenuItemDef& item : kBarItems)
    if (!item.end && item.hotkey == c.scan) return true;
  return false;
}

std::int16_t menu_bar(std::int16_t msg, SPASE_DAT& root) {
  Control& c = root.control;
  switch (msg) {
    case kMsgOpen:
      open_menu(g_bar, kBar, false, root);
      return kResDone;
    case kMsgRun:
      return run_bar(root);
    case kMsgClose:
      return g_bar.menu.handle(tui::kMenuClose, c);
    case kMsgHit:
      // Alt+Escape brings the bar forward from any window.
      if (tui::alt_held(c) && c.key == tui::kChEscape) return 1;
      return g_bar.menu.handle(tui::kMenuHit, c);
    default:
      return kResDone;
  }
}

void reset_menu_bar() { renew(g_bar); }

}  // namespace arkn::shell
