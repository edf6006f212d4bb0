#pragma once
// The kinds of window the menus open, with their numbers and handlers.
#include <cstdint>

#include "shell/handler.h"

namespace arkn::shell {

// Every kind of window a menu can open. Two kinds may share a number (the
// exit menu and the engine-diagram open dialog are both 103), so menus name
// kinds, not numbers.
enum class Win : std::uint8_t {
  MenuBar, FileMenu, EditorMenu, RunMenu, LawMenu, WindowsMenu, ConfigMenu, HelpMenu,
  Law14Menu, EngineMenu, ExitMenu,
  Args, WorkTime, KinModel, Masses, Forces, Moments, Units, Precision, Report, Plans,
  Graphs, Sums, Angles, Reduced, Indicators, Clock, Engine, Law14, Placement,
  CalcParams, StepCalc, Calc,
  About, GeneralHelp, ArrayRules, Notation, WindowKeys,
  OpenFile, SaveFile, Import, DxfMenu, LawOpen, LawSave, EngineOpen, EngineSave,
  Increments,
};

// The number of kinds: Win values run from 0 to kind_count() - 1.
int kind_count();
// The handler of a kind, or nullptr while that window is not part of the
// program yet.
Handler handler_of(Win kind);
// The window number of a kind.
std::int16_t number_of(Win kind);

// The handler that re-opens a window of the stored window list at start, or
// nullptr for numbers that are never re-opened (pull-downs, dialogs) and for
// windows not yet part of the program.
Handler restorable_handler(std::int16_t number);

}  // namespace arkn::shell
