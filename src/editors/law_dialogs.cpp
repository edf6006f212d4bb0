// The law file dialogs of the Law-14 menu: " Открыть файл закона №14 " reads
// the law from a file, " Записать файл закона №14" writes it.
#include <array>
#include <span>
#include <string>

#include "editors/editor_windows.h"
#include "model/cp866.h"
#include "model/law_file.h"
#include "shell/dialog_text.h"
#include "shell/file_names.h"
#include "shell/handler.h"
#include "shell/renew.h"
#include "shell/status_line.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/fields/text_field.h"
#include "tui/okno.h"

namespace arkn::editors {

namespace {

constexpr std::int16_t kCol = 3, kRow = 3, kWidth = 55;
constexpr int kFieldCol = 12;
constexpr std::size_t kNameLength = 41;  // "L14.L14" and 34 blanks

struct Dialog {
  tui::Okno okno;
  std::string title, body;
  std::array<char, kNameLength> name{};
  std::int16_t scroll = 0, cursor = 0;
};

struct State {
  Dialog open_law, save_law;
};
State g;

tui::FieldPlace place(const Dialog& d) {
  return {d.okno.page, d.okno.body_row(), d.okno.col + kFieldCol, static_cast<int>(kNameLength)};
}

// The name typed, without its padding.
std::string typed(const Dialog& d) {
  std::string s(d.name.begin(), d.name.end());
  const std::size_t end = s.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

void redraw(Dialog& d, SPASE_DAT& root) {
  if (!d.okno.is_open()) return;
  d.body.clear();
  shell::append_line(
      d.body, cp866(" Имя файла: ") + std::string(d.name.begin(), d.name.end()) + " ", kWidth);
  d.okno.text = d.body;
  d.okno.draw(root.control);
  tui::reset_field_focus();
  Control quiet = root.control;
  quiet.key_event = quiet.mouse_event = 0;
  tui::text_field(place(d), tui::FieldColors::of(root.config), d.name, d.scroll, d.cursor, quiet);
}

// Every opening starts from the default name.
void open(Dialog& d, bool save, SPASE_DAT& root) {
  d.title = cp866(save ? " Записать файл закона №14" : " Открыть файл закона №14 ");
  d.okno.setup(save ? shell::kWinLawSave : shell::kWinLawOpen, 1, 1, kCol, kRow, kWidth, 1,
               tui::kFixedSize, d.title, {}, root.config);
  d.okno.title = d.title;
  d.name.fill(' ');
  const std::string def = kDefaultLawFile;
  std::copy(def.begin(), def.end(), d.name.begin());
  d.scroll = d.cursor = 0;
  d.body.assign(static_cast<std::size_t>(kWidth), ' ');
  d.okno.text = d.body;
  shell::set_front_window(d.okno);
  if (d.okno.handle(tui::kOknoOpen, root.control) == tui::kDone) redraw(d, root);
}

// Enter in Open: the law takes the file, and every window shows it. Only a
// file of exactly the law's size is taken: a shorter or longer one is not a
// law file, and the law stays as it was.
std::int16_t do_open(SPASE_DAT& root) {
  const std::string name = typed(g.open_law);
  if (load_whole_law(root.law_14, shell::fs_name(name)) == 0) {
    shell::show_file_message(root, shell::FileMessage::NotFound, name);
    return shell::kResDone;
  }
  shell::show_file_message(root, shell::FileMessage::Read, name);
  g.open_law.okno.close(root.control);
  shell::win_remove_front();
  return shell::kResReopenAll;
}

// Enter in Save: the law is written; the dialog closes either way, and a
// failure says why.
std::int16_t do_save(SPASE_DAT& root) {
  const std::string name = typed(g.save_law);
  FileStatus status;
  if (save_law(root.law_14, shell::fs_name(name), &status) == 1)
    shell::show_file_message(root, shell::FileMessage::Written, name);
  else
    shell::show_file_failure(root, shell::FileMessage::NotWritten, name, status.error);
  return shell::kResClose;
}

std::int16_t run(Dialog& d, bool save, SPASE_DAT& root) {
  Control& c = root.control;
  const std::int16_t r =
      tui::text_field(place(d), tui::FieldColors::of(root.config), d.name, d.scroll, d.cursor, c);
  switch (r) {
    case tui::kFieldEnter:
      return save ? do_save(root) : do_open(root);
    case tui::kFieldCancel:
      return shell::kResClose;
    case tui::kFieldLeave:
      return d.okno.run(c);
    default:
      return shell::kResDone;
  }
}

std::int16_t handle(Dialog& d, bool save, std::int16_t msg, SPASE_DAT& root) {
  switch (msg) {
    case shell::kMsgOpen:
      open(d, save, root);
      return shell::kResDone;
    case shell::kMsgRun:
      return run(d, save, root);
    case shell::kMsgClose:
      return d.okno.close(root.control);
    case shell::kMsgHit:
      return d.okno.hit(root.control) ? 1 : 0;
    case shell::kMsgRedraw:
    case shell::kMsgTitle:
    case shell::kMsgModelChanged:
      redraw(d, root);
      return shell::kResDone;
    default:
      return shell::kResDone;
  }
}

}  // namespace

std::int16_t law_open_dialog(std::int16_t msg, SPASE_DAT& root) {
  return handle(g.open_law, false, msg, root);
}

std::int16_t law_save_dialog(std::int16_t msg, SPASE_DAT& root) {
  return handle(g.save_law, true, msg, root);
}

void reset_law_dialogs() { shell::renew(g); }

}  // namespace arkn::editors
