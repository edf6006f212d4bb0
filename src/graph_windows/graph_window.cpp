// The result window of a graph family: a menu row with the numbering and the
// settings dialogs over the panel on which the family's series are drawn,
// completely on opening and after a change, position by position while a
// calculation window runs. The indicators window lists the dynamic
// indicators under its panel.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "dynamics/indicators.h"
#include "graph_windows/graph_dialogs.h"
#include "graph_windows/graph_families.h"
#include "graph_windows/graph_panel.h"
#include "graph_windows/graph_windows.h"
#include "model/access.h"
#include "model/cp866.h"
#include "platform/cells.h"
#include "shell/renew.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/events.h"
#include "tui/menu.h"

namespace arkn::graph_windows {
namespace {

using namespace arkn::shell;

constexpr int kInset = 5;          // panel inset from the window's pixel edges
constexpr int kTopInset = 35;      // below the title and the menu row
constexpr int kIndicatorRows = 7;  // text rows under the indicators panel
constexpr int kIndicatorCols = 52;

struct ResultWindow {
  tui::Menu menu;
  tui::MenuItems items;
  std::string title;
  PanelPass pass;
  int last_step = -1;  // position of the last incremental step; -1 none
  // Drawn while other windows covered part of it: the pictures they keep of
  // what is under them are older than the panel, and put back on closing.
  bool stale = false;
};
std::array<ResultWindow, kFamilies> g;

// Sets up the window's menu; the item columns are laid out the first time.
void setup(int family, SPASE_DAT& root) {
  ResultWindow& w = g[static_cast<std::size_t>(family)];
  const FamilyDesc& d = family_desc(family);
  if (w.menu.okno.state == tui::kNeverOpened) {
    const auto first = static_cast<int>(cp866(d.items[0]).size());
    const tui::MenuItemDef table[] = {
        {d.items[0], 0, 0, 0}, {d.items[1], first, 0, 0}, tui::kMenuEnd};
    w.items = tui::MenuItems::from_table(table);
    w.title = cp866(d.title);
  }
  w.menu.setup(d.number, 1, 1, d.col, d.row, d.width, d.height, w.title, w.items, tui::kNormalSize,
               root.config);
}

// The panel rectangle: the window's pixels inset, below the menu row; the
// indicators panel leaves room for its text rows.
void place_panel(int family, SPASE_DAT& root) {
  const tui::Okno& o = g[static_cast<std::size_t>(family)].menu.okno;
  const Control& c = root.control;
  const int below_menu = tui::cell_y(c, o.body_row() + 1);
  int bottom = o.py + o.ph - 1 - kInset;
  if (family == kFamilyIndicators)
    bottom = static_cast<int>(std::trunc(o.py + o.ph - 1 - kIndicatorRows * c.cell_h - kInset));
  ZAV& z = family_record(root.model, family);
  z.box = {static_cast<std::int16_t>(o.px + kInset),
           static_cast<std::int16_t>(o.px + o.pw - 1 - kInset),
           static_cast<std::int16_t>(std::max(o.py + kTopInset, below_menu)),
           static_cast<std::int16_t>(bottom)};
}

// The rectangles of the open windows in front of the family's window that
// lie over it.
Covering windows_in_front(int family, const Control& c) {
  Covering covering;
  const tui::Okno& own = g[static_cast<std::size_t>(family)].menu.okno;
  const WindowTable& t = windows();
  for (int i = 0; i < t.count(); ++i) {
    const tui::Okno* w = t[i].win;
    if (w == &own) break;
    if (w != nullptr && w->is_open() && windows_overlap(*w, own))
      covering.push_back(w->rects(c).total);
  }
  return covering;
}

// True when cell (row, col) lies under none of the rectangles.
bool cell_shows(const Covering& covering, int row, int col, const Control& c) {
  const tui::PixelRect r{tui::cell_x(c, col), tui::cell_y(c, row), tui::cell_x(c, col + 1) - 1,
                         tui::cell_y(c, row + 1) - 1};
  for (const tui::PixelRect& k : covering)
    if (r.x1 <= k.x2 && k.x1 <= r.x2 && r.y1 <= k.y2 && k.y1 <= r.y2) return false;
  return true;
}

// Writes the cells of `line` from (row, col) that no window in front covers.
void put_visible(const tui::Okno& o, const Covering& covering, int row, int col,
                 const std::string& line, const Control& c) {
  std::size_t from = 0;
  while (from < line.size()) {
    while (from < line.size() && !cell_shows(covering, row, col + static_cast<int>(from), c))
      ++from;
    std::size_t to = from;
    while (to < line.size() && cell_shows(covering, row, col + static_cast<int>(to), c)) ++to;
    if (to > from)
      put_text(o.page, row, col + static_cast<int>(from), o.attr_body,
               line.substr(from, to - from));
    from = to;
  }
}

// The seven indicator rows under the panel, blanked first, in the body colour.
void draw_indicator_text(SPASE_DAT& root) {
  const ResultWindow& w = g[kFamilyIndicators];
  const tui::Okno& o = w.menu.okno;
  const auto rows = indicator_rows(root.model.dinam, root.model.units);
  const int width = std::min(kIndicatorCols, o.width - 1);
  if (width <= 0) return;
  const int first = o.row + o.total_rows() - kIndicatorRows;
  for (int k = 0; k < kIndicatorRows; ++k) {
    const int r = first + k;
    if (r < o.body_row() + 1) continue;  // a window made too small keeps its menu row
    std::string line = rows[static_cast<std::size_t>(k)];
    line.resize(static_cast<std::size_t>(width), ' ');
    put_visible(o, w.pass.covering, r, o.col + 1, line, root.control);
  }
}

// A calculation window is running through the positions.
bool calculation_running() {
  return win_find_number(kWinCalc) >= 0 || win_find_number(kWinStepCalc) >= 0;
}

// Draws the panel completely, or only the current position's step when the
// calculation has reached the position after the last one drawn.
void draw_panel(int family, SPASE_DAT& root, bool incremental) {
  ResultWindow& w = g[static_cast<std::size_t>(family)];
  if (!w.menu.okno.is_open()) return;
  place_panel(family, root);
  w.pass.covering = windows_in_front(family, root.control);
  w.stale = !w.pass.covering.empty();
  tui::CursorHidden hidden(root.control);
  tui::GraphicsGuard guard(w.menu.okno.page);
  const int pos = current_pos(root.model);
  if (incremental && (pos == 0 || pos == w.last_step + 1)) {
    draw_increment(root.model, family, w.pass);
    w.last_step = pos;
  } else {
    draw_complete(root.model, family, w.pass);
    w.last_step = -1;
  }
  if (family == kFamilyIndicators) draw_indicator_text(root);
}

// Opens the window (or brings its picture back) and draws the panel.
void open(int family, SPASE_DAT& root) {
  ResultWindow& w = g[static_cast<std::size_t>(family)];
  setup(family, root);
  set_front_window(w.menu.okno);
  if (w.menu.handle(tui::kMenuOpen, root.control) != tui::kDone) return;
  draw_panel(family, root, false);
}

// Opens dialog `item` of the menu in front of the window.
std::int16_t open_dialog(int family, int item, SPASE_DAT& root) {
  const Handler h = item == 0 ? numbering_dialog(family) : settings_dialog(family);
  win_insert();
  windows()[0] = {h, nullptr};
  send(0, kMsgOpen, root);
  return kResDone;
}

// The menu row: a chosen item opens its dialog; leaving it sideways hands
// the next turn to the menu bar, as Alt would.
std::int16_t run(int family, SPASE_DAT& root) {
  ResultWindow& w = g[static_cast<std::size_t>(family)];
  Control& c = root.control;
  // In front again after a change drawn around other windows: the parts they
  // covered came back from their old pictures.
  if (w.stale) draw_panel(family, root, false);
  const std::int16_t r = w.menu.handle(tui::kMenuRun, c);
  switch (r) {
    case tui::kSemicolon:
      put_text(w.menu.okno.page, 15, 15, 0x1F, cp866("СПРАВКА  "));
      return tui::kSemicolon;
    case tui::kChosen: return open_dialog(family, w.menu.selected, root);
    case tui::kLeaveMenu:
      c.key_event = 1;
      c.alt_up = 0;
      return kResNotMine;
    default: return r;
  }
}

// The handler of the result window of a family.
std::int16_t family_window(int family, std::int16_t msg, SPASE_DAT& root) {
  tui::Menu& menu = g[static_cast<std::size_t>(family)].menu;
  switch (msg) {
    case kMsgOpen: open(family, root); return kResDone;
    case kMsgRun: return run(family, root);
    case kMsgClose: return menu.handle(tui::kMenuClose, root.control);
    case kMsgHit: return menu.handle(tui::kMenuHit, root.control);
    case kMsgModelChanged:
      if (menu.handle(tui::kMenuIsOpenToo, root.control) != 0)
        draw_panel(family, root, calculation_running());
      return kResDone;
    default:
      if (menu.handle(msg, root.control) != 0) draw_panel(family, root, false);
      return kResDone;
  }
}

}  // namespace

std::int16_t dependencies_window(std::int16_t msg, SPASE_DAT& root) {
  return family_window(kFamilyDependencies, msg, root);
}
std::int16_t sums_window(std::int16_t msg, SPASE_DAT& root) {
  return family_window(kFamilySums, msg, root);
}
std::int16_t angles_window(std::int16_t msg, SPASE_DAT& root) {
  return family_window(kFamilyAngles, msg, root);
}
std::int16_t reduced_window(std::int16_t msg, SPASE_DAT& root) {
  return family_window(kFamilyReduced, msg, root);
}
std::int16_t indicators_window(std::int16_t msg, SPASE_DAT& root) {
  return family_window(kFamilyIndicators, msg, root);
}

void reset_graph_windows() {
  for (ResultWindow& w : g) renew(w);
  reset_numbering_dialogs();
  reset_settings_dialogs();
  reset_position_lists();
}

}  // namespace arkn::graph_windows
