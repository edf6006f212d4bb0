#include "output/report_screen.h"

#include "platform/cells.h"
#include "platform/input.h"
#include "shell/status_line.h"
#include "shell/stop_signals.h"
#include "tui/draw.h"

namespace arkn::output {

// Writes the text where the writer asks, the mouse cursor kept off it. The
// bottom row goes through the status line as one message from column 2, so
// that what an earlier, longer message left there is given back.
void ScreenMessages::show(int page, int row, int col, int attr, std::string_view cp866_text) {
  constexpr int kMessageCol = 2;
  if (row == root_.control.rows - 1 && col >= kMessageCol && page == root_.config.page &&
      attr == shell::kMessageAttr) {
    const auto at = static_cast<std::size_t>(col - kMessageCol);
    if (at == 0) bottom_.clear();  // a new message
    if (bottom_.size() < at + cp866_text.size()) bottom_.resize(at + cp866_text.size(), ' ');
    bottom_.replace(at, cp866_text.size(), cp866_text);
    shell::show_bottom_message(root_, bottom_);
    return;
  }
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
