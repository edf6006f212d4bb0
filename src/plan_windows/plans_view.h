#pragma once
// What the windows of the plans family share: the picture of the plans
// window, redrawn on request of its sub-menus, dialogs and the placement
// window.
#include "app/spase_dat.h"

namespace arkn::plan_windows {

// Window numbers of the family.
inline constexpr std::int16_t kWinScaleMenu = 181;
inline constexpr std::int16_t kWinViewMenu = 182;
inline constexpr std::int16_t kWinPlanSettings = 183;
inline constexpr std::int16_t kWinPosList = 184;
inline constexpr std::int16_t kWinVecList = 185;

// True while the plans window is open.
bool plans_open();
// Redraws the plan area of the plans window, if it is open: in full (the view
// fitted afresh, every position), or the current position only.
void redraw_plans(SPASE_DAT& root, bool full);
// Every position in the view as it stands (no fitting).
void redraw_in_view(SPASE_DAT& root);
// One cinema frame of the vector records as they are, in the view as it is:
// what the interactive moves show after every step.
void redraw_frame(SPASE_DAT& root);
// The cell of the plans window's top-left body cell (below its title).
struct BodyCell {
  int col = 0, row = 0;
};
BodyCell plans_body();

// The handlers of the sub-windows.
std::int16_t scale_menu(std::int16_t msg, SPASE_DAT& root);
std::int16_t view_menu(std::int16_t msg, SPASE_DAT& root);
std::int16_t plan_settings(std::int16_t msg, SPASE_DAT& root);
std::int16_t pos_list(std::int16_t msg, SPASE_DAT& root);
std::int16_t vec_list(std::int16_t msg, SPASE_DAT& root);

// Puts `h` in front of the window table and opens it (raises it when it is
// open already).
std::int16_t open_in_front(std::int16_t (*h)(std::int16_t, SPASE_DAT&), SPASE_DAT& root);

// The interactive moves of the "Точка обзора" sub-menu, run by the plans
// window until Enter, a click or Esc.
enum class Move { None, Origin, Angles };
void start_move(Move move, SPASE_DAT& root);

// Refreshes the placement window's text, if it is open.
void refresh_placement(SPASE_DAT& root);

void reset_sub_windows();
void reset_plan_settings();
void reset_selection_lists();
void reset_placement();

}  // namespace arkn::plan_windows
