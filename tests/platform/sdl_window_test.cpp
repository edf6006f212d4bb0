// The SDL window for real, on an Xvfb server of its own: a key, a click and
// Cyrillic text sent with xdotool arrive in Control, in screen pixels.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "model/cp866.h"
#include "platform/backend.h"
#include "platform/cells.h"
#include "platform/framebuffer.h"
#include "platform/fonts.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/sdl_window.h"
#include "../support/xvfb_server.h"

namespace arkn {
namespace {

using testing::read_xwd;
using testing::run_quietly;
using testing::XPicture;
using testing::XvfbServer;

// Runs xdotool on the test's display.
bool xdotool(const std::string& args) { return run_quietly("xdotool " + args); }

TEST(SdlWindow, FitsTheLargestWholeScale) {
  EXPECT_EQ(fit_scale(1920, 1032, 480), 2);
  EXPECT_EQ(fit_scale(1280, 976, 480), 2);
  EXPECT_EQ(fit_scale(1279, 976, 480), 1);
  EXPECT_EQ(fit_scale(2560, 1392, 480), 2);
  EXPECT_EQ(fit_scale(3840, 2112, 480), 4);
  EXPECT_EQ(fit_scale(1920, 1032, 350), 2);
  EXPECT_EQ(fit_scale(300, 200, 480), 1) << "never below 1";
}

TEST(SdlWindow, RefusesToRunWithoutADisplay) {
  const char* saved = std::getenv("DISPLAY");
  const std::string keep = saved ? saved : "";
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  std::string error;
  EXPECT_EQ(SdlWindow::open("ARKN", error), nullptr);
  EXPECT_NE(error.find("no display"), std::string::npos) << error;
  // A display named, but SDL told to draw offscreen: still nothing to see.
  setenv("DISPLAY", ":12345", 1);
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  EXPECT_EQ(SdlWindow::open("ARKN", error), nullptr);
  EXPECT_NE(error.find("\"offscreen\""), std::string::npos) << error;
  unsetenv("SDL_VIDEODRIVER");
  if (saved) setenv("DISPLAY", keep.c_str(), 1);
  else unsetenv("DISPLAY");
}

class SdlOnXvfb : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string why;
    if (std::system("command -v Xvfb >/dev/null 2>&1 && command -v xdotool >/dev/null 2>&1") != 0)
      GTEST_SKIP() << "Xvfb or xdotool is not installed: the real window cannot be tested";
    // -noreset: the keyboard layout set below survives its client.
    if (!server_.start(why, {"-noreset"})) GTEST_SKIP() << "no X server could be started: " << why;
    setenv("DISPLAY", server_.display().c_str(), 1);
    int d = VGA, m = VGAHI;
    initgraph(d, m);
    std::string error;
    ASSERT_TRUE(load_screen_fonts(error)) << error;
    window_ = SdlWindow::open("ARKN test", error);
    ASSERT_NE(window_, nullptr) << error;
    set_backend(window_.get());
    // A Russian keyboard layout, as the program's users have, switched to
    // once the window runs (as a user switches layouts on a desktop).
    russian_ = std::system("setxkbmap -layout ru >/dev/null 2>&1") == 0;
    reset_input();
    c_.max_x = 639;
    c_.max_y = 479;
  }
  void TearDown() override {
    set_backend(nullptr);
    reset_input();
    window_.reset();
    closegraph();
  }

  // Polls until `done` or a few seconds have gone; false on time-out.
  template <class F>
  bool poll_until(F done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < end) {
      poll(c_);
      if (done()) return true;
    }
    return false;
  }

  XvfbServer server_;
  bool russian_ = false;
  std::unique_ptr<SdlWindow> window_;
  Control c_;
};

TEST_F(SdlOnXvfb, AKeyAClickAndCyrillicTextArrive) {
  EXPECT_EQ(window_->scale(), 2) << "640 x 480 doubled fits 1280 x 1024";
  ASSERT_NE(window_->native_id(), 0u);
  poll(c_);
  const std::string id = std::to_string(window_->native_id());
  ASSERT_TRUE(xdotool("windowfocus --sync " + id));

  // (201, 101) in the window is pixel (100, 50) of the doubled screen.
  ASSERT_TRUE(xdotool("mousemove --window " + id + " 201 101 click 1"));
  EXPECT_TRUE(poll_until([&] { return c_.btn_left == 1; })) << "no click arrived";
  EXPECT_EQ(c_.mouse_x, 100);
  EXPECT_EQ(c_.mouse_y, 50);
  EXPECT_EQ(c_.mouse_event, 1);
  EXPECT_EQ(c_.mouse_buttons, 3);

  ASSERT_TRUE(xdotool("key F10"));
  EXPECT_TRUE(poll_until([&] { return c_.key_event == 1; })) << "no key arrived";
  EXPECT_EQ(c_.key, 0);
  EXPECT_EQ(c_.scan, 68);

  if (!russian_) {
    ADD_FAILURE() << "setxkbmap could not set the Russian layout";
    return;
  }
  // On the Russian layout the F key types "а": Alt with it gives the second
  // code of F and no stray letter, and the letters typed next all arrive.
  ASSERT_TRUE(xdotool("key alt+Cyrillic_a Cyrillic_ef Cyrillic_de Cyrillic_zhe"));
  std::vector<std::uint8_t> keys;
  poll_until([&] {
    if (c_.key_event) keys.push_back(c_.key == 0 ? c_.scan : c_.key);
    return keys.size() >= 4;
  });
  const std::string letters = cp866("фдж");
  const std::vector<std::uint8_t> want = {33, static_cast<std::uint8_t>(letters[0]),
                                          static_cast<std::uint8_t>(letters[1]),
                                          static_cast<std::uint8_t>(letters[2])};
  EXPECT_EQ(keys, want);
  for (int i = 0; i < 10; ++i) poll(c_);
  EXPECT_EQ(c_.key_event, 0) << "nothing else was typed";

  // The pointer far outside the picture is pulled to its edge.
  ASSERT_TRUE(xdotool("mousemove --window " + id + " 1279 959"));
  EXPECT_TRUE(poll_until([&] { return c_.mouse_x == 639 && c_.mouse_y == 479; }))
      << c_.mouse_x << "," << c_.mouse_y;
}

TEST_F(SdlOnXvfb, AResizedWindowKeepsAWholeScaleAndMapsTheMouse) {
  poll(c_);
  const std::string id = std::to_string(window_->native_id());
  // 1500 x 1000 still holds the picture doubled, centred: 110 pixels of
  // border at the sides, 20 above and below.
  ASSERT_TRUE(xdotool("windowsize --sync " + id + " 1500 1000"));
  for (int i = 0; i < 5; ++i) poll(c_);
  ASSERT_TRUE(xdotool("mousemove --window " + id + " " + std::to_string(110 + 201) + " " +
                      std::to_string(20 + 101) + " click 3"));
  EXPECT_TRUE(poll_until([&] { return c_.btn_right == 1; })) << "no click arrived";
  EXPECT_EQ(c_.mouse_x, 100);
  EXPECT_EQ(c_.mouse_y, 50);
  ASSERT_TRUE(xdotool("mousemove --window " + id + " 5 5"));
  EXPECT_TRUE(poll_until([&] { return c_.mouse_x == 0 && c_.mouse_y == 0; }))
      << "the border maps to the picture's edge, not beyond: " << c_.mouse_x << "," << c_.mouse_y;
}

TEST_F(SdlOnXvfb, TheWindowShowsEveryPixelDoubled) {
  if (std::system("command -v xwd >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "xwd (package x11-apps) is not installed: the window's pixels cannot be read";
  std::string error;
  for (int c = 0; c < 16; ++c) {
    setfillstyle(SOLID_FILL, c);
    bar(c * 40, 0, c * 40 + 39, 479);
  }
  put_text(0, 3, 2, 0x1E, cp866("Проба пера ░▒▓█ ╔═╗"));
  setcolor(WHITE);
  line(0, 479, 639, 0);
  for (int i = 0; i < 3; ++i) poll(c_);
  const std::string dump = std::string(ARKN_BINARY_DIR) + "/platform_window.xwd";
  ASSERT_EQ(std::system(("xwd -silent -id " + std::to_string(window_->native_id()) + " -out " + dump).c_str()), 0);
  XPicture pic;
  ASSERT_TRUE(read_xwd(dump, pic)) << "not a 32-bit xwd picture";
  ASSERT_EQ(pic.width, 1280);
  ASSERT_EQ(pic.height, 960);
  const Framebuffer& fb = *framebuffer();
  long wrong = 0;
  for (int y = 0; y < pic.height; ++y)
    for (int x = 0; x < pic.width; ++x) {
      const Rgb c = ega_rgb(fb.palette[fb.at(0, x / 2, y / 2)]);
      const std::uint32_t want = std::uint32_t{c.r} << 16 | std::uint32_t{c.g} << 8 | c.b;
      wrong += pic.rgb[static_cast<std::size_t>(y) * pic.width + x] != want;
    }
  EXPECT_EQ(wrong, 0) << "pixels of the window that are not their screen pixel's colour";
}

TEST_F(SdlOnXvfb, FramesArePresentedOnlyWhenTheVisualPageChanges) {
  for (int i = 0; i < 3; ++i) poll(c_);
  const std::uint64_t shown = window_->frames();
  EXPECT_GE(shown, 1u);
  for (int i = 0; i < 5; ++i) poll(c_);
  EXPECT_EQ(window_->frames(), shown) << "nothing changed, nothing presented";
  putpixel(5, 5, WHITE);
  putpixel(5, 5, BLACK);  // rewritten to what was shown
  poll(c_);
  EXPECT_EQ(window_->frames(), shown);
  setactivepage(1);
  putpixel(5, 5, WHITE);  // the hidden page
  poll(c_);
  EXPECT_EQ(window_->frames(), shown);
  setactivepage(0);
  putpixel(5, 5, WHITE);
  poll(c_);
  EXPECT_EQ(window_->frames(), shown + 1);
  setpalette(WHITE, 4);
  poll(c_);
  EXPECT_EQ(window_->frames(), shown + 2);
}

}  // namespace
}  // namespace arkn
