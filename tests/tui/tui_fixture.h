#pragma once
// A fresh character-cell screen for the toolkit's tests: 80 x 30 (640 x 480)
// or 80 x 25 (640 x 350), the fonts loaded, the geometry in `Control`, and
// input played from a script by the headless back end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/config.h"
#include "app/control.h"
#include "platform/headless.h"

namespace arkn::tui {

class TuiTest : public ::testing::Test {
 protected:
  void SetUp() override { start_screen(30); }
  void TearDown() override;

  // Starts the screen of `rows` text rows (30 or 25) afresh.
  void start_screen(int rows);

  // Sets the events of `script` (one per poll) as the input.
  void play(std::string_view script);
  // Polls once; false when the script has no more events.
  bool step();
  // Polls until a poll sees a key or the mouse; false when the script ends first.
  bool next_event();
  // Polls the whole script, calling `each` after every poll; the results
  // of `each`, one per poll, in order.
  std::vector<int> run(std::string_view script, const std::function<int(Control&)>& each);

  // A row of the text grid as UTF-8.
  static std::string row(int r);
  // The text grid cells (row, col .. col+n-1) as UTF-8.
  static std::string cells(int r, int col, int n);

  Control c;
  Config cfg;

 private:
  std::unique_ptr<HeadlessBackend> backend_;
};

// Compares page 0 with the colour index `expected` gives for every pixel.
// On a mismatch writes the actual picture to the test output directory as
// `name`.actual.png (and the expected one beside it) and fails, saying how
// many pixels differ and where the first one is.
void expect_picture(const std::string& name, const std::function<int(int x, int y)>& expected);

// The pixel rows of glyph `ch` in the 8 x `height` font, read from its file
// independently of the platform's loader: bit 7 is the leftmost pixel.
std::uint8_t glyph_bits(std::uint8_t ch, int height, int r);

}  // namespace arkn::tui
