// The screen fonts, character cells painted as the video BIOS paints them,
// and the text grid kept beside the pixels.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>
#include <vector>

#include "model/cp866.h"
#include "platform/cells.h"
#include "screen_fixture.h"

namespace arkn {
namespace {

const std::string kFontDir = "/usr/share/console-cyrillic";

// The raw bytes of a font file, read here independently of the loader.
std::vector<std::uint8_t> file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Expects cell (row, col) to show glyph `ch` of the `height`-row font file in
// colour fg over bg, pixel for pixel.
void expect_cell(int row, int col, std::uint8_t ch, int fg, int bg, int height) {
  const auto font = file_bytes(kFontDir + "/866_8x" + std::to_string(height) + ".psf");
  ASSERT_GE(font.size(), 4u + 256u * height);
  for (int r = 0; r < height; ++r) {
    const std::uint8_t bits = font[4 + ch * height + r];
    for (int x = 0; x < 8; ++x) {
      const int want = (bits >> (7 - x)) & 1 ? fg : bg;
      ASSERT_EQ(static_cast<int>(getpixel(col * 8 + x, row * height + r)), want)
          << "glyph " << int{ch} << " row " << r << " column " << x;
    }
  }
}

TEST_F(ScreenTest, FontsLoadAndRejectBadFiles) {
  Font f;
  std::string error;
  for (int h : {8, 14, 16}) {
    EXPECT_TRUE(load_psf(kFontDir + "/866_8x" + std::to_string(h) + ".psf", h, f, error)) << error;
    EXPECT_EQ(f.height, h);
  }
  EXPECT_FALSE(load_psf(kFontDir + "/866_8x14.psf", 16, f, error)) << "height is checked";
  EXPECT_NE(error.find("14 rows"), std::string::npos) << error;

  const auto dir = std::filesystem::temp_directory_path() / ("arkn_fonts_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  const std::string bad = (dir / "866_8x16.psf").string();
  std::ofstream(bad, std::ios::binary) << "not a font";
  EXPECT_FALSE(load_psf(bad, 16, f, error));
  EXPECT_NE(error.find("not a PSF1"), std::string::npos) << error;
  auto cut = file_bytes(kFontDir + "/866_8x16.psf");
  cut.resize(1000);
  std::ofstream(bad, std::ios::binary).write(reinterpret_cast<const char*>(cut.data()), 1000);
  EXPECT_FALSE(load_psf(bad, 16, f, error));
  EXPECT_NE(error.find("cut short"), std::string::npos) << error;

  // With no usable font the program is told which file and where.
  set_font_dirs(dir.string());
  EXPECT_FALSE(load_screen_fonts(error));
  EXPECT_NE(error.find("866_8x16.psf"), std::string::npos) << error;
  EXPECT_NE(error.find(dir.string()), std::string::npos) << error;
  EXPECT_EQ(screen_font(16), nullptr);
  set_font_dirs("/nowhere:" + kFontDir);
  EXPECT_TRUE(load_screen_fonts(error)) << "the next directory is tried: " << error;
  std::filesystem::remove_all(dir);
}

TEST_F(ScreenTest, PutTextPaintsEachGlyphPixelForPixel) {
  const std::string text = cp866("Ж╬g█ ");
  put_text(0, 2, 3, 0x1E, text);  // yellow on blue
  for (int i = 0; i < 5; ++i)
    expect_cell(2, 3 + i, static_cast<std::uint8_t>(text[i]), YELLOW, BLUE, 16);
  // The block-then-XOR write leaves no trace of what was under the cell.
  setfillstyle(SOLID_FILL, RED);
  bar(0, 0, 639, 479);
  put_text(0, 2, 3, 0x1E, text);
  expect_cell(2, 3, static_cast<std::uint8_t>(text[0]), YELLOW, BLUE, 16);
  EXPECT_EQ(px(3 * 8 - 1, 2 * 16), RED) << "only the cells are painted";
}

TEST_F(ScreenTest, CellsOfTheThreeHundredFiftyLineModeAreFourteenHigh) {
  int d = EGA, m = EGAHI;
  initgraph(d, m);
  EXPECT_EQ(cell_height(), 14);
  put_text(0, 24, 79, 0x70, cp866("Я"));
  expect_cell(24, 79, static_cast<std::uint8_t>(cp866("Я")[0]), BLACK, LIGHTGRAY, 14);
}

TEST_F(ScreenTest, FillCellsAndXorTextFeedTheTextGrid) {
  fill_cells(0, 1, 2, 3, 4, 0x70, 0xB0);
  put_text(0, 2, 3, 0x1F, cp866("Файл"));
  EXPECT_EQ(screen_row(0, 1).substr(0, 8), cp866("  ░░░░  "));
  EXPECT_EQ(screen_row(0, 2).substr(0, 9), cp866("  ░Файл  "));
  EXPECT_EQ(screen_attr(0, 2, 3), 0x1F);
  EXPECT_EQ(screen_attr(0, 2, 2), 0x70);
  EXPECT_EQ(screen_char(0, 3, 5), 0xB0);
  EXPECT_EQ(screen_row(1, 2), std::string(80, ' ')) << "each page has its own grid";

  // Body text of a window: bar first, then the glyphs by XOR only.
  setfillstyle(SOLID_FILL, LIGHTGRAY);
  bar(0, 10 * 16, 639, 11 * 16 - 1);
  put_text_xor(0, 10, 0, 0x70, "A");
  expect_cell(10, 0, 'A', BLACK, LIGHTGRAY, 16);
  EXPECT_EQ(screen_char(0, 10, 0), 'A');

  cleardevice();
  EXPECT_EQ(screen_row(0, 2), std::string(80, ' '));
}

TEST_F(ScreenTest, BiosXorWriteTwiceRestoresTheCell) {
  setfillstyle(SOLID_FILL, CYAN);
  bar(0, 0, 100, 100);
  const std::vector<std::uint8_t> before = framebuffer()->pages[0];
  bios_write_char(0, 1, 1, 'W', 0x80 | 0x0C, 3);
  EXPECT_NE(framebuffer()->pages[0], before);
  bios_write_char(0, 1, 1, 'W', 0x80 | 0x0C, 3);
  EXPECT_EQ(framebuffer()->pages[0], before);
  // A plain write clears the cell around the glyph to colour 0.
  bios_write_char(0, 1, 1, ' ', 0x0C, 1);
  EXPECT_EQ(px(8, 16), BLACK);
}

TEST_F(ScreenTest, TextCursorServicesKeepTheirValues) {
  set_text_cursor_pos(0, 12, 40);
  set_text_cursor_shape(0x2000);
  TextCursor c = get_text_cursor(0);
  EXPECT_EQ(c.row, 12);
  EXPECT_EQ(c.col, 40);
  EXPECT_EQ(c.shape, 0x2000);
  set_text_cursor_shape(0x0607);
}

}  // namespace
}  // namespace arkn
