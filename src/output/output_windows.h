#pragma once
// The window handlers of the output and exchange windows.
#include <cstdint>

#include "app/spase_dat.h"

namespace arkn::output {

// Window 17: destinations and sections of the report; Enter writes it.
std::int16_t report_dialog(std::int16_t msg, SPASE_DAT& root);
// Window 171: the vector parameter, kind and scale of the increments table.
std::int16_t increments_window(std::int16_t msg, SPASE_DAT& root);
// Window 104 of the File pull-down: the DXF export of the plans or of the
// graphs of one family. (104 is also the engine-diagram save dialog.)
std::int16_t dxf_menu(std::int16_t msg, SPASE_DAT& root);

// Window 28: the engine-chamber editor with the pressure diagram.
std::int16_t engine_editor(std::int16_t msg, SPASE_DAT& root);
// Windows 103 and 104 of the engine sub-menu: open and save the diagram file.
std::int16_t engine_open_dialog(std::int16_t msg, SPASE_DAT& root);
std::int16_t engine_save_dialog(std::int16_t msg, SPASE_DAT& root);
// Window 102: the import of a model of the older version.
std::int16_t import_dialog(std::int16_t msg, SPASE_DAT& root);

// Forget the state each window keeps between openings (a new run in the
// same process: the tests).
void reset_report_dialog();
void reset_increments_window();
void reset_dxf_menu();
void reset_engine_editor();
void reset_engine_files();
void reset_import_dialog();

}  // namespace arkn::output
