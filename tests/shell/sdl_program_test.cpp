// build/arkn for real, in its SDL window on an Xvfb server of its own: a
// pull-down opened with xdotool shows the same pixels as the headless
// program's picture, and the program leaves through its exit menu; a stop
// signal ends it at once.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "../support/run_program.h"
#include "../support/xvfb_server.h"
#include "platform/png_file.h"

namespace arkn::shell {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

using testing::read_xwd;
using testing::run_quietly;
using testing::XPicture;
using testing::XvfbServer;

// The output of a command run on the test's display.
std::string output_of(const std::string& cmd) {
  std::string out;
  if (FILE* p = popen(cmd.c_str(), "r")) {
    char buf[256];
    while (std::fgets(buf, sizeof buf, p)) out += buf;
    pclose(p);
  }
  return out;
}

// Pixels of the top of the screen (the bar and a pull-down, left of the clock)
// where the window and the headless picture differ; -1 when the window
// cannot be read.
int differing_pixels(const fs::path& xwd, const RgbImage& want) {
  XPicture got;
  if (!read_xwd(xwd, got)) return -1;
  const int s = std::max(1, std::min(got.width / 640, got.height / 480));
  const int ox = (got.width - 640 * s) / 2, oy = (got.height - 480 * s) / 2;
  int bad = 0;
  for (int y = 0; y < 128; ++y)
    for (int x = 0; x < 480; ++x) {
      const std::size_t w = (static_cast<std::size_t>(y) * 640 + static_cast<std::size_t>(x)) * 3;
      const std::uint32_t expected = std::uint32_t{want.rgb[w]} << 16 |
                                     std::uint32_t{want.rgb[w + 1]} << 8 | want.rgb[w + 2];
      const std::size_t g = static_cast<std::size_t>(oy + y * s) * got.width + (ox + x * s);
      bad += got.rgb[g] != expected;
    }
  return bad;
}

class ArknOnXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!run_quietly("command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xwd"))
      GTEST_SKIP() << "Xvfb, xdotool or xwd is not installed: the real window cannot be tested";
    std::string why;
    if (!server_.start(why)) GTEST_SKIP() << "no X server could be started: " << why;
    dir_ = testing::test_output_dir("shell");
    display_ = "DISPLAY=" + server_.display() + " ";
  }
  void TearDown() override {
    if (pid_ > 0) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
  }

  // Starts build/arkn in the test's directory; false when its window does not
  // show within ten seconds.
  bool start_program() {
    pid_ = fork();
    if (pid_ == 0) {
      setenv("DISPLAY", server_.display().c_str(), 1);
      // In sanitizer builds: Mesa's software GL driver, which the window
      // system loads, leaves blocks behind and is unloaded before the leak
      // check could name it. The program's own leaks are checked by the
      // headless tests in this process.
      const char* asan = std::getenv("ASAN_OPTIONS");
      setenv("ASAN_OPTIONS", (std::string(asan ? asan : "") + ":detect_leaks=0").c_str(), 1);
      if (chdir(dir_.c_str()) != 0) _exit(127);
      execl(ARKN_BINARY_DIR "/arkn", "arkn", static_cast<char*>(nullptr));
      _exit(127);
    }
    window_ = output_of(display_ + "timeout 10 xdotool search --sync --name '^ARKN$' | head -1");
    while (!window_.empty() && window_.back() == '\n') window_.pop_back();
    return !window_.empty() && xdo("windowfocus --sync " + window_);
  }
  bool xdo(const std::string& args) { return run_quietly(display_ + "xdotool " + args); }
  // The program's exit status within `limit`, or -1.
  int exit_status(std::chrono::milliseconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(20ms);
    }
    return -1;
  }

  XvfbServer server_;
  fs::path dir_;
  std::string display_, window_;
  pid_t pid_ = -1;
};

TEST_F(ArknOnXvfb, APullDownShowsAsInThePictureAndTheExitMenuEndsTheProgram) {
  // The picture the headless program makes of the same keys.
  std::ofstream(dir_ / "keys.txt") << "key Alt+A\n";
  ASSERT_TRUE(run_quietly("cd '" + dir_.string() + "' && '" ARKN_BINARY_DIR
                  "/arkn-batch' ui --keys keys.txt --shot want.png"));
  RgbImage want;
  std::string error;
  ASSERT_TRUE(read_png((dir_ / "want.png").string(), want, error)) << error;

  ASSERT_TRUE(start_program()) << "no window appeared";
  ASSERT_TRUE(xdo("key alt+a"));
  // The window shows the pull-down within a few frames.
  const fs::path shot = dir_ / "window.xwd";
  int bad = -1;
  for (int i = 0; i < 50 && bad != 0; ++i) {
    std::this_thread::sleep_for(100ms);
    if (run_quietly(display_ + "xwd -silent -id " + window_ + " -out '" + shot.string() + "'"))
      bad = differing_pixels(shot, want);
  }
  EXPECT_EQ(bad, 0) << "pixels of the bar and the File pull-down differ; the window is in "
                    << shot;

  // Escape, then File, " 6. Выход", " Выйти  без записи ".
  ASSERT_TRUE(xdo("key Escape alt+a alt+6 Up Return"));
  EXPECT_EQ(exit_status(10s), 0) << "the exit menu did not end the program";
}

TEST_F(ArknOnXvfb, AStopSignalEndsTheProgramAtOnce) {
  ASSERT_TRUE(start_program()) << "no window appeared";
  kill(pid_, SIGTERM);
  EXPECT_EQ(exit_status(5s), 0);
}

}  // namespace
}  // namespace arkn::shell
