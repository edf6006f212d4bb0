// build/arkn for real, in its SDL window on an Xvfb server of its own: a
// pull-down opened with xdotool shows the same pixels as the headless
// program's picture, and the program leaves through its exit menu; a stop
// signal ends it at once.
#include <gtest/gtest.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/png_file.h"

namespace arkn::shell {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// An Xvfb server on a display it chooses itself, so that tests side by side
// never meet.
class XServer {
 public:
  ~XServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
  }
  bool start(std::string& why) {
    int fds[2];
    if (pipe(fds) != 0) return why = "no pipe", false;
    pid_ = fork();
    if (pid_ < 0) return why = "cannot fork", false;
    if (pid_ == 0) {
      close(fds[0]);
      const std::string fd = std::to_string(fds[1]);
      execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", static_cast<char*>(nullptr));
      _exit(127);
    }
    close(fds[1]);
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    char c = 0;
    while (::poll(&p, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    if (number.empty()) return why = "Xvfb did not start", false;
    display_ = ":" + number;
    return true;
  }
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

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

bool run(const std::string& cmd) { return std::system((cmd + " >/dev/null 2>&1").c_str()) == 0; }

// A true-colour picture of an X window as xwd dumps it.
struct XPicture {
  int width = 0, height = 0;
  std::vector<std::uint32_t> rgb;  // 0xRRGGBB
};

bool read_xwd(const fs::path& path, XPicture& pic) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto card = [&b](std::size_t i) {
    const std::size_t o = 4 * i;
    return o + 4 <= b.size() ? std::uint32_t{b[o]} << 24 | std::uint32_t{b[o + 1]} << 16 |
                                   std::uint32_t{b[o + 2]} << 8 | b[o + 3]
                             : 0u;
  };
  const std::uint32_t header = card(0), line = card(12), ncolors = card(19);
  if (card(1) != 7 || card(2) != 2 || card(11) != 32) return false;
  pic.width = static_cast<int>(card(4));
  pic.height = static_cast<int>(card(5));
  const std::size_t start = header + 12u * ncolors;
  if (b.size() < start + std::size_t{line} * static_cast<std::size_t>(pic.height)) return false;
  const bool lsb = card(7) == 0;
  pic.rgb.clear();
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x) {
      const std::uint8_t* p = &b[start + std::size_t{line} * y + 4u * x];
      const std::uint32_t v = lsb ? p[0] | p[1] << 8 | p[2] << 16 : p[3] | p[2] << 8 | p[1] << 16;
      pic.rgb.push_back(v & 0xFFFFFF);
    }
  return true;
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
    if (!run("command -v Xvfb >/dev/null && command -v xdotool >/dev/null && command -v xwd"))
      GTEST_SKIP() << "Xvfb, xdotool or xwd is not installed: the real window cannot be tested";
    std::string why;
    if (!server_.start(why)) GTEST_SKIP() << "no X server could be started: " << why;
    dir_ = fs::path(ARKN_BINARY_DIR) / "test-output" / "shell" /
           ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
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
  bool xdo(const std::string& args) { return run(display_ + "xdotool " + args); }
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

  XServer server_;
  fs::path dir_;
  std::string display_, window_;
  pid_t pid_ = -1;
};

TEST_F(ArknOnXvfb, APullDownShowsAsInThePictureAndTheExitMenuEndsTheProgram) {
  // The picture the headless program makes of the same keys.
  std::ofstream(dir_ / "keys.txt") << "key Alt+A\n";
  ASSERT_TRUE(run("cd '" + dir_.string() + "' && '" ARKN_BINARY_DIR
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
    if (run(display_ + "xwd -silent -id " + window_ + " -out '" + shot.string() + "'"))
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
