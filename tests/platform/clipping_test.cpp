// Every primitive clipped at the edges and far beyond them: only on-screen
// pixels change, and the loops stay bounded whatever the coordinates.
#include <climits>
#include <functional>
#include <vector>

#include "platform/cells.h"
#include "screen_fixture.h"

namespace arkn {
namespace {

// Expected count where a shape covers the screen: 640 * 480 = 307200 pixels.
constexpr int kAll = 640 * 480;

// A white of -1 leaves the pixels uncounted, so such a case shows only that the call returns. The
// diagonal between the extreme corners gets its own pixel check in
// AnExtremeDiagonalKeepsToTheDiagonal.
struct ClipCase {
  const char* name;
  std::function<void()> draw;
  long white;  // pixels of colour 15 afterwards
};

// A 3 x 2 image of colour 15.
std::vector<std::uint8_t> white_image() {
  // Four header bytes, then one byte per pixel: 4 + 3 * 2 = 10. The header holds width - 1 and
  // height - 1, low byte first, so a 3 x 2 image stores 2 and 1. The high bytes at 1 and 3 stay
  // zero because the vector starts zeroed.
  std::vector<std::uint8_t> img(imagesize(0, 0, 2, 1));
  img[0] = 2;
  img[2] = 1;
  std::fill(img.begin() + 4, img.end(), std::uint8_t{15});
  return img;
}

void tri(int x1, int y1, int x2, int y2, int x3, int y3) {
  const int pts[] = {x1, y1, x2, y2, x3, y3};
  // The first argument counts points, not the six ints of the array.
  fillpoly(3, pts);
}

const std::vector<ClipCase>& clip_cases() {
  // Static, so the drawing functions below can use it without capturing it and it outlives each
  // call.
  static const std::vector<std::uint8_t> img = white_image();
  // Counts are the visible part only. The thick line at x = -1 covers columns -2 to 0, so column 0
  // shows for y 0 to 100: 101 pixels. The rectangle on the edges has two rows of 640 and two
  // columns of 478, as the corners belong to the rows. The 3 x 2 image at (-2, -1) leaves one
  // pixel. Two solid 8 x 8 glyphs centred on x = 639 span 631 to 646, leaving 9 columns of 8 rows.
  // Of "abc " at column -3 only the space lands in column 0, white through its background.
  static const std::vector<ClipCase> cases = {
      {"line across the screen far beyond both ends", [] { line(-1000000, 10, 1000000, 10); }, 640},
      {"line on the top edge", [] { line(0, 0, 639, 0); }, 640},
      {"vertical line on the right edge", [] { line(639, -5, 639, 5000); }, 480},
      {"line just right of the screen", [] { line(640, 0, 640, 479); }, 0},
      {"line wholly above", [] { line(-100, -1, 800, -1); }, 0},
      {"line between the extreme corners", [] { line(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, -1},
      {"line at INT_MAX", [] { line(INT_MAX, INT_MAX, INT_MAX, INT_MIN); }, 0},
      {"thick line beyond the left edge", [] { setlinestyle(SOLID_LINE, 0, THICK_WIDTH); line(-1, -100, -1, 100); }, 101},
      {"rectangle of the extremes", [] { rectangle(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, 0},
      {"rectangle around the screen", [] { rectangle(-1, -1, 640, 480); }, 0},
      {"rectangle on the screen edges", [] { rectangle(0, 0, 639, 479); }, 2 * 640 + 2 * 478},
      {"bar of the extremes", [] { bar(INT_MIN, INT_MIN, INT_MAX, INT_MAX); }, kAll},
      {"bar over the bottom right corner", [] { bar(639, 479, 100000, 100000); }, 1},
      {"bar right of the screen", [] { bar(640, 0, 700, 10); }, 0},
      {"bar given right to left", [] { bar(9, 9, 0, 0); }, 100},
      {"fillpoly over the whole screen", [] { tri(-100000, -100000, 300000, -100000, -100000, 300000); }, kAll},
      {"fillpoly of the extremes", [] { tri(INT_MIN, INT_MIN, INT_MAX, INT_MIN, INT_MIN, INT_MAX); }, -1},
      {"fillpoly wholly below", [] { tri(0, 480, 639, 480, 300, 100000); }, 0},
      {"putpixel at the extremes", [] { putpixel(INT_MIN, 0, WHITE); putpixel(0, INT_MAX, WHITE); putpixel(639, 479, WHITE); }, 1},
      {"putimage over the top left corner", [] { putimage(-2, -1, img.data(), COPY_PUT); }, 1},
      {"putimage over the bottom right corner", [] { putimage(638, 479, img.data(), COPY_PUT); }, 2},
      {"putimage at the extremes", [] { putimage(INT_MAX, INT_MIN, img.data(), COPY_PUT); putimage(INT_MIN, INT_MAX, img.data(), XOR_PUT); }, 0},
      {"text at the extremes", [] { outtextxy(INT_MAX, INT_MAX, "AB"); outtextxy(INT_MIN, INT_MIN, "AB"); }, 0},
      {"text centred on the right edge", [] { settextjustify(CENTER_TEXT, CENTER_TEXT); outtextxy(639, 240, "\xDB\xDB"); }, 9 * 8},
      {"cells at the extremes", [] { put_text(0, INT_MAX, INT_MAX, 0xFF, "ab"); put_text(0, INT_MIN, INT_MIN, 0xFF, "ab"); fill_cells(0, INT_MIN, INT_MIN, INT_MAX, INT_MAX, 0xFF, 'x'); fill_cells(0, -5, -5, INT_MAX, INT_MAX, 0xFF, 'x'); }, kAll},
      {"cells left of the screen", [] { put_text(0, 0, -3, 0xF0, "abc "); }, 8 * 16},
      {"cells below the screen", [] { fill_cells(0, 30, 0, 5, 80, 0xF0, ' '); }, 0},
      {"cells on a page that does not exist", [] { put_text(7, 0, 0, 0xFF, "ab"); fill_cells(-1, 0, 0, 9, 9, 0xFF, 'x'); }, 0},
  };
  return cases;
}

TEST_F(ScreenTest, EveryPrimitiveIsClippedToTheScreen) {
  for (const ClipCase& c : clip_cases()) {
    // Cases change the line style and text justification, so everything they rely on is set again
    // before each one; otherwise the thick line would widen the rectangles after it.
    cleardevice();
    setcolor(WHITE);
    setfillstyle(SOLID_FILL, WHITE);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
    settextjustify(LEFT_TEXT, TOP_TEXT);
    c.draw();
    if (c.white >= 0) {
      // The count is taken over the whole screen, so a stray pixel anywhere fails the case as
      // surely as a lost one.
      EXPECT_EQ(count(WHITE), c.white) << c.name;
    }
  }
}

TEST_F(ScreenTest, AnExtremeDiagonalKeepsToTheDiagonal) {
  setcolor(WHITE);
  // The ends differ by more than an int can hold, so the slope survives only if the clipping
  // arithmetic is done in something wider.
  line(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  long on = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x)
      if (px(x, y) == WHITE) {
        ++on;
        EXPECT_LE(std::abs(x - y), 1) << x << "," << y;
      }
  // The ideal diagonal crosses 480 rows, one pixel in each. Ten may be missing, while the check in
  // the loop allows one pixel of sideways error.
  EXPECT_GE(on, 470);
}

TEST_F(ScreenTest, ClippedLinesKeepTheirPixels) {
  // The visible part of a line reaching far off the screen is the ideal
  // rounded line y = round(x / 3): clipping does not bend or shift it.
  setcolor(WHITE);
  // The line passes through the origin with slope 1/3, so x = 1 gives y = 0 and x = 2 gives y = 1.
  // The loop below adds 3000 to x first to keep the division and remainder non-negative: 3002 / 3
  // - 1000 is 0 with remainder 2, which rounds up to 1.
  line(-3000, -1000, 3000, 1000);
  // A copy, because the page itself is wiped before the expected pixels are drawn on it.
  std::vector<std::uint8_t> far = framebuffer()->pages[0];
  cleardevice();
  // Same line, from the pixel where x = 0 to where x = 639 (y = x / 3).
  for (int x = 0; x < 640; ++x) putpixel(x, (x + 3000) / 3 - 1000 + ((x + 3000) % 3 >= 2 ? 1 : 0), WHITE);
  EXPECT_EQ(framebuffer()->pages[0], far);
}

TEST_F(ScreenTest, GetimageReadsOffScreenPixelsAsZero) {
  // With the whole screen white, a zero in the image can only come from outside it.
  setfillstyle(SOLID_FILL, WHITE);
  bar(0, 0, 639, 479);
  std::vector<std::uint8_t> img(imagesize(-2, -2, 1, 1));
  ASSERT_EQ(img.size(), 4u + 16u);
  getimage(-2, -2, 1, 1, img.data());
  // Rows -2 and -1 are wholly off the screen. Rows 0 and 1 have columns -2 and -1 off it and
  // columns 0 and 1 on it, hence the 15s at 10, 11, 14 and 15.
  const std::uint8_t expect[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 15, 15, 0, 0, 15, 15};
  EXPECT_TRUE(std::equal(img.begin() + 4, img.end(), expect));
  // Columns 0 to 65536 are 65537 pixels; the header's two bytes hold width - 1, at most 65535.
  EXPECT_EQ(imagesize(0, 0, 65536, 0), 0u) << "a side over 65536 pixels has no image";
}

}  // namespace
}  // namespace arkn
