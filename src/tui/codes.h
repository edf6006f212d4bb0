#pragma once
// Key codes the toolkit reacts to and the result codes its routines return.
//
// A key read gives a character, or 0 and a second code for an extended key
// (`Control::key` and `Control::scan`); the constants below name both kinds.
#include <cstdint>

namespace arkn::tui {

// Characters of `Control::key`.
inline constexpr std::uint8_t kChBackspace = 8;
inline constexpr std::uint8_t kChTab = 9;
inline constexpr std::uint8_t kChEnter = 13;
inline constexpr std::uint8_t kChEscape = 27;
inline constexpr std::uint8_t kChSpace = 32;
inline constexpr std::uint8_t kChSemicolon = 59;

// Second codes of extended keys (`Control::scan` when `key` is 0).
inline constexpr std::uint8_t kScanF1 = 0x3B;
inline constexpr std::uint8_t kScanF2 = 0x3C;
inline constexpr std::uint8_t kScanF5 = 0x3F;
inline constexpr std::uint8_t kScanF10 = 0x44;
inline constexpr std::uint8_t kScanHome = 0x47;
inline constexpr std::uint8_t kScanUp = 0x48;
inline constexpr std::uint8_t kScanPgUp = 0x49;
inline constexpr std::uint8_t kScanLeft = 0x4B;
inline constexpr std::uint8_t kScanRight = 0x4D;
inline constexpr std::uint8_t kScanEnd = 0x4F;
inline constexpr std::uint8_t kScanDown = 0x50;
inline constexpr std::uint8_t kScanPgDn = 0x51;
inline constexpr std::uint8_t kScanIns = 0x52;
inline constexpr std::uint8_t kScanDel = 0x53;
inline constexpr std::uint8_t kScanShiftF5 = 0x58;
inline constexpr std::uint8_t kScanCtrlF5 = 0x62;
inline constexpr std::uint8_t kScanAltF4 = 0x6B;

// Results of the run operation of windows and menus.
inline constexpr std::int16_t kNotMine = 0;      // the event is not for this window
inline constexpr std::int16_t kDone = 1;         // handled, ignored, or no event
inline constexpr std::int16_t kNoMemory = 2;     // a picture could not be saved: leave
inline constexpr std::int16_t kSemicolon = 3;    // a menu saw ";" (the help key)
inline constexpr std::int16_t kRedrawMe = 4;     // geometry changed, window re-opened
inline constexpr std::int16_t kCloseMe = 5;      // close box or Alt+F4
inline constexpr std::int16_t kChosen = 11;      // a menu item was chosen
inline constexpr std::int16_t kMenuMoved = 40;   // a menu window moved, items redrawn
inline constexpr std::int16_t kLeaveMenu = 51;   // leave this menu, pass the event on

}  // namespace arkn::tui
