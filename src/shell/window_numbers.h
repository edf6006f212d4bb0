#pragma once
// Window numbers: each names a window kind. The table operations find windows
// by them and the configuration file stores the list of them.
#include <cstdint>

namespace arkn::shell {

inline constexpr std::int16_t kWinMenuBar = 0;
// The pull-downs of the bar.
inline constexpr std::int16_t kWinFileMenu = 1;
inline constexpr std::int16_t kWinEditorMenu = 2;
inline constexpr std::int16_t kWinRunMenu = 3;
inline constexpr std::int16_t kWinWindowsMenu = 4;
inline constexpr std::int16_t kWinConfigMenu = 5;
inline constexpr std::int16_t kWinHelpMenu = 6;
inline constexpr std::int16_t kWinLawMenu = 7;
inline constexpr std::int16_t kWinLaw14Menu = 71;
inline constexpr std::int16_t kWinEngineMenu = 72;
// Editors and result windows, re-opened at start from the configuration.
inline constexpr std::int16_t kWinArgs = 10;
inline constexpr std::int16_t kWinKinModel = 11;
inline constexpr std::int16_t kWinMasses = 12;
inline constexpr std::int16_t kWinForces = 13;
inline constexpr std::int16_t kWinMoments = 14;
inline constexpr std::int16_t kWinUnits = 15;
inline constexpr std::int16_t kWinPrecision = 16;
inline constexpr std::int16_t kWinReport = 17;
inline constexpr std::int16_t kWinPlans = 18;
inline constexpr std::int16_t kWinGraphs = 19;
inline constexpr std::int16_t kWinSums = 20;
inline constexpr std::int16_t kWinPlacement = 22;
inline constexpr std::int16_t kWinClock = 23;
inline constexpr std::int16_t kWinWorkTime = 24;
inline constexpr std::int16_t kWinAngles = 25;
inline constexpr std::int16_t kWinReduced = 26;
inline constexpr std::int16_t kWinIndicators = 27;
inline constexpr std::int16_t kWinEngine = 28;
inline constexpr std::int16_t kWinLaw14 = 29;
// Dialogs and calculation windows.
inline constexpr std::int16_t kWinCalcParams = 30;
inline constexpr std::int16_t kWinStepCalc = 40;
inline constexpr std::int16_t kWinCalc = 41;
inline constexpr std::int16_t kWinAbout = 31;
inline constexpr std::int16_t kWinGeneralHelp = 310;
inline constexpr std::int16_t kWinNotation = 32;
inline constexpr std::int16_t kWinWindowKeys = 33;
inline constexpr std::int16_t kWinArrayRules = 34;
inline constexpr std::int16_t kWinOpenFile = 100;  // New and Open
inline constexpr std::int16_t kWinSaveFile = 101;
inline constexpr std::int16_t kWinImport = 102;
inline constexpr std::int16_t kWinExitMenu = 103;  // also the engine-diagram open dialog
inline constexpr std::int16_t kWinDxfMenu = 104;   // also the engine-diagram save dialog
inline constexpr std::int16_t kWinEngineOpen = 103;
inline constexpr std::int16_t kWinEngineSave = 104;
inline constexpr std::int16_t kWinIncrements = 171;  // opened from the report dialog
inline constexpr std::int16_t kWinLawOpen = 710;
inline constexpr std::int16_t kWinLawSave = 711;

}  // namespace arkn::shell
