// The window " Планы положений ": the position plans in a frame with the menu
// bar " Масштаб  Точка обзора  Настройка ". It draws every position when it
// opens or is redrawn, and the current position after each step of a
// calculation, so the mechanism moves (cinema) or accumulates (photograph).
#include <functional>
#include <string>

#include "model/cp866.h"
#include "plan_windows/plan_draw.h"
#include "plan_windows/plan_windows.h"
#include "plan_windows/plans_view.h"
#include "plan_windows/screen_canvas.h"
#include "plan_windows/view_moves.h"
#include "shell/pulldown.h"
#include "shell/renew.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/events.h"
#include "tui/menu.h"

namespace arkn::plan_windows {

namespace {

using shell::kWinPlans;

// Alt + the Latin keys that carry М, Т and Н on the Russian layout.
constexpr std::uint8_t kAltV = 0x2F, kAltN = 0x31, kAltY = 0x15;

const tui::MenuItemDef kBarItems[] = {
    {" Масштаб ", 0, 0, kAltV},
    {" Точка обзора ", 9, 0, kAltN},
    {" Настройка ", 23, 0, kAltY},
    tui::kMenuEnd,
};
enum BarItem { kItemScale, kItemView, kItemSettings };

// Where the window first opens, cells; it can be moved, resized and zoomed.
constexpr std::int16_t kCol = 19, kRow = 2, kWidth = 58, kHeight = 24;

// The border between the window's cells and the viewport, pixels: the title
// row and the menu bar lie above it.
constexpr int kSideMargin = 5, kTopMargin = 35;

struct State {
  tui::Menu menu;
  tui::MenuItems items;
  bool built = false;
  std::string title;
  PlanColours colours;
  ScreenCanvas canvas;
};
State g;

tui::Okno& okno() { return g.menu.okno; }

// The viewport is the window's cell rectangle less the border.
void set_viewport(PLAN_POL& plan, const Control& c) {
  const tui::Okno& w = okno();
  const int left = tui::cell_x(c, w.col), top = tui::cell_y(c, w.row);
  const int width = tui::cell_x(c, w.width), height = tui::cell_y(c, w.total_rows());
  plan.view_x1 = static_cast<std::int16_t>(left + kSideMargin);
  plan.view_x2 = static_cast<std::int16_t>(left + width - kSideMargin);
  plan.view_y1 = static_cast<std::int16_t>(top + kTopMargin);
  plan.view_y2 = static_cast<std::int16_t>(top + height - kSideMargin);
}

// Draws the plans with the cursor hidden and the caller's drawing settings kept.
void draw(SPASE_DAT& root, bool full) {
  if (!okno().is_open()) return;
  tui::CursorHidden hidden(root.control);
  tui::GraphicsGuard guard(okno().page);
  set_viewport(root.model.plan_pol, root.control);
  draw_plans(root.model, full, g.canvas, g.colours);
}

// The window with its menu bar, then the whole plan.
void open(SPASE_DAT& root) {
  if (!g.built) {
    g.items = tui::MenuItems::from_table(kBarItems);
    g.built = true;
  }
  g.title = cp866(" Планы положений ");
  g.menu.setup(kWinPlans, 1, 1, kCol, kRow, kWidth, kHeight, g.title, g.items, tui::kNormalSize,
               root.config);
  okno().title = g.title;
  shell::set_front_window(okno());
  if (g.menu.handle(tui::kMenuOpen, root.control) == tui::kDone) draw(root, true);
}

// The item chosen on the bar opens its sub-menu or the settings dialog.
std::int16_t choose(SPASE_DAT& root) {
  switch (g.menu.selected) {
    case kItemScale:
      return open_in_front(scale_menu, root);
    case kItemView:
      return open_in_front(view_menu, root);
    default:
      return open_in_front(plan_settings, root);
  }
}

// An interactive move takes every event; otherwise the menu bar, then the
// window's own handling.
std::int16_t run(SPASE_DAT& root) {
  if (move_running()) return run_move(root);
  const std::int16_t r = g.menu.handle(tui::kMenuRun, root.control);
  switch (r) {
    case tui::kChosen:
      return choose(root);
    case tui::kMenuMoved:
    case tui::kRedrawMe:
      draw(root, true);
      return shell::kResDone;
    case tui::kLeaveMenu:
    case tui::kSemicolon:
      return shell::kResDone;
    case tui::kCloseMe:
      return shell::kResClose;
    default:
      return r;
  }
}

// The calculation windows ask every window to follow after each position;
// any other change of the model redraws the whole plan.
bool calculation_open() {
  return shell::win_find_number(shell::kWinCalc) >= 0 ||
         shell::win_find_number(shell::kWinStepCalc) >= 0;
}

}  // namespace

bool plans_open() { return okno().is_open(); }

// The windows in front of the plans window are taken off, front first, while
// the plan is drawn, and put back in their order, so that none of them is
// painted over and each keeps the true picture under it.
void under_front_windows(SPASE_DAT& root, const std::function<void()>& paint) {
  if (!okno().is_open()) return;
  const int n = shell::find_handler(plans_window);
  tui::CursorHidden hidden(root.control);
  for (int i = 0; i < n; ++i) shell::send(i, shell::kMsgClose, root);
  paint();
  for (int i = 0; i < n; ++i) {
    shell::win_to_front(n - 1);
    shell::send(0, shell::kMsgOpen, root);
  }
}

void redraw_plans(SPASE_DAT& root, bool full) {
  under_front_windows(root, [&] { draw(root, full); });
}

void redraw_in_view(SPASE_DAT& root) {
  under_front_windows(root, [&] {
    tui::GraphicsGuard guard(okno().page);
    set_viewport(root.model.plan_pol, root.control);
    draw_in_view(root.model, g.canvas, g.colours);
  });
}

void redraw_frame(SPASE_DAT& root) {
  under_front_windows(root, [&] {
    tui::GraphicsGuard guard(okno().page);
    PLAN_POL& plan = root.model.plan_pol;
    set_viewport(plan, root.control);
    const std::int16_t mode = plan.frame_mode;
    plan.frame_mode = 1;
    draw_plan_position(root.model, g.canvas, g.colours);
    plan.frame_mode = mode;
  });
}

BodyCell plans_body() { return {okno().col, okno().body_row()}; }

std::int16_t plans_window(std::int16_t msg, SPASE_DAT& root) {
  Control& c = root.control;
  switch (msg) {
    case shell::kMsgOpen:
      open(root);
      return shell::kResDone;
    case shell::kMsgRun:
      return run(root);
    case shell::kMsgClose:
      return g.menu.handle(tui::kMenuClose, c);
    case shell::kMsgHit:
      return g.menu.okno.hit(c) ? 1 : 0;
    case shell::kMsgRedraw:
      if (g.menu.handle(tui::kMenuDraw, c) != 0) draw(root, true);
      return shell::kResDone;
    case shell::kMsgTitle:
      g.menu.handle(tui::kMenuDrawTitle, c);
      return shell::kResDone;
    case shell::kMsgModelChanged:
      redraw_plans(root, !calculation_open());
      return shell::kResDone;
    default:
      return shell::kResNotMine;
  }
}

void reset_plan_windows() {
  shell::renew(g);
  reset_sub_windows();
  reset_plan_settings();
  reset_selection_lists();
  reset_placement();
  reset_moves();
}

}  // namespace arkn::plan_windows
