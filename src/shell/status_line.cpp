// Messages on the bottom text row.
#include "shell/status_line.h"

#include <string>

#include "kinematics/module_message.h"
#include "model/cp866.h"
#include "platform/cells.h"
#include "tui/draw.h"

namespace arkn::shell {

namespace {

constexpr int kMessageCol = 2;
constexpr int kNameCol = 19;          // after "Считан файл:" and "Записан файл:"
constexpr int kNotFoundNameCol = 24;  // after "Не найден файл:"

int bottom_row(const SPASE_DAT& root) { return root.control.rows - 1; }

// Gives the module message of the calculation to the bottom row.
void module_message_to_screen(void* user, int, std::string_view text) {
  show_bottom_message(*static_cast<SPASE_DAT*>(user), text);
}

}  // namespace

void show_file_message_on(int page, SPASE_DAT& root, FileMessage kind, std::string_view name) {
  static const std::string read = cp866("Считан файл:   ");
  static const std::string written = cp866("Записан файл:   ");
  static const std::string not_found = cp866("Не найден файл:       ");
  const std::string& text = kind == FileMessage::Read      ? read
                            : kind == FileMessage::Written ? written
                                                           : not_found;
  const int name_col = kind == FileMessage::NotFound ? kNotFoundNameCol : kNameCol;
  tui::CursorHidden hidden(root.control);
  put_text(page, bottom_row(root), kMessageCol, kMessageAttr, text);
  put_text(page, bottom_row(root), name_col, kMessageAttr, name);
}

void show_file_message(SPASE_DAT& root, FileMessage kind, std::string_view name) {
  show_file_message_on(root.config.page, root, kind, name);
}

void show_bottom_message(SPASE_DAT& root, std::string_view text) {
  tui::CursorHidden hidden(root.control);
  put_text(root.config.page, bottom_row(root), kMessageCol, kMessageAttr, text);
}

void route_module_messages(SPASE_DAT* root) {
  if (root) set_module_message_sink(module_message_to_screen, root);
  else set_module_message_sink(nullptr, nullptr);
}

}  // namespace arkn::shell
