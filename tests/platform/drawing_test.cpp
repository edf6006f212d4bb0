// Line styles, thickness, XOR, fills, images, pages and the palette.
#include <string>
#include <vector>

#include "screen_fixture.h"

namespace arkn {
namespace {

// Colours of row y from x0 on, as a string of '#' (colour c) and '.'.
std::string row_bits(int y, int x0, int n, int c = WHITE) {
  // Reads with getpixel, and a pixel of any colour other than c gives '.', so the string does not
  // tell the background from a third colour.
  std::string s;
  for (int x = x0; x < x0 + n; ++x) s += getpixel(x, y) == static_cast<unsigned>(c) ? '#' : '.';
  return s;
}

// The pattern counts only for USERBIT_LINE; the built-in styles are given 0 and still draw their
// own.
struct StyleCase {
  int style;
  unsigned pattern;
  const char* first16;  // the first 16 pixels of a horizontal line
};

TEST_F(ScreenTest, LineStylesRepeatTheirSixteenPixelPattern) {
  // The highest bit is the first pixel: 0xF0F0 starts with four set pixels. 0x8001 reads the same
  // both ways, so it checks the two ends but not the bit order.
  const StyleCase cases[] = {
      {SOLID_LINE, 0, "################"},
      {DOTTED_LINE, 0, "##..##..##..##.."},
      {DASHED_LINE, 0, "#####...#####..."},
      {USERBIT_LINE, 0x8001, "#..............#"},
      {USERBIT_LINE, 0xF0F0, "####....####...."},
  };
  setcolor(WHITE);
  for (const StyleCase& c : cases) {
    cleardevice();
    setlinestyle(c.style, c.pattern, NORM_WIDTH);
    // 91 pixels, enough for the two full patterns read back from x = 10 and x = 26.
    line(10, 20, 100, 20);
    EXPECT_EQ(row_bits(20, 10, 16), c.first16) << c.style << " " << c.pattern;
    EXPECT_EQ(row_bits(20, 26, 16), c.first16) << "the pattern repeats";
    EXPECT_EQ(getlinesettings().linestyle, c.style);
  }
  // A vertical line follows the pattern downwards.
  cleardevice();
  setlinestyle(DOTTED_LINE, 0, NORM_WIDTH);
  line(5, 0, 5, 7);
  std::string col;
  for (int y = 0; y < 8; ++y) col += px(5, y) == WHITE ? '#' : '.';
  EXPECT_EQ(col, "##..##..");
}

TEST_F(ScreenTest, ThickLinesAreThreePixelsWideAndTwoIsNormal) {
  setcolor(WHITE);
  setlinestyle(SOLID_LINE, 0, THICK_WIDTH);
  line(10, 10, 20, 10);
  // 11 pixels along x in each of rows 9, 10 and 11; thickness adds nothing at the ends.
  EXPECT_EQ(count(WHITE), 33);
  EXPECT_EQ(px(15, 9), WHITE);
  EXPECT_EQ(px(15, 11), WHITE);
  cleardevice();
  setlinestyle(SOLID_LINE, 0, 2);  // the value the program uses for its curves
  line(10, 10, 20, 10);
  EXPECT_EQ(count(WHITE), 11);
  EXPECT_EQ(getlinesettings().thickness, 2) << "the value given is reported back";
}

TEST_F(ScreenTest, XorDrawsAndErasesLinesRectanglesAndPolygons) {
  setfillstyle(SOLID_FILL, BLUE);
  bar(0, 0, 639, 479);
  bar(100, 100, 200, 150);
  const std::vector<std::uint8_t> before = framebuffer()->pages[0];
  setwritemode(XOR_PUT);
  setcolor(YELLOW);
  // Ends on a solid line of normal width so that the second pass starts with the same style as the
  // first. Left dotted and thick, the second pass would draw different pixels and not cancel the
  // first.
  auto shapes = [] {
    line(50, 60, 400, 300);
    rectangle(90, 90, 210, 160);
    rectangle(300, 300, 300, 340);  // a degenerate one: a vertical line
    setlinestyle(DOTTED_LINE, 0, THICK_WIDTH);
    line(0, 479, 639, 0);
    setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
  };
  shapes();
  // 1 ^ 14 = 15. A corner drawn by both of its sides would be flipped back to 1, plain blue.
  EXPECT_EQ(px(90, 90), BLUE ^ YELLOW) << "a corner is drawn once";
  EXPECT_EQ(px(150, 90), BLUE ^ YELLOW);
  shapes();
  // Holds where shapes cross as well, because each pixel is flipped an even number of times over
  // the two passes.
  EXPECT_EQ(framebuffer()->pages[0], before);
  EXPECT_EQ(getwritemode(), XOR_PUT);
}

TEST_F(ScreenTest, FillpolyFillsInsideAndOutlinesInTheDrawingColour) {
  setcolor(WHITE);
  setfillstyle(SOLID_FILL, RED);
  const int square[] = {10, 10, 20, 10, 20, 20, 10, 20};
  fillpoly(4, square);
  EXPECT_EQ(px(15, 15), RED);
  EXPECT_EQ(px(10, 15), WHITE);
  EXPECT_EQ(px(20, 20), WHITE);
  EXPECT_EQ(px(21, 15), BLACK);
  // The square spans 11 x 11 = 121 pixels: 40 on the outline and 9 x 9 = 81 inside.
  EXPECT_EQ(count(RED), 81);
  EXPECT_EQ(count(WHITE), 40);
}

TEST_F(ScreenTest, BarUsesTheFillPatternOverColourZero) {
  setfillstyle(LINE_FILL, GREEN);
  bar(0, 0, 7, 7);
  EXPECT_EQ(row_bits(0, 0, 8, GREEN), "########");
  EXPECT_EQ(row_bits(2, 0, 8, GREEN), "........");
  // The empty fill has to write colour 0 over the green rows left by the first bar; a fill that
  // skipped its pixels would leave them counted.
  setfillstyle(EMPTY_FILL, GREEN);
  bar(0, 0, 7, 7);
  EXPECT_EQ(count(GREEN), 0);
}

TEST_F(ScreenTest, GetimagePutimageRoundTripWithEveryOperation) {
  // An 8 x 5 block counting through the colours, so two rows hold all sixteen. Column n of its top
  // row has colour n, which the checks below rely on.
  for (int i = 0; i < 40; ++i) putpixel(30 + i % 8, 40 + i / 8, i % 16);
  std::vector<std::uint8_t> img(imagesize(30, 40, 37, 44));
  ASSERT_EQ(img.size(), 4u + 8u * 5u);
  getimage(37, 44, 30, 40, img.data());  // corners in any order
  // The header stores width - 1 and height - 1, each as two bytes with the low one first.
  EXPECT_EQ(img[0] | img[1] << 8, 7);
  EXPECT_EQ(img[2] | img[3] << 8, 4);
  setfillstyle(SOLID_FILL, 5);
  bar(300, 300, 320, 320);
  putimage(300, 300, img.data(), COPY_PUT);
  for (int i = 0; i < 40; ++i) EXPECT_EQ(px(300 + i % 8, 300 + i / 8), i % 16);
  EXPECT_EQ(px(308, 300), 5) << "nothing beyond the image";
  // XOR over the copy just made cancels it: 3 ^ 3 = 0. The bar is then drawn again before OR and
  // AND so that both meet colour 5.
  putimage(300, 300, img.data(), XOR_PUT);
  EXPECT_EQ(px(303, 300), 0);
  bar(300, 300, 320, 320);
  putimage(300, 300, img.data(), OR_PUT);
  EXPECT_EQ(px(302, 300), 5 | 2);
  bar(300, 300, 320, 320);
  putimage(300, 300, img.data(), AND_PUT);
  EXPECT_EQ(px(303, 300), 5 & 3);
  putimage(300, 300, img.data(), NOT_PUT);
  // The inverse within four bits: 12 for colour 3. It replaces the 1 that AND left there, so this
  // step needs no fresh bar.
  EXPECT_EQ(px(303, 300), 15 - 3);
}

TEST_F(ScreenTest, PagesAreDrawnAndShownSeparately) {
  // Drawing goes to the active page only, whichever page is being shown.
  setactivepage(1);
  setfillstyle(SOLID_FILL, CYAN);
  bar(0, 0, 9, 9);
  EXPECT_EQ(count(CYAN, 1), 100);
  EXPECT_EQ(count(CYAN, 0), 0);
  setvisualpage(1);
  // The pages are 0 and 1, and a refused number leaves page 1 shown.
  setvisualpage(2);  // refused
  EXPECT_EQ(getvisualpage(), 1);
  EXPECT_EQ(getactivepage(), 1);
}

TEST_F(ScreenTest, ModesDetectionAndErrors) {
  struct ModeCase {
    int driver, mode, result, max_y;
  };
  // The order matters. The detection row follows a 350-line mode, so its 479 proves a switch, and
  // the two failing rows then expect that 479 to remain.
  const ModeCase cases[] = {
      {VGA, VGAHI, grOk, 479}, {VGA, VGAMED, grOk, 349}, {EGA, EGAHI, grOk, 349},
      {DETECT, 0, grOk, 479},  {VGA, 7, grInvalidMode, 479}, {42, 0, grInvalidDriver, 479},
  };
  for (const ModeCase& c : cases) {
    // Copies, because initgraph takes both by reference and detection writes its choice into them.
    int d = c.driver, m = c.mode;
    initgraph(d, m);
    EXPECT_EQ(graphresult(), c.result) << c.driver << "/" << c.mode;
    EXPECT_EQ(graphresult(), grOk) << "the error is read once";
    EXPECT_EQ(getmaxy(), c.max_y) << c.driver << "/" << c.mode << " (a failure keeps the mode)";
    EXPECT_EQ(getmaxx(), 639);
    if (c.driver == DETECT) {
      EXPECT_TRUE(d == VGA && m == VGAHI) << "detection names its choice";
    }
  }
  closegraph();
  EXPECT_FALSE(graphics_open());
  line(0, 0, 10, 10);  // nothing to draw on: nothing happens
  EXPECT_EQ(getmaxx(), 0);
}

TEST_F(ScreenTest, PaletteMapsIndicesToEgaHardwareValues) {
  EXPECT_EQ(getpalette(BROWN), 20);
  EXPECT_EQ(getpalette(WHITE), 63);
  // The low three bits of a value add 0xAA to blue, green and red, the next three add 0x55 in the
  // same order. Brown is 20 = 16 + 4: full red with the weak green, giving AA 55 00.
  const Rgb brown = ega_rgb(20), white = ega_rgb(63), dim_blue = ega_rgb(8);
  EXPECT_EQ((std::vector<int>{brown.r, brown.g, brown.b}), (std::vector<int>{0xAA, 0x55, 0}));
  EXPECT_EQ((std::vector<int>{white.r, white.g, white.b}), (std::vector<int>{255, 255, 255}));
  EXPECT_EQ((std::vector<int>{dim_blue.r, dim_blue.g, dim_blue.b}), (std::vector<int>{0, 0, 0x55}));
  // 68 & 63 = 4.
  setpalette(1, 4 + 64);  // only six bits count
  EXPECT_EQ(getpalette(1), 4);
  // Entry 0 receives the value held by entry 1, the 4 just set, while getbkcolor reports the index
  // 1.
  setbkcolor(1);
  EXPECT_EQ(getpalette(0), 4) << "the background takes the value of its colour";
  EXPECT_EQ(getbkcolor(), 1);
  setcolor(16);
  EXPECT_EQ(getcolor(), 0) << "colours wrap to 0..15";
}

}  // namespace
}  // namespace arkn
