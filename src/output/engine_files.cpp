// The engine-diagram file dialogs of the engine sub-menu: " Открыть файл DVS "
// replaces the diagrams by a file's, " Записать файл " writes them. They keep
// the numbers 103 and 104, which the exit menu and the DXF export menu have
// too; the menus find them by kind, never by number.
#include <string>

#include "dynamics/dvs_file.h"
#include "model/cp866.h"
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

struct State {
  NameDialog open_dvs, save_dvs;
};
State g;

// Enter in Open: the count and the records of the file replace the
// diagrams, and every window shows them; a file that cannot be read keeps
// them and the dialog.
std::int16_t read_diagrams(SPASE_DAT& root) {
  const std::string name = g.open_dvs.typed();
  FileStatus status;
  if (load_dvs(fs_name(name), root.n_dvs, root.dvs, &status) == 0) {
    if (status.missing() || status.ok()) show_file_message(root, FileMessage::NotFound, name);
    else show_file_failure(root, FileMessage::Unreadable, name, status.error);
    return kResDone;
  }
  show_file_message(root, FileMessage::Read, name);
  g.open_dvs.okno.close(root.control);
  win_remove_front();
  return kResReopenAll;
}

// Enter in Save: the diagrams are written; the dialog closes either way, and
// a file that cannot be written says why.
std::int16_t write_diagrams(SPASE_DAT& root) {
  const std::string name = g.save_dvs.typed();
  FileStatus status;
  if (save_dvs(fs_name(name), root.n_dvs, root.dvs, &status) == 1)
    show_file_message(root, FileMessage::Written, name);
  else
    show_file_failure(root, FileMessage::NotWritten, name, status.error);
  return kResClose;
}

// A pass of one of the two dialogs.
std::int16_t run(NameDialog& d, bool save, SPASE_DAT& root) {
  switch (d.run(root)) {
    case NameEvent::Enter:
      return save ? write_diagrams(root) : read_diagrams(root);
    case NameEvent::Cancel:
      return kResClose;
    case NameEvent::Window:
      return d.window_result;
    default:
      return kResDone;
  }
}

// The handler of one of the two dialogs.
std::int16_t handle(NameDialog& d, bool save, std::int16_t msg, SPASE_DAT& root) {
  auto open = [&](SPASE_DAT& r) {
    d.open(save ? kWinEngineSave : kWinEngineOpen, save ? " Записать файл " : " Открыть файл DVS ",
           kDefaultDvsFile, r);
  };
  auto redraw = [&](SPASE_DAT& r) { d.redraw(r); };
  return shell::window_message(msg, root, d.okno, open, [&](SPASE_DAT& r) { return run(d, save, r); },
                        redraw);
}

}  // namespace

std::int16_t engine_open_dialog(std::int16_t msg, SPASE_DAT& root) {
  return handle(g.open_dvs, false, msg, root);
}

std::int16_t engine_save_dialog(std::int16_t msg, SPASE_DAT& root) {
  return handle(g.save_dvs, true, msg, root);
}

void reset_engine_files() { renew(g); }

}  // namespace arkn::output
