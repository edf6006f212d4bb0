// Pictures of the screen: written as PNG and read back colour for colour.
#include <string>

#include "../support/temp_dir.h"
#include "model/cp866.h"
#include "model/file_io.h"
#include "platform/cells.h"
#include "platform/png_file.h"
#include "screen_fixture.h"

namespace arkn {
namespace {

// A screen like the program's: desktop, menu bar, a framed window with
// Cyrillic text and box drawing, and a small graph with labels.
void draw_sample_screen() {
  fill_cells(0, 0, 0, 30, 80, 0x70, 0xB0);
  put_text(0, 0, 0, 0x70, cp866(" Файл  Редактор  Пуск  Законы движения  Окна  Конфигурация  Справка      "));
  put_text(0, 0, 1, 0x74, cp866("Ф"));
  fill_cells(0, 3, 5, 12, 40, 0x70, ' ');
  put_text(0, 3, 5, 0x1F, cp866(" ■ Зависимости параметров            ▲x"));
  put_text(0, 5, 7, 0x70, cp866("┌──────────────┬──────────┐"));
  put_text(0, 6, 7, 0x70, cp866("│ Вектор  L, м │ A, град  │"));
  put_text(0, 7, 7, 0x70, cp866("╞══════════════╪══════════╡"));
  put_text(0, 8, 7, 0x70, cp866("│ 1      0.120 │   30.000 │"));
  put_text(0, 9, 7, 0x70, cp866("└──────────────┴──────────┘"));
  put_text(0, 11, 7, 0x30, cp866(" Проба пера: ЁёЙйЩщЪъ 0123 "));
  put_text(0, 29, 2, 0x5E, cp866("Считан файл:   14-1p.dat"));
  setfillstyle(SOLID_FILL, LIGHTGRAY);
  bar(360, 64, 620, 300);
  setcolor(BLUE);
  setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
  for (int x = 380; x < 620; x += 40) line(x, 70, x, 290);
  setlinestyle(SOLID_LINE, 0, 2);
  setcolor(RED);
  for (int x = 380; x < 600; x += 4) line(x, 200 - (x - 380) / 3, x + 4, 200 - (x - 376) / 3);
  setcolor(BLACK);
  settextjustify(LEFT_TEXT, CENTER_TEXT);
  outtextxy(370, 80, cp866("Y, град"));
  outtextxy(560, 280, "X 0.5");
}

TEST_F(ScreenTest, PngOfTheScreenReadsBackColourForColour) {
  draw_sample_screen();
  const std::string path = std::string(ARKN_BINARY_DIR) + "/platform_screen.png";
  std::string error;
  ASSERT_TRUE(save_screen_png(path, error)) << error;
  RgbImage img;
  ASSERT_TRUE(read_png(path, img, error)) << error;
  ASSERT_EQ(img.width, 640);
  ASSERT_EQ(img.height, 480);
  EXPECT_EQ(img.rgb, page_rgb(*framebuffer(), 0));
  // Spot checks against the standard colours.
  const std::size_t title = ((3 * 16 + 8) * 640 + 7 * 8) * 3;  // row 3, col 7: blue
  EXPECT_EQ(img.rgb[title + 2], 0xAA);
  EXPECT_EQ(img.rgb[title + 0], 0x00);
}

TEST_F(ScreenTest, PngErrorsAreReported) {
  std::string error;
  EXPECT_FALSE(save_png("/nonexistent/dir/x.png", 0, error));
  EXPECT_EQ(error, "cannot write /nonexistent/dir/x.png: No such file or directory");
  // A write that fails on the way leaves the earlier picture.
  const std::string path = std::string(ARKN_BINARY_DIR) + "/platform_kept.png";
  ASSERT_TRUE(save_png(path, 0, error)) << error;
  const std::string before = testing::file_bytes(path);
  inject_write_fault(ENOSPC, 100);
  EXPECT_FALSE(save_png(path, 0, error));
  inject_write_fault(0);
  EXPECT_EQ(error, "cannot write " + path + ": No space left on device");
  EXPECT_EQ(testing::file_bytes(path), before);
  RgbImage img;
  EXPECT_FALSE(read_png("/nonexistent/x.png", img, error));
  closegraph();
  EXPECT_FALSE(save_screen_png("/tmp/x.png", error)) << "no screen, no picture";
}

}  // namespace
}  // namespace arkn
