// The demo's menus: the bar and its two pull-downs.
#include <string>

#include "tui/codes.h"
#include "tui/demo/demo.h"
#include "tui/events.h"
#include "tui/menu.h"

namespace arkn::tui::demo {

namespace {

// Window numbers.
constexpr std::int16_t kBarNumber = 0;
constexpr std::int16_t kFileNumber = 1;
constexpr std::int16_t kWindowsNumber = 2;

// Alt + the Latin key under a Cyrillic letter, and Alt + a digit.
constexpr std::uint8_t kAltA = 0x1E, kAltD = 0x20, kAltH = 0x23, kAltJ = 0x24, kAltL = 0x26,
                       kAltP = 0x19, kAltV = 0x2F;
constexpr std::uint8_t kAlt1 = 0x78;

const MenuItemDef kBarTable[] = {
    {" Файл ", 0, 0, kAltA},
    {" Окна ", 7, 0, kAltJ},
    {" Диалог ", 14, 0, kAltL},
    {" Выход ", 23, 0, kAltD},
    kMenuEnd,
};
enum BarItem { kBarFile, kBarWindows, kBarDialog, kBarQuit };

const MenuItemDef kFileTable[] = {
    {" 1. План механизма         ", 0, 0, kAlt1},
    {" 2. Заметки                ", 0, 1, kAlt1 + 1},
    {" 3. Параметры расчёта  ... ", 0, 2, kAlt1 + 2},
    {" 4. Печать отчёта      ... ", 0, 3, kAlt1 + 3, 1, kItemDisabled},
    {" 5. Выход                  ", 0, 4, kAlt1 + 4},
    kMenuEnd,
};
enum FileItem { kFilePlan, kFileNote, kFileDialog, kFilePrint, kFileQuit };

const MenuItemDef kWindowsTable[] = {
    {" Развернуть/Свернуть  F5 ", 0, 0, kAltH},
    {" Двигать окно    Ctrl+F5 ", 0, 1, kAltL},
    {" Менять размер  Shift+F5 ", 0, 2, kAltV},
    {" Закрыть окно     Alt+F4 ", 0, 3, kAltP},
    kMenuEnd,
};

const MenuItems& bar_items() {
  static const MenuItems m = MenuItems::from_table(kBarTable);
  return m;
}
const MenuItems& file_items() {
  static const MenuItems m = MenuItems::from_table(kFileTable);
  return m;
}
const MenuItems& windows_items() {
  static const MenuItems m = MenuItems::from_table(kWindowsTable);
  return m;
}

const std::string& one_char_title() {
  static const std::string t = " ";
  return t;
}

// The common messages of a menu window; run results are the caller's.
std::int16_t menu_message(Menu& m, std::int16_t msg, Demo& d) {
  switch (msg) {
    case kMsgClose: return m.handle(kMenuClose, d.control());
    case kMsgHit: return m.handle(kMenuHit, d.control());
    case kMsgRedraw: return m.handle(kMenuDraw, d.control());
    default: return kDone;
  }
}

// The front window after the pull-down closed gets `scan` as if typed.
void send_key_below(Demo& d, std::uint8_t scan, bool shift) {
  d.close_front();  // the pull-down
  if (d.stack.size() < 2) return;
  d.raise(1);
  Control& c = d.control();
  c.key_event = 1;
  c.key = 0;
  c.scan = scan;
  c.mouse_event = 0;
  c.alt_up = 1;
  c.shift_up = shift ? 1 : c.shift_up;
  const std::int16_t r = d.stack.front()(kMsgRun, d);
  if (r == kRedrawMe) d.stack.front()(kMsgRedraw, d);
  if (r == kCloseMe) d.close_front();
}

// Clears the event a chosen item was chosen by, so that the window it opens
// does not see it again.
void consume(Control& c) {
  c.key_event = 0;
  c.mouse_event = 0;
}

}  // namespace

std::int16_t menu_bar(std::int16_t msg, Demo& d) {
  static Menu m;
  Control& c = d.control();
  switch (msg) {
    case kMsgOpen:
      m.setup(kBarNumber, 0, 0, 0, 0, 21, 1, one_char_title(), bar_items(), kFixedSize,
              d.config());
      return m.handle(kMenuOpen, c);
    case kMsgHit:
      // Alt + a hot letter reaches the bar from any window.
      return alt_held(c) && key_read(c) ? 1 : m.handle(kMenuHit, c);
    case kMsgRun: {
      const std::int16_t r = m.handle(kMenuRun, c);
      if (r == kChosen) {
        consume(c);
        switch (m.selected) {
          case kBarFile: d.open(file_menu); break;
          case kBarWindows: d.open(windows_menu); break;
          case kBarDialog: d.open(dialog_window); break;
          case kBarQuit: return kQuit;
          default: break;
        }
        return kDone;
      }
      // The bar is never closed; what it does not take goes to the windows below.
      if (r == kCloseMe || r == kLeaveMenu || r == kSemicolon) return kDone;
      return r;
    }
    default:
      return menu_message(m, msg, d);
  }
}

std::int16_t file_menu(std::int16_t msg, Demo& d) {
  static Menu m;
  Control& c = d.control();
  if (msg == kMsgOpen) {
    m.setup(kFileNumber, 1, 1, 1, 1, 20, 5, one_char_title(), file_items(), kFixedSize,
            d.config());
    return m.handle(kMenuOpen, c);
  }
  if (msg != kMsgRun) return menu_message(m, msg, d);
  const std::int16_t r = m.handle(kMenuRun, c);
  if (r == kNotMine) return kLeaveMenu;
  if (r != kChosen) return r;
  consume(c);
  d.close_front();
  switch (m.selected) {
    case kFilePlan: d.open(plan_window); break;
    case kFileNote: d.open(note_window); break;
    case kFileDialog: d.open(dialog_window); break;
    case kFileQuit: return kQuit;
    default: break;
  }
  return kDone;
}

std::int16_t windows_menu(std::int16_t msg, Demo& d) {
  static Menu m;
  Control& c = d.control();
  if (msg == kMsgOpen) {
    m.setup(kWindowsNumber, 1, 1, 8, 1, 20, 4, one_char_title(), windows_items(), kFixedSize,
            d.config());
    return m.handle(kMenuOpen, c);
  }
  if (msg != kMsgRun) return menu_message(m, msg, d);
  const std::int16_t r = m.handle(kMenuRun, c);
  if (r == kNotMine) return kLeaveMenu;
  if (r != kChosen) return r;
  consume(c);
  constexpr std::uint8_t kScans[] = {kScanF5, kScanCtrlF5, kScanShiftF5, kScanAltF4};
  send_key_below(d, kScans[m.selected], m.selected == 2);
  return kDone;
}

}  // namespace arkn::tui::demo
