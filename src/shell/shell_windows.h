#pragma once
// The window handlers of the application shell.
#include <cstdint>

#include "app/spase_dat.h"

namespace arkn::shell {

// The menu bar and its pull-downs (menu_bar.cpp, menu_tree.cpp).
std::int16_t menu_bar(std::int16_t msg, SPASE_DAT& root);
// True when the last poll read a key that reaches the bar from any window:
// F10, or Alt and the hot key of one of its items.
bool is_bar_key(const Control& c);
std::int16_t file_menu(std::int16_t msg, SPASE_DAT& root);
std::int16_t editor_menu(std::int16_t msg, SPASE_DAT& root);
std::int16_t run_menu(std::int16_t msg, SPASE_DAT& root);
std::int16_t law_menu(std::int16_t msg, SPASE_DAT& root);
std::int16_t law14_menu(std::int16_t msg, SPASE_DAT& root);
std::int16_t engine_menu(std::int16_t msg, SPASE_DAT& root);
std::int16_t windows_menu(std::int16_t msg, SPASE_DAT& root);
std::int16_t config_menu(std::int16_t msg, SPASE_DAT& root);
std::int16_t help_menu(std::int16_t msg, SPASE_DAT& root);
std::int16_t exit_menu(std::int16_t msg, SPASE_DAT& root);

// The model file dialogs (file_dialogs.cpp): New and Open share window 100.
std::int16_t open_file_dialog(std::int16_t msg, SPASE_DAT& root);
std::int16_t save_file_dialog(std::int16_t msg, SPASE_DAT& root);

// The calculation windows and the parameters dialog (calc_windows.cpp,
// calc_params.cpp).
std::int16_t calc_window(std::int16_t msg, SPASE_DAT& root);
std::int16_t step_window(std::int16_t msg, SPASE_DAT& root);
std::int16_t calc_params_dialog(std::int16_t msg, SPASE_DAT& root);

// The help windows (help.cpp) and the clock (clock.cpp).
std::int16_t about_window(std::int16_t msg, SPASE_DAT& root);
std::int16_t general_help_window(std::int16_t msg, SPASE_DAT& root);
std::int16_t array_rules_window(std::int16_t msg, SPASE_DAT& root);
std::int16_t notation_window(std::int16_t msg, SPASE_DAT& root);
std::int16_t window_keys_window(std::int16_t msg, SPASE_DAT& root);
std::int16_t clock_window(std::int16_t msg, SPASE_DAT& root);

// Forgets the state every window keeps between openings (a new run in the
// same process: the tests).
void reset_menus();
void reset_menu_bar();
void reset_windows_menu();
void reset_exit_menu();
void reset_file_dialogs();
void reset_calc_windows();
void reset_calc_params();
void reset_help_windows();
void reset_clock();

}  // namespace arkn::shell
