#pragma once
// The interactive program in the test process: started as `arkn` starts it,
// driven pass by pass from scripts of input events through the headless back
// end, and read back through the text grid.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/spase_dat.h"
#include "platform/headless.h"
#include "shell/main_loop.h"

namespace arkn::shell {

// The time the clock sees in the tests: 25 June 2026, 10:20:30.
std::tm test_time();
// Sets the second of the clock's time (the other fields stay those above).
void set_test_second(int second);

class ShellTest : public ::testing::Test {
 protected:
  // Every test works in a directory of its own, made the current one.
  void SetUp() override;
  void TearDown() override;

  // Starts the program with `args` (the words after the program's name) up to
  // the main loop's first pass: the windows of the table are open.
  void start(std::vector<std::string> args = {});
  // Plays `script` (one event per poll) and runs passes until it has been
  // played. False when the program left meanwhile.
  bool play(std::string_view script);
  // Ends the run as the program ends: every window closed, the shut-down done.
  void finish();
  // One pass of the loop with no input; false when the program left.
  bool idle_pass();
  // True while the program runs.
  bool running() const { return running_; }

  SPASE_DAT& root() { return *root_; }
  // Window numbers of the table, front first.
  static std::vector<int> stack();
  // A row of the drawing page as UTF-8, and `n` cells of it from `col`.
  std::string row(int r) const;
  std::string cells(int r, int col, int n) const;
  // The last text row.
  std::string bottom_row() const;
  // True when some row of the screen holds `text` (UTF-8).
  bool on_screen(std::string_view text) const;

  // A path in the test's directory.
  std::filesystem::path at(const std::string& name) const { return dir_ / name; }

 private:
  std::filesystem::path dir_, old_dir_;
  std::unique_ptr<SPASE_DAT> root_;
  std::unique_ptr<MainLoop> loop_;
  std::unique_ptr<HeadlessBackend> backend_;
  bool running_ = false;
};

// Runs `arkn-batch ARGS` in the current directory, its output in out.txt and
// err.txt there; returns its exit status.
int batch(const std::string& args);
// The whole content of a file ("" when it cannot be read).
std::string read_text(const std::filesystem::path& p);

// The keys that empty a text field of up to `chars` characters: Home, then
// Del for each of them.
std::string clear_text_field(int chars = 41);

// Pixel (x, y) at the centre of cell (row, col) of a 640 x 480 screen.
inline int cell_px(int col) { return col * 8 + 4; }
inline int cell_py(int row) { return row * 16 + 8; }

}  // namespace arkn::shell
