#pragma once
// The window handler protocol: every visible thing is a function that takes a
// message code and the root record and answers with a result code.
#include <cstdint>

#include "app/spase_dat.h"

namespace arkn::shell {

using Handler = std::int16_t (*)(std::int16_t msg, SPASE_DAT& root);

// Messages the loop and the table operations send.
inline constexpr std::int16_t kMsgOpen = 0;          // set up, open, draw; store the Okno in entry 0
inline constexpr std::int16_t kMsgRun = 1;           // react to the event of the last poll
inline constexpr std::int16_t kMsgClose = 2;         // put back the picture under the window
inline constexpr std::int16_t kMsgHit = 3;           // 1 when the current event is for this window
inline constexpr std::int16_t kMsgRedraw = 4;        // redraw the contents; the clock's tick
inline constexpr std::int16_t kMsgTitle = 40;        // redraw the title
inline constexpr std::int16_t kMsgModelChanged = 42; // recompute and redraw what depends on the model

// Results of kMsgRun: what the handler asks the loop to do.
inline constexpr std::int16_t kResNotMine = 0;        // offer the event to the windows below
inline constexpr std::int16_t kResDone = 1;           // handled
inline constexpr std::int16_t kResLeave = 2;          // leave the program
inline constexpr std::int16_t kResContinue = 3;       // nothing more to do
inline constexpr std::int16_t kResRedraw = 4;         // send 4 to the front window
inline constexpr std::int16_t kResClose = 5;          // close the front window
inline constexpr std::int16_t kResTitle = 40;         // send 40 to the front window
inline constexpr std::int16_t kResReopen = 41;        // close and re-open the front window in place
inline constexpr std::int16_t kResModelChanged = 42;  // send 42 to every window, last first
inline constexpr std::int16_t kResReopenAll = 43;     // close every window and re-open all
inline constexpr std::int16_t kResPassOn = 51;        // close the front window, pass the event on
inline constexpr std::int16_t kResOnlyBar = 52;       // close every window but the menu bar

}  // namespace arkn::shell
