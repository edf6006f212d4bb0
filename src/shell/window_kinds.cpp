// The kinds of window, their numbers and handlers.
#include "shell/window_kinds.h"

#include "editors/editor_windows.h"
#include "output/output_windows.h"
#include "graph_windows/graph_windows.h"
#include "plan_windows/plan_windows.h"
#include "shell/shell_windows.h"
#include "shell/window_numbers.h"

namespace arkn::shell {

namespace {

// Ties each window kind to its number and handler in one constant table. Code that has a kind,
// such as open_window, gets its row directly, using the enum value as the index, while code that
// has only a stored number goes through a linear search limited to restorable rows. The direct
// lookup has no range check and relies on the rows standing in the order of Win, which is tested
// at compile time.
struct Kind {
  // Read only by the order check; lookups go by the row's position.
  Win kind;
  // Not unique: the exit menu and the engine open dialog are both 103, the DXF menu and the engine
  // save dialog both 104.
  std::int16_t number;
  // open_window tests for nullptr before it calls the handler.
  Handler handler;   // nullptr: not part of the program yet
  bool restorable;   // re-opened at start from the stored window list
};

// One entry per kind, in the order of Win. The windows of the editors and
// results are added here as they are built.
constexpr Kind kKinds[] = {
    {Win::MenuBar, kWinMenuBar, menu_bar, true},
    {Win::FileMenu, kWinFileMenu, file_menu, false},
    {Win::EditorMenu, kWinEditorMenu, editor_menu, false},
    {Win::RunMenu, kWinRunMenu, run_menu, false},
    {Win::LawMenu, kWinLawMenu, law_menu, false},
    {Win::WindowsMenu, kWinWindowsMenu, windows_menu, false},
    {Win::ConfigMenu, kWinConfigMenu, config_menu, false},
    {Win::HelpMenu, kWinHelpMenu, help_menu, false},
    {Win::Law14Menu, kWinLaw14Menu, law14_menu, false},
    {Win::EngineMenu, kWinEngineMenu, engine_menu, false},
    {Win::ExitMenu, kWinExitMenu, exit_menu, false},
    {Win::Args, kWinArgs, editors::arg_editor, true},
    {Win::WorkTime, kWinWorkTime, editors::time_editor, true},
    {Win::KinModel, kWinKinModel, kin_model_window, true},
    {Win::Masses, kWinMasses, editors::mass_editor, true},
    {Win::Forces, kWinForces, editors::force_editor, true},
    {Win::Moments, kWinMoments, editors::moment_editor, true},
    {Win::Units, kWinUnits, units_window, true},
    {Win::Precision, kWinPrecision, precision_window, true},
    {Win::Report, kWinReport, output::report_dialog, true},
    {Win::Plans, kWinPlans, plan_windows::plans_window, true},
    {Win::Graphs, kWinGraphs, graph_windows::dependencies_window, true},
    {Win::Sums, kWinSums, graph_windows::sums_window, true},
    {Win::Angles, kWinAngles, graph_windows::angles_window, true},
    {Win::Reduced, kWinReduced, graph_windows::reduced_window, true},
    {Win::Indicators, kWinIndicators, graph_windows::indicators_window, true},
    {Win::Clock, kWinClock, clock_window, true},
    {Win::Engine, kWinEngine, output::engine_editor, true},
    {Win::Law14, kWinLaw14, editors::law_editor, true},
    {Win::Placement, kWinPlacement, plan_windows::placement_window, true},
    {Win::CalcParams, kWinCalcParams, calc_params_dialog, false},
    {Win::StepCalc, kWinStepCalc, step_window, false},
    {Win::Calc, kWinCalc, calc_window, false},
    {Win::About, kWinAbout, about_window, false},
    {Win::GeneralHelp, kWinGeneralHelp, general_help_window, false},
    {Win::ArrayRules, kWinArrayRules, array_rules_window, false},
    {Win::Notation, kWinNotation, notation_window, false},
    {Win::WindowKeys, kWinWindowKeys, window_keys_window, false},
    {Win::OpenFile, kWinOpenFile, open_file_dialog, false},
    {Win::SaveFile, kWinSaveFile, save_file_dialog, false},
    {Win::Import, kWinImport, output::import_dialog, false},
    {Win::DxfMenu, kWinDxfMenu, output::dxf_menu, false},
    {Win::LawOpen, kWinLawOpen, editors::law_open_dialog, false},
    {Win::LawSave, kWinLawSave, editors::law_save_dialog, false},
    {Win::EngineOpen, kWinEngineOpen, output::engine_open_dialog, false},
    {Win::EngineSave, kWinEngineSave, output::engine_save_dialog, false},
    {Win::Increments, kWinIncrements, output::increments_window, false},
};

// True when entry k of kKinds is kind k.
constexpr bool in_order() {
  // Swapping the rows of Masses (14) and Forces (15) would stop this loop at i = 14, where the row
  // holds 15.
  for (std::size_t i = 0; i < std::size(kKinds); ++i)
    if (static_cast<std::size_t>(kKinds[i].kind) != i) return false;
  return true;
}
// Without this, a misplaced row would compile and info() would hand out another window's handler
// and number.
static_assert(in_order(), "kKinds lists the kinds in the order of Win");

// The entry of a kind.
const Kind& info(Win kind) { return kKinds[static_cast<std::size_t>(kind)]; }

}  // namespace

int kind_count() { return static_cast<int>(std::size(kKinds)); }

// find_handler recognises an open window by this pointer, so two kinds with one handler would
// count as the same window.
Handler handler_of(Win kind) { return info(kind).handler; }

std::int16_t number_of(Win kind) { return info(kind).number; }

// Restorable rows must keep distinct numbers, since the first match wins. Number 12 gives the mass
// editor; 103 matches two rows, neither restorable, and gives nullptr.
Handler restorable_handler(std::int16_t number) {
  for (const Kind& k : kKinds)
    if (k.restorable && k.number == number) return k.handler;
  return nullptr;
}

}  // namespace arkn::shell
