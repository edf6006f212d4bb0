// Messages on the bottom text row.
#include "shell/status_line.h"

#include <string>

#include "kinematics/module_message.h"
#include "model/cp866.h"
#include "model/file_io.h"
#include "platform/cells.h"
#include "tui/draw.h"

namespace arkn::shell {

namespace {

constexpr int kMessageCol = 2;
constexpr int kNameCol = 19;          // after "Считан файл:" and "Записан файл:"
constexpr int kNotFoundNameCol = 24;  // after "Не найден файл:"

int bottom_row(const SPASE_DAT& root) { return root.control.rows - 1; }

// Where the last message on the bottom row ended, page by page: a shorter
// message after it gives the cells beyond it back to the desktop.
int g_message_end[2] = {0, 0};

// Writes `text` at `col` of the bottom row of `page` after giving the cells
// of a longer earlier message back to the desktop.
void write_message(int page, SPASE_DAT& root, int col, std::string_view text) {
  const int end = col + static_cast<int>(text.size());
  int& last = g_message_end[page & 1];
  tui::CursorHidden hidden(root.control);
  if (last > end)
    fill_cells(page, bottom_row(root), end, 1, last - end, root.config.desktop_attr,
               root.config.desktop_char);
  put_text(page, bottom_row(root), col, kMessageAttr, text);
  last = end;
}

// Gives the module message of the calculation to the bottom row.
void module_message_to_screen(void* user, int, std::string_view text) {
  show_bottom_message(*static_cast<SPASE_DAT*>(user), text);
}

// The label of a file message in CP866.
const std::string& file_label(FileMessage kind) {
  static const std::string read = cp866("Считан файл:   ");
  static const std::string written = cp866("Записан файл:   ");
  static const std::string not_found = cp866("Не найден файл:       ");
  static const std::string unreadable = cp866("Не прочитан файл:");
  static const std::string not_written = cp866("Не записан файл:");
  switch (kind) {
    case FileMessage::Read:
      return read;
    case FileMessage::Written:
      return written;
    case FileMessage::NotFound:
      return not_found;
    case FileMessage::Unreadable:
      return unreadable;
    default:
      return not_written;
  }
}

}  // namespace

void show_file_message_on(int page, SPASE_DAT& root, FileMessage kind, std::string_view name) {
  const std::string& text = file_label(kind);
  const bool failure = kind != FileMessage::Read && kind != FileMessage::Written;
  const int name_col = failure ? kNotFoundNameCol : kNameCol;
  // The label is carried on in blanks up to the name, so the message is one band.
  std::string line = text;
  line.resize(static_cast<std::size_t>(name_col - kMessageCol), ' ');
  line += name;
  write_message(page, root, kMessageCol, line);
}

void show_file_message(SPASE_DAT& root, FileMessage kind, std::string_view name) {
  show_file_message_on(root.config.page, root, kind, name);
}

void show_file_failure_on(int page, SPASE_DAT& root, FileMessage kind, std::string_view name,
                          int error) {
  if (kind == FileMessage::Unreadable && error == ENOENT) kind = FileMessage::NotFound;
  std::string named(name);
  const std::string reason = cp866(" (" + file_error_text_ru(error) + ")");
  const std::size_t room = static_cast<std::size_t>(root.control.cols - kNotFoundNameCol);
  if (kind != FileMessage::NotFound && named.size() + reason.size() <= room) named += reason;
  show_file_message_on(page, root, kind, named);
}

void show_file_failure(SPASE_DAT& root, FileMessage kind, std::string_view name, int error) {
  show_file_failure_on(root.config.page, root, kind, name, error);
}

void show_bottom_message(SPASE_DAT& root, std::string_view text) {
  write_message(root.config.page, root, kMessageCol, text);
}

void forget_bottom_messages() { g_message_end[0] = g_message_end[1] = 0; }

void route_module_messages(SPASE_DAT* root) {
  if (root) set_module_message_sink(module_message_to_screen, root);
  else set_module_message_sink(nullptr, nullptr);
}

}  // namespace arkn::shell
