// The common behaviour of the menus of the tree.
#include "shell/pulldown.h"

#include <string>

#include "model/cp866.h"
#include "platform/cells.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/draw.h"

namespace arkn::shell {

namespace {

// A title of one character: too short to be shown, so no title row.
constexpr std::string_view kNoTitle = " ";

constexpr int kHelpRow = 15;
constexpr int kHelpCol = 15;
constexpr std::uint8_t kHelpAttr = 0x1F;

}  // namespace

void clear_event(Control& c) {
  c.key_event = 0;
  c.mouse_event = 0;
}

void write_help_mark(SPASE_DAT& root) {
  static const std::string mark = cp866("СПРАВКА  ");
  tui::CursorHidden hidden(root.control);
  put_text(root.config.page, kHelpRow, kHelpCol, kHelpAttr, mark);
}

void open_menu(MenuState& s, const MenuDef& def, bool framed, SPASE_DAT& root) {
  if (!s.built) {
    s.items = tui::MenuItems::from_table(def.items);
    s.built = true;
  }
  const std::int16_t edge = framed ? 1 : 0;
  s.menu.setup(def.number, edge, edge, def.col, def.row, def.width, def.height, kNoTitle,
               s.items, tui::kFixedSize, root.config);
  // A pull-down closes and passes on every Alt + key it has no item for.
  s.menu.okno.all_alt_keys = true;
  set_front_window(s.menu.okno);
  s.menu.handle(tui::kMenuOpen, root.control);
}

std::int16_t pulldown(MenuState& s, const MenuDef& def, std::int16_t msg, SPASE_DAT& root,
                      ItemAction act, HelpAction help, std::int16_t not_mine) {
  Control& c = root.control;
  switch (msg) {
    case kMsgOpen:
      open_menu(s, def, true, root);
      return kResDone;
    case kMsgRun: {
      const std::int16_t r = s.menu.handle(tui::kMenuRun, c);
      switch (r) {
        case tui::kNotMine:
          return not_mine;
        case tui::kSemicolon:
          if (help) help(s.menu, root);
          else write_help_mark(root);
          return tui::kSemicolon;
        case tui::kChosen:
          s.menu.handle(tui::kMenuClose, c);
          clear_event(c);
          return act(s.menu.selected, root);
        default:
          return r;
      }
    }
    default:
      return s.menu.handle(msg, c);
  }
}

int find_handler(Handler h) {
  const WindowTable& t = windows();
  for (int i = 0; i < t.count(); ++i)
    if (t[i].handler == h) return i;
  return -1;
}

std::int16_t open_window(Win kind, SPASE_DAT& root, bool reopen) {
  const Handler h = handler_of(kind);
  if (h == nullptr) {
    win_remove_front();
    return kResDone;
  }
  // A kind is open at most once. The table tells it even while Alt is held,
  // which the window's own hit test refuses.
  if (find_handler(h) >= 0 || h(kMsgHit, root) == 1) {
    win_remove_front();
    const int n = find_handler(h);
    win_raise(n, root);
    if (reopen && n >= 0) send(0, kMsgOpen, root);
    return kResDone;
  }
  windows()[0] = {h, nullptr};
  h(kMsgOpen, root);
  return kResDone;
}

}  // namespace arkn::shell
