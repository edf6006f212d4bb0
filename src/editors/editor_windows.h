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

namespace arkn::editors {

// The arguments, the work time, the piston-stroke law with its file dialogs.
std::int16_t arg_editor(std::int16_t msg, SPASE_DAT& root);
std::int16_t time_editor(std::int16_t msg, SPASE_DAT& root);
std::int16_t law_editor(std::int16_t msg, SPASE_DAT& root);
std::int16_t law_open_dialog(std::int16_t msg, SPASE_DAT& root);
std::int16_t law_save_dialog(std::int16_t msg, SPASE_DAT& root);
// The masses, forces and moments.
std::int16_t mass_editor(std::int16_t msg, SPASE_DAT& root);
std::int16_t force_editor(std::int16_t msg, SPASE_DAT& root);
std::int16_t moment_editor(std::int16_t msg, SPASE_DAT& root);

// Forgets the state of the editors between runs in one process.
void reset_arg_editor();
void reset_time_editor();
void reset_law_editor();
void reset_law_dialogs();
void reset_mass_editor();
void reset_force_editor();
void reset_moment_editor();

}  // namespace arkn::editors
