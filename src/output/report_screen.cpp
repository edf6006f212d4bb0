#include "output/report_screen.h"

#include "platform/cells.h"
#include "platform/input.h"
#include "shell/stop_signals.h"
#include "tui/draw.h"

namespace arkn::output {

// Writes the text where the writer asks, the mouse cursor kept off it.
void ScreenMessages::show(int page, int row, int col, int attr, std::string_view cp866_text) {
  tui::CursorHidden hidden(root_.control);
  put_text(page, row, col, static_cast<std::uint8_t>(attr), cp866_text);
}

// Polls until a key comes; a request to close the program or a stop signal
// ends the wait too, so the printer prompt never holds the program.
void ScreenMessages::wait_key() {
  Control& c = root_.control;
  for (;;) {
    poll(c);
    if (c.key_event || c.close_request || shell::stop_requested()) break;
  }
  // The key answered the prompt: no window is to see it.
  c.key_event = 0;
}

}  // namespace arkn::output
