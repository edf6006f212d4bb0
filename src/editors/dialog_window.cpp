/*
 * Answers the window protocol for a window described by a DialogWindow. Opening prepares the
 * window and makes it the front one before drawing it; the other messages go to its okno or to its
 * own callbacks. Messages not listed are answered as done.
 */
#include "editors/dialog_window.h"

#include "model/cp866.h"
#include "shell/handler.h"
#include "shell/window_table.h"
#include "tui/codes.h"

namespace arkn::shell {

namespace {

// Sets up the window (its geometry only the first time) and opens it in entry 0.
void open(const DialogWindow& w, SPASE_DAT& root) {
  w.title = cp866(w.utf8_title);
  w.okno.setup(w.number, 1, 1, w.col, w.row, w.width, w.height, tui::kFixedSize, w.title, {},
               root.config);
  w.okno.title = w.title;
  if (w.prepare) w.prepare(root);
  set_front_window(w.okno);
  // Draws the content only if the okno reports that it opened.
  if (w.okno.handle(tui::kOknoOpen, root.control) == tui::kDone) w.redraw(root, true);
}

}  // namespace

std::int16_t dialog_message(const DialogWindow& w, std::int16_t msg, SPASE_DAT& root) {
  switch (msg) {
    case kMsgOpen:
      open(w, root);
      return kResDone;
    case kMsgRun:
      return w.run(root);
    case kMsgClose:
      return w.okno.close(root.control);
    case kMsgHit:
      return w.okno.hit(root.control) ? 1 : 0;
    case kMsgModelChanged:
      // A window without its own model_changed callback is redrawn whole instead.
      if (w.model_changed) w.model_changed(root);
      else w.redraw(root, true);
      return kResDone;
    case kMsgRedraw:
    case kMsgTitle:
      w.redraw(root, true);
      return kResDone;
    default:
      return kResDone;
  }
}

}  // namespace arkn::shell
