#pragma once
// The answers of a window of the model editors to the messages of the window
// protocol, the same for each: open it where it was, run, close, hit test,
// redraw. The window gives what is its own.
#include <cstdint>
#include <string>

#include "app/spase_dat.h"
#include "tui/okno.h"

namespace arkn::shell {

struct DialogWindow {
  tui::Okno& okno;
  std::string& title;       // holds the CP866 title while the window lives
  std::int16_t number;
  std::int16_t col, row, width, height;
  const char* utf8_title;
  void (*prepare)(SPASE_DAT& root);        // before the window opens (may be null)
  void (*redraw)(SPASE_DAT& root, bool whole);
  std::int16_t (*run)(SPASE_DAT& root);
  void (*model_changed)(SPASE_DAT& root);  // message 42; null: redraw whole
};

// The result of message `msg` for the window `w`.
std::int16_t dialog_message(const DialogWindow& w, std::int16_t msg, SPASE_DAT& root);

}  // namespace arkn::shell
