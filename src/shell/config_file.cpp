// "ark8.cfg": read at start over the whole root record, written on request.
#include "shell/config_file.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/root_file.h"
#include "platform/graphics_start.h"
#include "shell/shell_windows.h"
#include "shell/window_kinds.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"

namespace arkn::shell {

namespace {

// Appends `h` to the table unless it is there already.
void add_once(Handler h) {
  WindowTable& t = windows();
  for (int i = 0; i < t.count(); ++i)
    if (t[i].handler == h) return;
  const int n = t.count();
  if (n < kTableEntries - 1) t[n] = {h, nullptr};
}

}  // namespace

void restore_window_table(const SPASE_DAT& root) {
  windows().clear();
  const int n = std::clamp<int>(root.n_windows, 0, kMaxWindows);
  if (n == 0) {
    add_once(menu_bar);
    add_once(clock_window);
    return;
  }
  for (int i = 0; i < n; ++i)
    if (Handler h = restorable_handler(root.window_list[static_cast<std::size_t>(i)])) add_once(h);
  // Without the bar nothing could be reached; a list written by this program
  // always holds it.
  add_once(menu_bar);
}

ConfigLoad config_load(SPASE_DAT& root) {
  // The file comes from another run, perhaps another place: the program
  // directory and the command line of this run stay.
  const Config here = root.config;
  // Before the screen starts, the error stream is the one place to say it.
  FileStatus s;
  read_config_file(root, &s);
  if (!s && !s.missing())
    std::fprintf(stderr, "arkn: %s: cannot read: %s\n", kConfigFileName,
                 file_error_text(s.error).c_str());
  root.config.prog_dir = here.prog_dir;
  root.config.prog_dir_copy = here.prog_dir_copy;
  root.config.driver_dir = here.driver_dir;
  root.config.cmd_file = here.cmd_file;
  restore_window_table(root);
  const GraphicsStart g = start_graphics(root);
  return {g.ok, g.exit_code, g.message};
}

bool config_store(SPASE_DAT& root, FileStatus* status) {
  const WindowTable& t = windows();
  std::vector<std::int16_t> list;
  for (int i = 0; i < t.count(); ++i)
    if (t[i].win != nullptr) list.push_back(t[i].win->number);
  return write_config_file(root, list, status) == 1;
}

}  // namespace arkn::shell
