#pragma once
// The interactive moves of the plans window: shifting the picture
// ("Координаты") and turning the view of a spatial model ("Точка обзора").
#include <cstdint>

#include "app/spase_dat.h"
#include "plans/plan_pol.h"

namespace arkn::plan_windows {

// True while a move takes the plans window's events.
bool move_running();
// One event of the running move: arrows and the mouse step, Enter or a click
// ends, Esc puts back what the move started from.
std::int16_t run_move(SPASE_DAT& root);
void reset_moves();

// The display factor of the angle unit, 1 when the unit choice is unknown.
double angle_factor(const MODEL& model);

// The view angles in whole display units, and back: a value past 360 in
// magnitude turns into 0.
struct WholeAngles {
  int a = 0, b = 0;
};
WholeAngles whole_angles(const MODEL& model);
void set_view_angles(MODEL& model, WholeAngles angles);

}  // namespace arkn::plan_windows
