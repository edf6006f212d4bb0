// The program's start and end: the command line, the usage and refusal
// screens, the configuration file, the shut-down.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "app/root_file.h"
#include "app/temp_files.h"
#include "model/cp866.h"
#include "model/model_file.h"
#include "platform/cells.h"
#include "platform/png_file.h"
#include "shell/entry.h"
#include "shell_fixture.h"

namespace arkn::shell {
namespace {

// Checks the program from its command line to its shut-down, in three ways. run_whole() passes
// arguments through run_program() on an empty script and keeps the last screen for shown(), which
// suits screens that appear and end by themselves. Most tests use the fixture's start(), play()
// and finish() and look at the live root, screen and files. The last two run the built executables
// as separate processes and judge them by exit code and output files. Files prepared for a run,
// such as ark8.cfg, must exist before start(), which reads them.
class Entry : public ShellTest {
 protected:
  // Runs the whole program on an empty script and keeps the screen as it was
  // when the program ended; returns the exit code.
  int run_whole(std::vector<std::string> args) {
    // The backend is local to this function, so it is registered for the length of the run and
    // taken out again before it goes out of scope.
    HeadlessBackend backend(Script{}, HeadlessOptions{"", false});
    set_backend(&backend);
    LoopHooks hooks;
    // The empty script is over at once; this hook is how the program learns that no more input
    // will come.
    hooks.script_over = [&backend] { return backend.finished(); };
    // The screen has to be copied here, while the program still shows it; shown_ stays empty if no
    // run gets this far, which is why the tests assert on it before they index it.
    hooks.before_leave = [this] {
      shown_.clear();
      for (int r = 0; r < kGridRows; ++r) shown_.push_back(cp866_to_utf8(screen_row(0, r)));
      // The two attributes are sampled where a text starts: row 20, column 15 is the refusal, row
      // 10, column 21 the last usage line.
      attr_20_15_ = screen_attr(0, 20, 15);
      attr_10_21_ = screen_attr(0, 10, 21);
    };
    // The program expects its own name as the first argument, as in argv.
    args.insert(args.begin(), "arkn");
    const int code = run_program(args, hooks);
    set_backend(nullptr);
    return code;
  }
  // The cells of the screen kept at the end from (r, col) on, as many as
  // `text` has characters: they should show `text`.
  std::string shown(int r, int col, std::string_view text) const {
    // Cut in CP866, where a byte is one cell; in UTF-8 a Cyrillic letter takes two bytes and
    // columns would not match offsets.
    const std::string s = cp866(shown_[static_cast<std::size_t>(r)]);
    return cp866_to_utf8(s.substr(static_cast<std::size_t>(col), cp866(text).size()));
  }
  void write_model(const std::string& name, const char* author) {
    MODEL m;
    m.author.set(cp866(author));
    // ASSERT_EQ leaves just this helper, not the test that called it.
    ASSERT_EQ(save_model(m, at(name).string(), ""), 1);
  }

  std::vector<std::string> shown_;
  std::uint8_t attr_20_15_ = 0, attr_10_21_ = 0;
};

// The lines of the usage screen: row, column, text.
struct Line {
  int row, col;
  const char* text;
};
const Line kUsage[] = {
    {4, 25, "Программа \" A R K  N  -  8.8  \""},
    {7, 4, "Пакет предназначен для проведения  кинематического и динамического расчета."},
    {8, 1, "Запуск программы осуществляется командой:"},
    {10, 21, "[path]arkn8_8[.exe] [имя файла данных]."},
};

TEST_F(Entry, SlashQuestionMarkShowsTheUsageScreen) {
  // The second case shows that the first two characters decide and what follows them is ignored.
  for (const char* arg : {"/?", "/?more"}) {
    EXPECT_EQ(run_whole({arg}), 0) << arg;
    ASSERT_FALSE(shown_.empty()) << arg;
    for (const Line& l : kUsage) EXPECT_EQ(shown(l.row, l.col, l.text), l.text) << arg;
    EXPECT_EQ(attr_10_21_, 0x74);
  }
}

TEST_F(Entry, MoreThanOneArgumentIsRefused) {
  const char* refusal = "Извините!!! Вы задали слишком много параметров.";
  EXPECT_EQ(run_whole({"a.dat", "b.dat"}), 0);
  ASSERT_FALSE(shown_.empty());
  EXPECT_EQ(shown(20, 15, refusal), refusal);
  EXPECT_EQ(attr_20_15_, 0x74);
}

TEST_F(Entry, TheModelNamedOnTheCommandLineIsRead) {
  write_model("m.dat", "Иванов");
  start({"m.dat"});
  EXPECT_EQ(root().model.author.str(), cp866("Иванов"));
  // The bottom row is taken from control.rows because the number of rows depends on the screen
  // mode.
  const int last = root().control.rows - 1;
  EXPECT_EQ(cells(last, 2, 15), "Считан файл:   ");
  EXPECT_EQ(cells(last, 19, 5), "m.dat");
  EXPECT_EQ(screen_row(1, last).substr(2, 15), cp866("Считан файл:   ")) << "page 1 too";
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
}

TEST_F(Entry, AMissingModelFileIsReportedAndTheDefaultModelStays) {
  // An argument that starts with "/" and another character is a file name.
  start({"/no/such.dat"});
  const int last = root().control.rows - 1;
  EXPECT_EQ(cells(last, 2, 22), "Не найден файл:       ");
  EXPECT_EQ(cells(last, 24, 12), "/no/such.dat");
  // The author is compared with that of a fresh MODEL to tell that nothing was read into it.
  EXPECT_EQ(root().model.author, MODEL{}.author);
  EXPECT_EQ(std::string(root().config.cmd_file.raw()), "/no/such.dat");
}

TEST_F(Entry, AModelFileThatCannotBeReadSaysWhyAndTheDefaultModelStays) {
  std::filesystem::create_directory(at("dir.dat"));
  // Opening a FIFO for reading normally blocks until a writer comes, so a start that waited on
  // either one would hang the test here.
  ASSERT_EQ(::mkfifo(at("fifo.dat").c_str(), 0600), 0);
  // Neither waited on: the FIFO has no writer, the configuration neither.
  ASSERT_EQ(::mkfifo(at("ark8.cfg").c_str(), 0600), 0);
  const struct {
    const char* name;
    const char* shown;
  } kCases[] = {
      {"dir.dat", "dir.dat (это каталог)"},
      {"fifo.dat", "fifo.dat (не обычный файл)"},
      {"/proc/self/mem", "/proc/self/mem (ошибка ввода-вывода)"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    start({c.name});
    const int last = root().control.rows - 1;
    EXPECT_EQ(cells(last, 2, 22), "Не прочитан файл:     ");
    // The width is counted in CP866 bytes, which equals the number of cells.
    EXPECT_EQ(cells(last, 24, static_cast<int>(cp866(c.shown).size())), c.shown);
    EXPECT_EQ(root().model.author, MODEL{}.author);
    EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
    // Each case is a whole run, so it is closed before the next start().
    finish();
  }
}

TEST_F(Entry, BackslashesAreStoredAndShownTwice) {
  start({"a\\b.dat"});
  // The literals are escaped too: the argument a\b.dat has 7 characters and is kept as a\\b.dat
  // with 8.
  EXPECT_EQ(std::string(root().config.cmd_file.raw()), "a\\\\b.dat");
  EXPECT_EQ(cells(root().control.rows - 1, 24, 8), "a\\\\b.dat");
}

TEST_F(Entry, WithoutArgumentTheCommandFileIsBlankAndTheProgramDirectoryKnown) {
  start();
  EXPECT_EQ(std::string(root().config.cmd_file.raw()), std::string(41, ' '));
  const std::string dir(root().config.prog_dir.trimmed());
  ASSERT_FALSE(dir.empty());
  // The closing slash lets a file name be appended to the directory directly.
  EXPECT_EQ(dir.back(), '/');
  EXPECT_LE(dir.size(), 40u);
  EXPECT_EQ(program_dir("/a/b/arkn").back(), '/');
}

TEST_F(Entry, TheConfigurationReopensItsWindowsAndReplacesTheModel) {
  write_model("m.dat", "Иванов");
  SPASE_DAT stored;
  stored.model.author.set(cp866("Сидоров"));
  // Of these five numbers 5, 100 and 1 are dropped at the start, while 23 and 0 come back in the
  // stored order, front first.
  const std::int16_t list[] = {5, 100, 23, 1, 0};
  ASSERT_EQ(write_config_file(stored, list), 1);
  start({"m.dat"});
  EXPECT_EQ(stack(), (std::vector<int>{23, 0})) << "pull-downs and dialogs are not re-opened";
  EXPECT_EQ(root().model.author.str(), cp866("Сидоров")) << "the file covers the model";
  EXPECT_EQ(std::string(root().config.cmd_file.raw()), "m.dat") << "this run's command line";
}

TEST_F(Entry, AConfigurationThatCannotBeStoredSaysWhy) {
  start();
  // The fault is set after start() and lifted right after the save, so it covers this one write.
  inject_write_fault(ENOSPC);
  play("key Alt+R\nkey Alt+P");
  inject_write_fault(0);
  const int last = root().control.rows - 1;
  EXPECT_EQ(cells(last, 2, 22), "Не записан файл:      ");
  EXPECT_EQ(cells(last, 24, 29), "ark8.cfg (нет места на диске)");
  EXPECT_FALSE(std::filesystem::exists(at("ark8.cfg")));
}

TEST_F(Entry, StoringTheConfigurationWritesTheWindowListAndTheModel) {
  start();
  root().model.theme.set(cp866("Кривошип"));
  play("key Alt+C\nkey Alt+1\nkey Esc\nkey Alt+R\nkey Alt+P");
  ASSERT_EQ(std::filesystem::file_size(at("ark8.cfg")), kConfigFileSize);
  const int last = root().control.rows - 1;
  EXPECT_EQ(cells(last, 2, 16), "Записан файл:   ");
  EXPECT_EQ(cells(last, 19, 8), "ark8.cfg");
  SPASE_DAT back;
  ASSERT_EQ(read_config_file(back), 1);
  EXPECT_EQ(back.n_windows, 3);
  // The list is front first. The help window 31 is still in it after Esc, now behind the bar, so
  // the restart below has something to leave out.
  EXPECT_EQ(back.window_list[0], 0);
  EXPECT_EQ(back.window_list[1], 31);
  EXPECT_EQ(back.window_list[2], 23);
  EXPECT_EQ(back.model.theme.str(), cp866("Кривошип"));
  finish();
  start();
  EXPECT_EQ(stack(), (std::vector<int>{0, 23})) << "help windows are not re-opened";
  EXPECT_EQ(root().model.theme.str(), cp866("Кривошип"));
}

TEST_F(Entry, TheEgaModeGivesTwentyFiveRowsOfFourteenPixels) {
  SPASE_DAT stored;
  stored.config.vga = 0;
  // The list is left empty so that the start has to fall back on its default windows.
  ASSERT_EQ(write_config_file(stored, {}), 1);
  start();
  EXPECT_EQ(root().control.rows, 25);
  // 25 rows of 14 pixels make the 350 lines of the EGA screen.
  EXPECT_EQ(root().control.cell_h, 14.0);
  EXPECT_EQ(stack(), (std::vector<int>{0, 23})) << "an empty list: the bar and the clock";
  EXPECT_NE(row(0).find(" Файл "), std::string::npos);
}

TEST_F(Entry, ShutDownRemovesOnlyTheProgramsOwnTemporaryFilesAndRestoresTheCursor) {
  // The cursor is placed before start() so that the program finds a state it must give back at its
  // end.
  set_text_cursor_pos(0, 5, 7);
  set_text_cursor_shape(0x0D0E);
  std::ofstream(at("$.pan")) << "panel";
  std::ofstream(at("$.mine")) << "the user's";
  start();
  EXPECT_EQ(get_text_cursor(0).shape, 0x2000) << "hidden while the program runs";
  // Removal goes by the noted names, not by the "$." prefix: both files have it, but just this one
  // is noted.
  note_temp_file("$.pan");
  // play() returns false once the script has made the program leave.
  EXPECT_FALSE(play("key Alt+A\nkey Alt+6\nkey Alt+D"));
  finish();
  EXPECT_FALSE(std::filesystem::exists(at("$.pan")));
  EXPECT_TRUE(std::filesystem::exists(at("$.mine")));
  const TextCursor tc = get_text_cursor(0);
  EXPECT_EQ(tc.row, 5);
  EXPECT_EQ(tc.col, 7);
  EXPECT_EQ(tc.shape, 0x0D0E);
}

TEST_F(Entry, TheBatchToolRunsTheProgramOnAScriptAndSavesPictures) {
  std::ofstream(at("keys.txt")) << "key Alt+A\nshot file.png\nkey Esc\n";
  // The tool's error output is printed if it fails. file.png is taken in the middle of the script
  // by its shot line, end.png after its last key.
  EXPECT_EQ(batch("ui --keys keys.txt --shot end.png"), 0) << read_text(at("err.txt"));
  for (const char* name : {"file.png", "end.png"}) {
    RgbImage img;
    std::string error;
    ASSERT_TRUE(read_png(at(name).string(), img, error)) << name << ": " << error;
    EXPECT_EQ(img.width, 640);
    EXPECT_EQ(img.height, 480);
  }
  // A script that ends while a window is moved by the keyboard still ends.
  std::ofstream(at("move.txt")) << "key Alt+C\nkey Alt+1\nkey Ctrl+F5\nkey Right\n";
  // Ctrl+F5 starts the move and no key finishes it, so the end of the script must also end the
  // wait for keys inside the move.
  EXPECT_EQ(batch("ui --keys move.txt"), 0);
  // The usage screen ends by itself; a bad script line is refused.
  std::ofstream(at("none.txt")) << "";
  EXPECT_EQ(batch("ui /? --keys none.txt --shot usage.png"), 0);
  EXPECT_TRUE(std::filesystem::exists(at("usage.png")));
  std::ofstream(at("bad.txt")) << "press the red button\n";
  EXPECT_EQ(batch("ui --keys bad.txt"), 2);
  // The message gives the script's name and the number of the refused line.
  EXPECT_NE(read_text(at("err.txt")).find("bad.txt:1"), std::string::npos);
}

TEST_F(Entry, WithoutADisplayTheProgramSaysSoInOneLineAndNamesTheBatchTool) {
  // Both variables are unset so that neither X11 nor Wayland is found, even when the test runs on
  // a desktop. The directory is quoted in case it holds spaces.
  const std::string cmd = "env -u DISPLAY -u WAYLAND_DISPLAY '" ARKN_BINARY_DIR
                          "/arkn' m.dat >out.txt 2>err.txt";
  const int status = std::system(cmd.c_str());
  // system() returns a wait status, not an exit code; a death by signal becomes -1 and cannot pass
  // for the expected 1.
  EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 1);
  const std::string err = read_text(at("err.txt"));
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  EXPECT_NE(err.find("no display found"), std::string::npos) << err;
  // m.dat is never created here: its name is just repeated in the suggested command.
  EXPECT_NE(err.find("arkn-batch ui m.dat --keys"), std::string::npos) << err;
}

}  // namespace
}  // namespace arkn::shell
