// The program in the test process, driven through the headless back end.
#include "shell_fixture.h"

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "model/cp866.h"
#include "platform/cells.h"
#include "platform/graphics.h"
#include "platform/script.h"
#include "shell/clock.h"
#include "shell/entry.h"
#include "shell/stop_signals.h"
#include "shell/window_table.h"

namespace arkn::shell {

namespace {

// The one part of the test time that changes. SetUp puts it back to 30, so a test cannot inherit
// the second of another.
int g_second = 30;

std::tm fixed_time() {
  std::tm t{};
  t.tm_year = 126;  // 2026
  t.tm_mon = 5;     // June
  t.tm_mday = 25;
  t.tm_hour = 10;
  t.tm_min = 20;
  t.tm_sec = g_second;
  return t;
}

}  // namespace

int batch(const std::string& args) {
  // The output names are relative, so they land in the test's directory once SetUp has made it
  // current. args goes to the shell as it is and may hold several words.
  const std::string cmd =
      "timeout 60 '" ARKN_BINARY_DIR "/arkn-batch' " + args + " >out.txt 2>err.txt";
  const int status = std::system(cmd.c_str());
  // A program ended by a signal has no exit status and gives -1.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string read_text(const std::filesystem::path& p) {
  std::ifstream f(p);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

std::tm test_time() { return fixed_time(); }
void set_test_second(int second) { g_second = second; }

void ShellTest::SetUp() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  dir_ = std::filesystem::path(ARKN_BINARY_DIR) / "test-output" / "shell" /
         (std::string(info->test_suite_name()) + "." + info->name());
  // Files left by an earlier run would upset tests that check which files exist.
  std::filesystem::remove_all(dir_);
  std::filesystem::create_directories(dir_);
  old_dir_ = std::filesystem::current_path();
  std::filesystem::current_path(dir_);
  set_test_second(30);
  set_time_source(fixed_time);
  clear_stop_request();  // a signal an earlier test raised
}

void ShellTest::TearDown() {
  // The run ends while its back end and time source are still set and the test's directory is
  // current; these are taken back afterwards.
  finish();
  set_backend(nullptr);
  set_time_source(nullptr);
  std::filesystem::current_path(old_dir_);
}

void ShellTest::start(std::vector<std::string> args) {
  backend_ = std::make_unique<HeadlessBackend>(Script{}, HeadlessOptions{dir_.string(), false});
  set_backend(backend_.get());
  root_ = std::make_unique<SPASE_DAT>();
  // The program's name goes first, as in argv.
  args.insert(args.begin(), ARKN_BINARY_DIR "/arkn");
  int code = 0;
  // A failure returns from start() alone: running_ stays false, so a later play() or idle_pass()
  // does nothing and returns false.
  ASSERT_TRUE(begin_run(args, *root_, {}, code)) << "the program ended at start with " << code;
  loop_ = std::make_unique<MainLoop>(*root_);
  loop_->start();
  running_ = true;
}

bool ShellTest::play(std::string_view script) {
  if (!running_) return false;
  Script s = parse_script(script);
  // The message is built on failure only, so front() is not called on an empty list.
  EXPECT_TRUE(s.errors.empty()) << "script line " << s.errors.front().line << ": "
                                << s.errors.front().message;
  // The keys of the last script are released, as its back end would have
  // done on the next poll.
  KeyboardState& kb = input_state().keyboard;
  kb.lshift = kb.rshift = kb.ctrl = kb.alt = false;
  // The assignment destroys the previous back end, so the new one has to be set right after it.
  // Windows and their order carry over from script to script.
  backend_ = std::make_unique<HeadlessBackend>(std::move(s), HeadlessOptions{dir_.string(), false});
  set_backend(backend_.get());
  // Every event gets its pass (the pass that polls it handles it); a `wait`
  // lets passes go by without input.
  while (running_ && !backend_->finished()) running_ = loop_->pass();
  return running_;
}

void ShellTest::finish() {
  loop_.reset();
  running_ = false;
  // TearDown calls finish() too; after a test's own call, or without a start(), root_ is null and
  // nothing is ended twice.
  if (root_) end_run(*root_);
  root_.reset();
}

bool ShellTest::idle_pass() {
  if (running_) running_ = loop_->pass();
  return running_;
}

std::vector<int> ShellTest::stack() {
  std::vector<int> numbers;
  const WindowTable& t = windows();
  // An entry without a window shows as -1, so positions still match the table.
  for (int i = 0; i < t.count(); ++i) numbers.push_back(t[i].win ? t[i].win->number : -1);
  return numbers;
}

std::string ShellTest::row(int r) const { return cp866_to_utf8(screen_row(root_->config.page, r)); }

std::string ShellTest::cells(int r, int col, int n) const {
  // Cut before the conversion, while a cell is one byte; in UTF-8, col and n would count bytes and
  // could split a letter.
  return cp866_to_utf8(screen_row(root_->config.page, r).substr(static_cast<std::size_t>(col),
                                                               static_cast<std::size_t>(n)));
}

std::string ShellTest::bottom_row() const { return row(root_->control.rows - 1); }

bool ShellTest::on_screen(std::string_view text) const {
  // Rows are searched one by one, so text that runs over a row's end is not found.
  for (int r = 0; r < root_->control.rows; ++r)
    if (row(r).find(text) != std::string::npos) return true;
  return false;
}

std::string clear_text_field(int chars) {
  std::string s = "key Home\n";
  for (int i = 0; i < chars; ++i) s += "key Del\n";
  return s;
}

}  // namespace arkn::shell
