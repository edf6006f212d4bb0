// The import dialog " Файл из ARK6_6": a model of the older version read
// into the current one. A file that cannot be read or does not fit the
// format says why on the bottom row and leaves the model as it was.
#include <cerrno>
#include <filesystem>
#include <string>

#include "model/cp866.h"
#include "model/import_file.h"
#include "output/name_dialog.h"
#include "output/output_windows.h"
#include "shell/file_names.h"
#include "shell/renew.h"
#include "shell/status_line.h"
#include "shell/window_message.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"

namespace arkn::output {

using namespace arkn::shell;

namespace {

NameDialog g;

// The name the imported model is saved under: the text file's with ".dat",
// so that Save never writes the model over the text it came from.
std::string model_name(const std::string& text_name) {
  std::filesystem::path p(text_name);
  const std::string original = p.string();
  p.replace_extension(".dat");
  return p.string() == original ? original + ".dat" : p.string();
}

// Enter: the file replaces what the older format holds, every window shows
// the model; a failure keeps the dialog and says why.
std::int16_t import(SPASE_DAT& root) {
  const std::string name = g.typed();
  const ImportStatus s = import_older(root.model, fs_name(name));
  if (s.error == ImportError::kNotOpened) {
    if (s.sys_error == ENOENT) show_file_message(root, FileMessage::NotFound, name);
    else show_file_failure(root, FileMessage::Unreadable, name, s.sys_error);
    return kResDone;
  }
  if (!s.ok()) {
    show_bottom_message(root, import_error_text(s));
    return kResDone;
  }
  root.model.file_name.set(model_name(name));
  show_bottom_message(root, cp866("Считан файл из ARK6_6:") + name);
  g.okno.close(root.control);
  win_remove_front();
  return kResReopenAll;
}

// What a pass of the dialog came to.
std::int16_t run(SPASE_DAT& root) {
  switch (g.run(root)) {
    case NameEvent::Enter:
      return import(root);
    case NameEvent::Cancel:
      return kResClose;
    case NameEvent::Window:
      return g.window_result;
    default:
      return kResDone;
  }
}

}  // namespace

std::int16_t import_dialog(std::int16_t msg, SPASE_DAT& root) {
  return shell::window_message(
      msg, root, g.okno,
      [](SPASE_DAT& r) { g.open(kWinImport, " Файл из ARK6_6", r.model.file_name.trimmed(), r); },
      run, [](SPASE_DAT& r) { g.redraw(r); });
}

void reset_import_dialog() { renew(g); }

}  // namespace arkn::output
