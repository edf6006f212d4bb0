// The two sub-menus of the plans window's bar: " Масштаб " (window 181) and
// " Точка обзора " (window 182), and how the family's windows come in front.
#include <algorithm>
#include <cmath>

#include "model/access.h"
#include "plan_windows/plans_view.h"
#include "plan_windows/view_moves.h"
#include "platform/input.h"
#include "plans/view_fit.h"
#include "shell/pulldown.h"
#include "shell/renew.h"
#include "shell/window_table.h"
#include "tui/draw.h"

namespace arkn::plan_windows {

namespace {

// Alt + the Latin keys of П, Ф, М, К and Т on the Russian layout.
constexpr std::uint8_t kAltG = 0x22, kAltA = 0x1E, kAltV = 0x2F, kAltR = 0x13, kAltN = 0x31;

const tui::MenuItemDef kScaleItems[] = {
    {" Полная модель      ", 0, 0, kAltG},
    {" Фрагмент модели    ", 0, 1, kAltA},
    {" Масштабный отрезок ", 0, 2, kAltV},
    tui::kMenuEnd,
};
enum ScaleItem { kFullModel, kFragment, kScaleBar };

const tui::MenuItemDef kViewItems[] = {
    {" Координаты   ", 0, 0, kAltR},
    {" Точка обзора ", 0, 1, kAltN},
    tui::kMenuEnd,
};
enum ViewItem { kMoveOrigin, kTurnView };

// Columns of the bar items the sub-menus hang under.
constexpr int kScaleCol = 0, kViewCol = 9;

// Colour of the rubber band.
constexpr int kBandColour = 15;

struct State {
  shell::MenuState scale, view;
};
State g;

// The sub-menu's place: under its item of the plans window's bar.
shell::MenuDef below_item(std::int16_t number, int item_col, int width, int height,
                          const tui::MenuItemDef* items) {
  const BodyCell body = plans_body();
  return {number, static_cast<std::int16_t>(body.col + item_col),
          static_cast<std::int16_t>(body.row + 1), static_cast<std::int16_t>(width),
          static_cast<std::int16_t>(height), items};
}

// The pixel rectangle frag of the full-model view that covers the rectangle
// a-b of the picture as it is now, which may itself be a fragment.
void store_fragment(PLAN_POL& plan, bool spatial, PickPoint a, PickPoint b) {
  PLAN_POL full = plan;
  full.zoom_mode = 0;
  fit_view(full, spatial);
  if (!(plan.scale > 0) || !(full.scale > 0)) return;
  // Model coordinates of the picked corners in the current view, then their
  // pixels in the full view: the view centre moves, the direction does not.
  const double k = full.scale / plan.scale;
  auto map = [&](double px, double org_now, double org_full) {
    return static_cast<std::int16_t>(std::clamp(std::lround(org_full + (px - org_now) * k), -32768L, 32767L));
  };
  const std::int16_t x1 = map(a.x, plan.org_x, full.org_x), x2 = map(b.x, plan.org_x, full.org_x);
  const std::int16_t y1 = map(a.y, plan.org_y, full.org_y), y2 = map(b.y, plan.org_y, full.org_y);
  if (x1 == x2 || y1 == y2) return;  // nothing to zoom to: the view stays as it is
  plan.frag = {x1, y1, x2, y2};
  plan.zoom_mode = 1;
}

// The rubber band from the viewport's centre, kept in the viewport; the plan
// is then fitted to it.
void pick_fragment(SPASE_DAT& root) {
  PLAN_POL& plan = root.model.plan_pol;
  PickPoint points[2];
  const int cx = static_cast<int>(std::lround(plan.screen_cx));
  const int cy = static_cast<int>(std::lround(plan.screen_cy));
  {
    tui::CursorHidden hidden(root.control);
    pick_points(kBandColour, points, cx, cy, {plan.view_x1, plan.view_y1},
                {plan.view_x2, plan.view_y2});
  }
  if (points[0].x == points[1].x || points[0].y == points[1].y) return;
  store_fragment(plan, is_spatial(root.model.space_mode), points[0], points[1]);
  redraw_plans(root, true);
}

std::int16_t scale_action(int item, SPASE_DAT& root) {
  switch (item) {
    case kFullModel:
      shell::win_remove_front();
      root.model.plan_pol.zoom_mode = 0;
      redraw_plans(root, true);
      return shell::kResDone;
    case kFragment:
      shell::win_remove_front();
      pick_fragment(root);
      return shell::kResDone;
    default:
      return shell::open_window(shell::Win::Placement, root);
  }
}

std::int16_t view_action(int item, SPASE_DAT& root) {
  shell::win_remove_front();
  start_move(item == kMoveOrigin ? Move::Origin : Move::Angles, root);
  return shell::kResDone;
}

}  // namespace

std::int16_t scale_menu(std::int16_t msg, SPASE_DAT& root) {
  const shell::MenuDef def = below_item(kWinScaleMenu, kScaleCol, 20, 3, kScaleItems);
  return shell::pulldown(g.scale, def, msg, root, scale_action);
}

std::int16_t view_menu(std::int16_t msg, SPASE_DAT& root) {
  const shell::MenuDef def = below_item(kWinViewMenu, kViewCol, 14, 2, kViewItems);
  return shell::pulldown(g.view, def, msg, root, view_action);
}

std::int16_t open_in_front(std::int16_t (*h)(std::int16_t, SPASE_DAT&), SPASE_DAT& root) {
  const int n = shell::find_handler(h);
  if (n >= 0) {
    shell::win_raise(n, root);
    return shell::kResDone;
  }
  shell::win_insert();
  shell::windows()[0] = {h, nullptr};
  h(shell::kMsgOpen, root);
  return shell::kResDone;
}

void reset_sub_windows() { shell::renew(g); }

}  // namespace arkn::plan_windows
