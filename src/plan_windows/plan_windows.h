#pragma once
// The window handlers of the position plans: the plans window with its
// sub-menus, settings dialog and selection lists, and the placement window.
#include <cstdint>

#include "app/spase_dat.h"

namespace arkn::plan_windows {

// " Планы положений " (window 18) and "Размещение" (window 22).
std::int16_t plans_window(std::int16_t msg, SPASE_DAT& root);
std::int16_t placement_window(std::int16_t msg, SPASE_DAT& root);

// Forgets the state of every plan window (a new run in the same process).
void reset_plan_windows();

}  // namespace arkn::plan_windows
