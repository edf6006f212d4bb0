/*
 * Runs the toolkit's screens without a real display and lets a test check them as text or as
 * pixels. A test gets a fresh screen and a reset `Control`, hands over a script, then polls it
 * event by event, each poll updating the shared `c`. The text checks read page 0 of the character
 * grid, and the picture check reads page 0 of the framebuffer. The platform holds a plain pointer
 * to the fixture's back end, so it is unset before that object is destroyed or replaced.
 */
#include "tui_fixture.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "model/cp866.h"
#include "platform/backend.h"
#include "platform/cells.h"
#include "platform/fonts.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/png_file.h"
#include "platform/script.h"
#include "tui/fields/field.h"
#include "tui/okno.h"

namespace arkn::tui {

void TuiTest::start_screen(int rows) {
  set_backend(nullptr);
  backend_.reset();
  closegraph();
  // Rows and cell height go together: 30 rows of 16 pixels fill the 480 lines of VGAHI, 25 rows of
  // 14 fill the 350 of VGAMED. Any `rows` other than 30 takes the second mode.
  int driver = VGA, mode = rows == 30 ? VGAHI : VGAMED;
  initgraph(driver, mode);
  // A failed ASSERT leaves only this function. Called from SetUp it keeps the test body from
  // running; called from a test, the body goes on with `c` not yet reset.
  ASSERT_EQ(graphresult(), grOk);
  std::string error;
  ASSERT_TRUE(load_screen_fonts(error)) << error;
  reset_input();
  reset_field_focus();
  set_picture_memory(std::size_t{64} << 20);
  c = Control{};
  c.cols = 80;
  c.rows = static_cast<std::int16_t>(rows);
  // Read from the open graphics mode, so this must come after initgraph.
  c.max_x = static_cast<std::int16_t>(getmaxx());
  c.max_y = static_cast<std::int16_t>(getmaxy());
  c.cell_w = 8.0;
  c.cell_h = rows == 30 ? 16.0 : 14.0;
  c.ind_row = static_cast<std::int16_t>(rows - 1);
  c.ind_col = 76;
  c.alt_up = c.shift_up = c.lshift_up = c.rshift_up = c.ctrl_up = 1;
  c.insert_off = 1;
  cfg = Config{};
}

void TuiTest::TearDown() {
  set_backend(nullptr);
  backend_.reset();
  reset_input();
  reset_field_focus();
  set_picture_memory(std::size_t{64} << 20);
  closegraph();
}

void TuiTest::play(std::string_view script) {
  Script s = parse_script(script);
  ASSERT_TRUE(s.errors.empty()) << s.errors.front().message;
  // The assignment below destroys the previous back end, so the platform has to let go of it
  // first.
  set_backend(nullptr);
  backend_ = std::make_unique<HeadlessBackend>(std::move(s), HeadlessOptions{"", false});
  set_backend(backend_.get());
}

bool TuiTest::step() {
  // Without a script this is false too, so the loops built on step() end at once instead of
  // polling nothing.
  if (!backend_ || backend_->finished()) return false;
  poll(c);
  return true;
}

bool TuiTest::next_event() {
  while (step())
    if (c.key_event || c.mouse_event) return true;
  return false;
}

// `each` gets the fixture's own `c`, not a copy, so what it changes there is what the next poll
// starts from.
std::vector<int> TuiTest::run(std::string_view script, const std::function<int(Control&)>& each) {
  play(script);
  std::vector<int> results;
  while (step()) results.push_back(each(c));
  return results;
}

std::string TuiTest::row(int r) { return cp866_to_utf8(screen_row(0, r)); }

std::string TuiTest::cells(int r, int col, int n) {
  // The cut is made before the conversion because CP866 has one byte per cell, while a Cyrillic
  // letter takes two in UTF-8. A range past the end of the row is shortened, but a `col` beyond
  // the row's length throws.
  return cp866_to_utf8(screen_row(0, r).substr(static_cast<std::size_t>(col),
                                               static_cast<std::size_t>(n)));
}

std::uint8_t glyph_bits(std::uint8_t ch, int height, int r) {
  static std::vector<std::uint8_t> fonts[17];
  // Each height is read once and kept for the whole run; `height` indexes the table directly, so
  // it must be from 0 to 16.
  std::vector<std::uint8_t>& f = fonts[height];
  if (f.empty()) {
    std::ifstream in("/usr/share/console-cyrillic/866_8x" + std::to_string(height) + ".psf",
                     std::ios::binary);
    f.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  // Skips the 4-byte PSF header; a glyph takes `height` bytes. Row 2 of glyph 65 at height 16 is
  // at 4 + 65 * 16 + 2 = 1046. A file that could not be read gives 0 for every row.
  const std::size_t at = 4 + static_cast<std::size_t>(ch) * height + static_cast<std::size_t>(r);
  return at < f.size() ? f[at] : 0;
}

namespace {

// The picture of a colour-index function in the standard palette.
RgbImage picture_of(int w, int h, const std::function<int(int, int)>& colour) {
  RgbImage img{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 3))};
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Rgb rgb = ega_rgb(kStandardPalette[static_cast<std::size_t>(colour(x, y) & 15)]);
      // Three bytes per pixel, row by row: in a picture 640 wide, x = 2, y = 1 starts at (640 + 2)
      // * 3 = 1926.
      const auto at = static_cast<std::size_t>((y * w + x) * 3);
      img.rgb[at] = rgb.r;
      img.rgb[at + 1] = rgb.g;
      img.rgb[at + 2] = rgb.b;
    }
  return img;
}

}  // namespace

void expect_picture(const std::string& name, const std::function<int(int, int)>& expected) {
  const Framebuffer* fb = framebuffer();
  ASSERT_NE(fb, nullptr);
  long differ = 0;
  int fx = -1, fy = -1, f_got = 0, f_want = 0;
  for (int y = 0; y < fb->height; ++y)
    for (int x = 0; x < fb->width; ++x) {
      const int got = fb->at(0, x, y), want = expected(x, y);
      if (got == want) continue;
      // Only the first mismatch in reading order is remembered; the later ones are just counted.
      if (differ++ == 0) {
        fx = x;
        fy = y;
        f_got = got;
        f_want = want;
      }
    }
  if (differ == 0) return;
  const std::filesystem::path dir = std::filesystem::path(ARKN_BINARY_DIR) / "test-output" / "tui";
  std::filesystem::create_directories(dir);
  std::string error;
  const std::string actual = (dir / (name + ".actual.png")).string();
  const std::string wanted = (dir / (name + ".expected.png")).string();
  write_png(actual, picture_of(fb->width, fb->height, [&](int x, int y) { return fb->at(0, x, y); }),
            error);
  write_png(wanted, picture_of(fb->width, fb->height, expected), error);
  // Not fatal, so the test goes on and can report further pictures.
  ADD_FAILURE() << name << ": " << differ << " pixels differ; first at (" << fx << ", " << fy
                << "): colour " << f_got << ", expected " << f_want << ". Actual picture: "
                << actual << ", expected: " << wanted;
}

}  // namespace arkn::tui
