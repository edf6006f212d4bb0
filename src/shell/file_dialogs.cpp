// The model file dialogs of the File menu: New renames the model and sets its
// author and theme, Open replaces the model by a file's, Save writes it.
#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "model/cp866.h"
#include "model/model_file.h"
#include "shell/dialog_text.h"
#include "shell/file_names.h"
#include "shell/renew.h"
#include "shell/shell_windows.h"
#include "shell/status_line.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/fields/text_field.h"
#include "tui/okno.h"

namespace arkn::shell {

namespace {

constexpr std::int16_t kCol = 3, kRow = 3, kWidth = 55;
constexpr int kFieldCol = 12;  // the 13th column of a line
constexpr std::int16_t kFileNew = 1;
constexpr std::int16_t kFileSaveAndEnd = 2;

enum class Kind { New, Open, Save };

// One text field of a dialog: its line, the label before it, the text it edits.
struct FieldLine {
  const char* label;               // UTF-8
  std::span<char> (*text)(MODEL&); // the characters of the field, its NUL left out
};

// The field's characters: the record's text without its terminating NUL.
template <std::size_t N>
std::span<char> chars(std::array<char, N>& bytes) {
  return std::span<char>(bytes.data(), N - 1);
}

constexpr FieldLine kLines[] = {
    {" Имя файла: ", [](MODEL& m) { return chars(m.file_name.bytes); }},
    {" Автор    : ", [](MODEL& m) { return chars(m.author.bytes); }},
    {" Тема     : ", [](MODEL& m) { return chars(m.theme.bytes); }},
};

struct Dialog {
  tui::Okno okno;
  std::string title;
  std::string body;
  int focus = 0;
  std::array<std::int16_t, 3> scroll{}, cursor{};
};

struct State {
  Dialog new_file, open_file, save_file;
  Kind shown = Kind::Open;  // which of New and Open window 100 shows
};
State g;

// The window of each kind of dialog.
Dialog& dialog(Kind k) {
  return k == Kind::New ? g.new_file : k == Kind::Open ? g.open_file : g.save_file;
}
// New shows the name, the author and the theme; Open and Save the name only.
int line_count(Kind k) { return k == Kind::New ? 3 : 1; }
// The title of each kind (UTF-8).
const char* title_of(Kind k) {
  return k == Kind::New ? " Новый файл " : k == Kind::Open ? " Открыть файл " : " Записать файл ";
}

// The cells of the field on `line`: from the 13th column, as wide as its text.
tui::FieldPlace place(const Dialog& d, int line, std::span<const char> text) {
  return {d.okno.page, d.okno.body_row() + line, d.okno.col + kFieldCol,
          static_cast<int>(text.size())};
}

// The lines with the values in place, as the body of the window.
void build_body(Dialog& d, Kind k, MODEL& m) {
  d.body.clear();
  for (int i = 0; i < line_count(k); ++i) {
    const std::span<char> t = kLines[i].text(m);
    append_line(d.body, cp866(kLines[i].label) + std::string(t.begin(), t.end()) + " ", kWidth);
  }
  d.okno.text = d.body;
}

// Draws every field, the focused one as focused.
void draw_fields(Dialog& d, Kind k, SPASE_DAT& root) {
  const tui::FieldColors colors = tui::FieldColors::of(root.config);
  tui::reset_field_focus();
  for (int i = 0; i < line_count(k); ++i) {
    const std::span<char> t = kLines[i].text(root.model);
    if (i != d.focus) tui::show_text_field(place(d, i, t), colors, t, d.scroll[i], root.control);
  }
  Control quiet = root.control;
  quiet.key_event = quiet.mouse_event = 0;
  const std::span<char> t = kLines[d.focus].text(root.model);
  tui::text_field(place(d, d.focus, t), colors, t, d.scroll[d.focus], d.cursor[d.focus], quiet);
}

// Draws the window and its fields again with the values of the model.
void redraw(Kind k, SPASE_DAT& root) {
  Dialog& d = dialog(k);
  if (!d.okno.is_open()) return;
  build_body(d, k, root.model);
  d.okno.draw(root.control);
  draw_fields(d, k, root);
}

// Sets up and opens the dialog with the focus on the file name.
void open(Kind k, SPASE_DAT& root) {
  Dialog& d = dialog(k);
  d.title = cp866(title_of(k));
  d.okno.setup(k == Kind::Save ? kWinSaveFile : kWinOpenFile, 1, 1, kCol, kRow, kWidth,
               static_cast<std::int16_t>(line_count(k)), tui::kFixedSize, d.title, {},
               root.config);
  d.okno.title = d.title;
  d.focus = 0;
  build_body(d, k, root.model);
  set_front_window(d.okno);
  if (d.okno.handle(tui::kOknoOpen, root.control) == tui::kDone) draw_fields(d, k, root);
}

// The name the user typed, without the blanks that pad it.
std::string typed_name(const MODEL& m) { return std::string(m.file_name.trimmed()); }

// Enter in Open: the model is replaced by the file's and every window shows
// it; Save then writes back to that file.
std::int16_t do_open(SPASE_DAT& root) {
  const std::string name = typed_name(root.model);
  if (FileStatus s; load_model(root.model, fs_name(name), &s) == 0) {
    show_file_failure(root, FileMessage::Unreadable, name, s.error);
    return kResDone;
  }
  // The model keeps the name it was opened under, not the one its file stored.
  name_after_file(root.model, fs_name(name));
  show_file_message(root, FileMessage::Read, name);
  g.open_file.okno.close(root.control);
  win_remove_front();
  return kResReopenAll;
}

// Where a save went, or why it did not.
struct SaveOutcome {
  bool written = false;
  std::string where;  // CP866: the name written under, the program directory's included
  int error = 0;      // why the first place failed (FileStatus::error), when nothing was written
};

// Writes the model under `name` or, when that cannot be created, in the
// program directory. Each place is tried on its own so that the message can
// say which one the file went to.
SaveOutcome save_to_file(SPASE_DAT& root, const std::string& name) {
  FileStatus first;
  if (save_model(root.model, fs_name(name), "", &first) == 1) return {true, name, 0};
  const std::string dir(root.config.prog_dir.trimmed());
  if (!dir.empty() && !name.starts_with('/') && save_model(root.model, fs_name(dir + name), "") == 1)
    return {true, dir + name, 0};
  return {false, name, first.error};
}

// A save that failed: the dialog stays with the cursor after the name, ready
// for it to be corrected; Esc still goes back to work.
std::int16_t keep_for_editing(SPASE_DAT& root, const std::string& name) {
  Dialog& d = g.save_file;
  d.focus = 0;
  const int width = static_cast<int>(chars(root.model.file_name.bytes).size());
  d.scroll[0] = 0;
  d.cursor[0] = static_cast<std::int16_t>(std::min(static_cast<int>(name.size()), width - 1));
  tui::reset_field_focus();
  draw_fields(d, Kind::Save, root);
  return kResDone;
}

// Enter in Save: the model is written and the dialog closes (with file_mode 2
// the program ends); a failure says why and leaves the dialog open.
std::int16_t do_save(SPASE_DAT& root) {
  const std::string name = typed_name(root.model);
  const SaveOutcome out = save_to_file(root, name);
  if (!out.written) {
    show_file_failure(root, FileMessage::NotWritten, name, out.error);
    return keep_for_editing(root, name);
  }
  show_file_message(root, FileMessage::Written, out.where);
  return root.model.file_mode == kFileSaveAndEnd ? kResLeave : kResClose;
}

// Esc or the close box; in save-and-leave it cancels the leaving.
std::int16_t cancel(Kind k, SPASE_DAT& root) {
  if (k == Kind::Save) root.model.file_mode = 0;
  return kResClose;
}

// Up and Down move between the fields the dialog shows, wrapping.
bool move_focus(Kind k, SPASE_DAT& root) {
  const Control& c = root.control;
  const bool up = tui::ext_key(c, tui::kScanUp), down = tui::ext_key(c, tui::kScanDown);
  if (!up && !down) return false;
  Dialog& d = dialog(k);
  const int n = line_count(k);
  d.focus = (d.focus + (up ? n - 1 : 1)) % n;
  draw_fields(d, k, root);
  return true;
}

// The focused field first; what it leaves goes to the window itself.
std::int16_t run(Kind k, SPASE_DAT& root) {
  Control& c = root.control;
  if (move_focus(k, root)) return kResDone;
  Dialog& d = dialog(k);
  const std::span<char> t = kLines[d.focus].text(root.model);
  const std::int16_t r = tui::text_field(place(d, d.focus, t), tui::FieldColors::of(root.config),
                                         t, d.scroll[d.focus], d.cursor[d.focus], c);
  switch (r) {
    case tui::kFieldEnter:
      if (k == Kind::Open) return do_open(root);
      if (k == Kind::Save) return do_save(root);
      return kResClose;
    case tui::kFieldCancel:
      return cancel(k, root);
    case tui::kFieldLeave: {
      const std::int16_t w = d.okno.run(c);
      return w == tui::kCloseMe ? cancel(k, root) : w;
    }
    default:
      return kResDone;
  }
}

// The handler of a file dialog of kind `k`.
std::int16_t handle(Kind k, std::int16_t msg, SPASE_DAT& root) {
  Dialog& d = dialog(k);
  switch (msg) {
    case kMsgOpen:
      open(k, root);
      return kResDone;
    case kMsgRun:
      return run(k, root);
    case kMsgClose:
      return d.okno.close(root.control);
    case kMsgHit:
      return d.okno.hit(root.control) ? 1 : 0;
    case kMsgRedraw:
    case kMsgTitle:
    case kMsgModelChanged:
      redraw(k, root);
      return kResDone;
    default:
      return kResDone;
  }
}

}  // namespace

// Window 100: New when the File menu set file_mode 1, else Open.
std::int16_t open_file_dialog(std::int16_t msg, SPASE_DAT& root) {
  // The form is chosen when the window opens, never while one is on the screen.
  if (msg == kMsgOpen && !dialog(g.shown).okno.is_open())
    g.shown = root.model.file_mode == kFileNew ? Kind::New : Kind::Open;
  return handle(g.shown, msg, root);
}

std::int16_t save_file_dialog(std::int16_t msg, SPASE_DAT& root) {
  return handle(Kind::Save, msg, root);
}

void reset_file_dialogs() { renew(g); }

}  // namespace arkn::shell
