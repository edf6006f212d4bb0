#pragma once
// The answers of a plain window to the messages of the window protocol: its
// own open, run and redraw (also of the title and after a model change), the
// close and the hit test of its Okno, and "not mine" for anything else.
#include <cstdint>

#include "app/spase_dat.h"
#include "shell/handler.h"
#include "tui/okno.h"

namespace arkn::shell {

template <class Open, class Run, class Redraw>
std::int16_t window_message(std::int16_t msg, SPASE_DAT& root, tui::Okno& okno, Open open,
                            Run run, Redraw redraw) {
  switch (msg) {
    case kMsgOpen:
      open(root);
      return kResDone;
    case kMsgRun:
      return run(root);
    case kMsgClose:
      return okno.close(root.control);
    case kMsgHit:
      return okno.hit(root.control) ? 1 : 0;
    case kMsgRedraw:
    case kMsgTitle:
    case kMsgModelChanged:
      redraw(root);
      return kResDone;
    default:
      return kResNotMine;
  }
}

}  // namespace arkn::shell
