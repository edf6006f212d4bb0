#pragma once
// The answers of a window of this family to the messages of the window
// protocol: its own open, run and redraw, the close and the hit test of its
// Okno, and 1 for every other message.
#include <cstdint>

#include "app/spase_dat.h"
#include "shell/handler.h"
#include "tui/okno.h"

namespace arkn::output {

template <class Open, class Run, class Redraw>
std::int16_t window_message(std::int16_t msg, SPASE_DAT& root, tui::Okno& okno, Open open,
                            Run run, Redraw redraw) {
  switch (msg) {
    case shell::kMsgOpen:
      open(root);
      return shell::kResDone;
    case shell::kMsgRun:
      return run(root);
    case shell::kMsgClose:
      return okno.close(root.control);
    case shell::kMsgHit:
      return okno.hit(root.control) ? 1 : 0;
    case shell::kMsgRedraw:
    case shell::kMsgTitle:
    case shell::kMsgModelChanged:
      redraw(root);
      return shell::kResDone;
    default:
      return shell::kResDone;
  }
}

}  // namespace arkn::output
