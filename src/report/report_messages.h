#pragma once
// Where the report writer's one-line messages go, and how it waits for the
// user. The interactive program puts them on the screen row of the dialog and
// reads the keyboard; the batch tool prints them to its error stream.
#include <string_view>

namespace arkn {

class ReportMessages {
 public:
  virtual ~ReportMessages() = default;

  // Shows code page 866 text at (row, col) of `page` in attribute `attr`.
  virtual void show(int page, int row, int col, int attr, std::string_view cp866_text) = 0;

  // Waits until the user presses a key (the printer prompt).
  virtual void wait_key() = 0;
};

// Attribute of the report writer's messages: yellow on magenta.
inline constexpr int kMessageAttr = 0x5E;

}  // namespace arkn
