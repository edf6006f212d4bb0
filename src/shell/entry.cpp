// Program entry: root record, command line, configuration and screen, wait
// screen, main loop, shut-down.
#include "shell/entry.h"

#include <unistd.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <new>

#include "app/temp_files.h"
#include "graph_windows/graph_windows.h"
#include "model/cp866.h"
#include "model/model_file.h"
#include "output/output_windows.h"
#include "platform/backend.h"
#include "platform/cells.h"
#include "platform/graphics.h"
#include "platform/graphics_start.h"
#include "plan_windows/plan_windows.h"
#include "platform/input.h"
#include "editors/editor_windows.h"
#include "shell/config_file.h"
#include "shell/file_names.h"
#include "shell/shell_windows.h"
#include "shell/status_line.h"
#include "shell/stop_signals.h"
#include "shell/window_table.h"

namespace arkn::shell {

namespace {

constexpr int kHiddenCursor = 0x2000;
constexpr std::size_t kMaxDirLength = 40;
constexpr std::size_t kMaxCmdFile = 40;
constexpr int kRefusalSeconds = 10;
constexpr int kFrameMs = 16;  // the poll's wait when nothing happens

// A copy of `s` with every backslash written twice.
std::string double_backslashes(std::string_view s) {
  std::string out;
  for (char ch : s) {
    out += ch;
    if (ch == '\\') out += '\\';
  }
  return out;
}

// cmd_file holds the name (at most 40 characters) and a NUL.
void store_cmd_file(Config& cfg, std::string_view name) {
  cfg.cmd_file.bytes.fill(0);
  const std::size_t n = std::min(name.size(), kMaxCmdFile);
  std::copy_n(name.begin(), n, cfg.cmd_file.bytes.begin());
}

// Stores `dir` in prog_dir and its two copies.
void store_prog_dir(Config& cfg, const std::string& dir) {
  const std::string d = cp866(dir);
  cfg.prog_dir.bytes.fill(' ');
  std::copy_n(d.begin(), std::min(d.size(), cfg.prog_dir.bytes.size() - 1), cfg.prog_dir.bytes.begin());
  cfg.prog_dir.bytes[std::min(d.size(), cfg.prog_dir.bytes.size() - 1)] = 0;
  cfg.prog_dir_copy.set(d);
  cfg.driver_dir.set(d);
}

}  // namespace

std::string program_dir(const std::string& program) {
  std::string path;
  char buf[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n > 0) path.assign(buf, static_cast<std::size_t>(n));
  else path = program;
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return "./";
  std::string dir = path.substr(0, slash + 1);
  // The directory must survive the code page of the records unchanged.
  bool exact = true;
  const std::string as_record = cp866_from_utf8(dir, &exact);
  if (!exact || as_record.size() > kMaxDirLength) return "./";
  return dir;
}

Start command_line(const std::vector<std::string>& args, const std::string& program,
                   SPASE_DAT& root, StartMessage& message) {
  Config& cfg = root.config;
  const TextCursor tc = get_text_cursor(0);
  cfg.cursor_pos = static_cast<std::int16_t>((tc.row << 8) | (tc.col & 0xFF));
  cfg.cursor_shape = static_cast<std::int16_t>(tc.shape);
  set_text_cursor_shape(kHiddenCursor);
  if (args.empty()) {
    cfg.cmd_file.set("");  // 41 blanks
  } else if (args.size() >= 2) {
    return Start::TooMany;
  } else if (args[0].starts_with("/?")) {
    return Start::Usage;
  } else {
    // cmd_file keeps 40 characters; the message shows the whole name.
    const std::string name = double_backslashes(cp866(args[0]));
    store_cmd_file(cfg, name);
    FileStatus read;
    message = {true, load_model(root.model, args[0], &read) == 1, name, read.error, {}};
    if (message.found && !name_after_file(root.model, args[0]))
      message.stored = std::string(root.model.file_name.trimmed());
  }
  store_prog_dir(cfg, program_dir(program));
  return Start::Run;
}

void wait_seconds(int seconds, SPASE_DAT& root) {
  Control& c = root.control;
  for (int waited = 0; waited < seconds * 1000 && !stop_requested();) {
    poll(c);
    if (c.key_event || c.close_request) break;
    if (!c.mouse_event) waited += kFrameMs;
  }
}

void show_usage_screen(SPASE_DAT&) {
  constexpr int kUsageRows = 25, kUsageCols = 80;
  fill_cells(0, 0, 0, kUsageRows, kUsageCols, 0x0F, ' ');
  put_text(0, 4, 25, 0x0E, cp866("Программа \" A R K  N  -  8.8  \""));
  put_text(0, 7, 4, 0x0F,
           cp866("Пакет предназначен для проведения  кинематического и динамического расчета."));
  put_text(0, 8, 1, 0x0F, cp866("Запуск программы осуществляется командой:"));
  put_text(0, 10, 21, 0x74, cp866("[path]arkn8_8[.exe] [имя файла данных]."));
}

void show_too_many_screen(SPASE_DAT&) {
  put_text(0, 20, 15, 0x74, cp866("Извините!!! Вы задали слишком много параметров."));
}

void wait_screen(SPASE_DAT& root) {
  const int p = root.config.page, q = 1 - p;
  setactivepage(p);
  put_text(p, 12, 35, 0x0F, cp866("МИНУТОЧКУ ..."));
  setactivepage(q);
  setvisualpage(q);
  setactivepage(p);
  fill_cells(p, 0, 0, root.control.rows, root.control.cols, root.config.desktop_attr,
             root.config.desktop_char);
}

void shut_down(SPASE_DAT& root) {
  // Only what this run made itself; no command interpreter, no wildcard.
  remove_temp_files();
  setlinestyle(SOLID_LINE, 0xFFFF, NORM_WIDTH);
  setbkcolor(BLACK);
  setcolor(getmaxcolor());
  closegraph();
  const int pos = root.config.cursor_pos;
  set_text_cursor_pos(0, (pos >> 8) & 0xFF, pos & 0xFF);
  set_text_cursor_shape(root.config.cursor_shape);
}

namespace {

// "/?" and too many arguments: the screen, the pause, the end.
int refuse(Start why, SPASE_DAT& root, const LoopHooks& hooks) {
  const GraphicsStart g = start_graphics(root);
  if (!g.ok) {
    if (!g.message.empty()) std::fprintf(stderr, "arkn: %s\n", g.message.c_str());
    return g.exit_code;
  }
  if (why == Start::Usage) show_usage_screen(root);
  else show_too_many_screen(root);
  wait_seconds(kRefusalSeconds, root);
  if (hooks.before_leave) hooks.before_leave();
  shut_down(root);
  return 0;
}

// The name of a file read for the message, and when the model keeps the name
// its file stored, that one too; a long name gives up its beginning first.
std::string read_message_name(const StartMessage& m, const SPASE_DAT& root) {
  if (m.stored.empty()) return m.name;
  const std::string tail = cp866(" (имя в модели: ") + m.stored + ")";
  // Up to the insert indicator when it shares the row, so that both stay legible.
  constexpr int kNameCol = 19;
  const Control& c = root.control;
  const int end = c.ind_row == c.rows - 1 && c.ind_col > kNameCol ? c.ind_col - 1 : c.cols;
  const std::size_t room = static_cast<std::size_t>(end - kNameCol);
  if (m.name.size() + tail.size() <= room) return m.name + tail;
  const std::size_t keep = room > tail.size() + 3 ? room - tail.size() - 3 : 0;
  return "..." + m.name.substr(m.name.size() - std::min(keep, m.name.size())) + tail;
}

// The message of the command line: on the last row of page 1, as the wait
// screen shows it, and on the drawing page, where it stays to be read.
void show_start_message(const StartMessage& m, SPASE_DAT& root, bool on_drawing_page) {
  if (!m.any) return;
  const int page = on_drawing_page ? root.config.page : 1;
  if (m.found) show_file_message_on(page, root, FileMessage::Read, read_message_name(m, root));
  else show_file_failure_on(page, root, FileMessage::Unreadable, m.name, m.error);
}

// Forgets what an earlier run in the same process left behind.
void fresh_run() {
  windows().clear();
  reset_menus();
  reset_file_dialogs();
  reset_calc_windows();
  reset_calc_params();
  reset_help_windows();
  reset_clock();
  reset_kin_model_window();
  reset_units_window();
  reset_precision_window();
  output::reset_report_dialog();
  output::reset_increments_window();
  output::reset_dxf_menu();
  output::reset_engine_editor();
  output::reset_engine_files();
  output::reset_import_dialog();
  graph_windows::reset_graph_windows();
  plan_windows::reset_plan_windows();
  editors::reset_arg_editor();
  editors::reset_time_editor();
  editors::reset_law_editor();
  editors::reset_law_dialogs();
  editors::reset_mass_editor();
  editors::reset_force_editor();
  editors::reset_moment_editor();
  reset_input();
  forget_bottom_messages();
}

}  // namespace

bool begin_run(const std::vector<std::string>& argv, SPASE_DAT& root, const LoopHooks& hooks,
               int& exit_code) {
  root.n_dvs = 1;
  fresh_run();
  catch_stop_signals();
  StartMessage message;
  const std::vector<std::string> args(argv.begin() + (argv.empty() ? 0 : 1), argv.end());
  const Start start = command_line(args, argv.empty() ? "" : argv[0], root, message);
  if (start != Start::Run) {
    exit_code = refuse(start, root, hooks);
    return false;
  }
  const ConfigLoad cfg = config_load(root);
  if (!cfg.ok) {
    if (!cfg.message.empty()) std::fprintf(stderr, "arkn: %s\n", cfg.message.c_str());
    exit_code = cfg.exit_code;
    return false;
  }
  show_start_message(message, root, false);
  wait_screen(root);
  show_start_message(message, root, true);
  route_module_messages(&root);
  exit_code = 0;
  return true;
}

void end_run(SPASE_DAT& root) {
  route_module_messages(nullptr);
  shut_down(root);
}

int run_program(const std::vector<std::string>& argv, const LoopHooks& hooks) {
  std::unique_ptr<SPASE_DAT> root(new (std::nothrow) SPASE_DAT);
  if (!root) return 0;
  int code = 0;
  if (!begin_run(argv, *root, hooks, code)) return code;
  MainLoop(*root, hooks).run();
  end_run(*root);
  return 0;
}

}  // namespace arkn::shell
