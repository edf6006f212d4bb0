#pragma once
// The window handlers of the model editors.
#include <cstdint>

#include "app/spase_dat.h"

namespace arkn::shell {

// The kinematic model (kin_model_window.cpp), units (units_window.cpp) and
// precision (precision_window.cpp) editors.
std::int16_t kin_model_window(std::int16_t msg, SPASE_DAT& root);
std::int16_t units_window(std::int16_t msg, SPASE_DAT& root);
std::int16_t precision_window(std::int16_t msg, SPASE_DAT& root);

// Forget the state each editor keeps between openings.
void reset_kin_model_window();
void reset_units_window();
void reset_precision_window();

}  // namespace arkn::shell
