#pragma once
// A fresh 640 x 480 screen with the fonts loaded, for the platform tests.
#include <gtest/gtest.h>

#include <string>

#include "platform/backend.h"
#include "platform/fonts.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace arkn {

class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    int driver = VGA, mode = VGAHI;
    initgraph(driver, mode);
    ASSERT_EQ(graphresult(), grOk);
    std::string error;
    ASSERT_TRUE(load_screen_fonts(error)) << error;
    reset_input();
  }
  void TearDown() override {
    set_backend(nullptr);
    reset_input();
    closegraph();
  }

  // Pixel of the active page.
  static int px(int x, int y) { return static_cast<int>(getpixel(x, y)); }

  // Pixels of `page` with colour `c`.
  static long count(int c, int page = 0) {
    long n = 0;
    for (std::uint8_t p : framebuffer()->pages[page]) n += p == c;
    return n;
  }
};

}  // namespace arkn
