#pragma once
// A dialog of one line " Имя файла: " with a 42-character file name field:
// the engine-diagram file dialogs and the import use it. The name is the
// dialog's own until Enter hands it to the caller.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/spase_dat.h"
#include "tui/okno.h"

namespace arkn::output {

// What a pass of the dialog came to.
enum class NameEvent { None, Enter, Cancel, Window };

struct NameDialog {
  static constexpr std::size_t kNameLength = 42;
  tui::Okno okno;
  std::string title, body;
  std::array<char, kNameLength> name{};
  std::int16_t scroll = 0, cursor = 0;
  std::int16_t window_result = 0;  // the window's own answer after NameEvent::Window

  // Sets up and opens the window `number` at column 3, row 3, 55 wide,
  // with `title` (UTF-8) and the field preset with the CP866 `preset`.
  void open(std::int16_t number, const char* title, std::string_view preset, SPASE_DAT& root);
  // Draws the line and the field again.
  void redraw(SPASE_DAT& root);
  // Runs the field on the event of the last poll.
  NameEvent run(SPASE_DAT& root);
  // The name typed, without the blanks that pad it (CP866).
  std::string typed() const;
};

}  // namespace arkn::output
