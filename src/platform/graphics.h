#pragma once
// The 16-colour graphics library of the screen: the classic PC call set over an
// in-memory framebuffer of one colour index (0..15) per pixel and two pages.
//
// All calls act on one current device that `initgraph` creates and `closegraph`
// ends. Drawing goes to the active page; the back end shows the visual page.
// Every primitive is clipped to the screen: no coordinate, however large or
// negative, writes outside the framebuffer. Before `initgraph` (or after
// `closegraph`) drawing calls do nothing and queries give zeros.
//
// Texts are code page 866 bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace arkn {

// Drivers and modes of `initgraph`.
inline constexpr int DETECT = 0;  // automatic detection: the best mode (VGA 640 x 480)
inline constexpr int EGA = 3;
inline constexpr int VGA = 9;
inline constexpr int EGAHI = 1;   // EGA 640 x 350, 2 pages
inline constexpr int VGAMED = 1;  // VGA 640 x 350, 2 pages
inline constexpr int VGAHI = 2;   // VGA 640 x 480, 2 pages

// Results of `graphresult`.
inline constexpr int grOk = 0;
inline constexpr int grNoInitGraph = -1;
inline constexpr int grNotDetected = -2;
inline constexpr int grInvalidDriver = -4;
inline constexpr int grInvalidMode = -10;
inline constexpr int grError = -11;

// Colours: the standard indices.
inline constexpr int BLACK = 0, BLUE = 1, GREEN = 2, CYAN = 3, RED = 4, MAGENTA = 5, BROWN = 6,
                     LIGHTGRAY = 7, DARKGRAY = 8, LIGHTBLUE = 9, LIGHTGREEN = 10,
                     LIGHTCYAN = 11, LIGHTRED = 12, LIGHTMAGENTA = 13, YELLOW = 14, WHITE = 15;

// Line styles, thicknesses and write modes.
inline constexpr int SOLID_LINE = 0, DOTTED_LINE = 1, CENTER_LINE = 2, DASHED_LINE = 3,
                     USERBIT_LINE = 4;
inline constexpr int NORM_WIDTH = 1, THICK_WIDTH = 3;
inline constexpr int COPY_PUT = 0, XOR_PUT = 1, OR_PUT = 2, AND_PUT = 3, NOT_PUT = 4;

// Fill patterns of `setfillstyle`.
inline constexpr int EMPTY_FILL = 0, SOLID_FILL = 1, LINE_FILL = 2, LTSLASH_FILL = 3,
                     SLASH_FILL = 4, BKSLASH_FILL = 5, LTBKSLASH_FILL = 6, HATCH_FILL = 7,
                     XHATCH_FILL = 8, INTERLEAVE_FILL = 9, WIDE_DOT_FILL = 10,
                     CLOSE_DOT_FILL = 11;

// Text: fonts, directions and justification.
inline constexpr int DEFAULT_FONT = 0, TRIPLEX_FONT = 1, SMALL_FONT = 2, SANS_SERIF_FONT = 3,
                     GOTHIC_FONT = 4;
inline constexpr int HORIZ_DIR = 0, VERT_DIR = 1;
inline constexpr int LEFT_TEXT = 0, CENTER_TEXT = 1, RIGHT_TEXT = 2;
inline constexpr int BOTTOM_TEXT = 0, TOP_TEXT = 2;  // vertical; CENTER_TEXT centres

struct LineSettings {
  int linestyle = SOLID_LINE;
  unsigned upattern = 0xFFFF;  // the 16-bit pattern of USERBIT_LINE, high bit first
  int thickness = NORM_WIDTH;
};

struct FillSettings {
  int pattern = SOLID_FILL;
  int color = WHITE;
};

struct TextSettings {
  int font = DEFAULT_FONT;
  int direction = HORIZ_DIR;
  int charsize = 1;
  int horiz = LEFT_TEXT;
  int vert = TOP_TEXT;
};

// Starts graphics in `driver`/`mode` (DETECT chooses; both are written back).
// The driver directory is accepted and not used. Errors go to `graphresult`.
void initgraph(int& driver, int& mode, std::string_view driver_dir = {});
// The result of the last call that can fail, then grOk.
int graphresult();
// A readable text of a `graphresult` value.
const char* grapherrormsg(int code);
// Ends graphics: the framebuffer is released.
void closegraph();
// True between a successful `initgraph` and `closegraph`.
bool graphics_open();

int getmaxx();  // largest pixel x (639)
int getmaxy();  // largest pixel y (479 or 349)
int getmaxcolor();  // 15

// Maps colour index `index` (0..15) to the EGA 6-bit hardware value `value`:
// bits 0-2 blue, green, red at two thirds, bits 3-5 the same at one third.
void setpalette(int index, int value);
// The hardware value of colour index `index`.
int getpalette(int index);
// Background colour: palette entry 0 takes the hardware value of entry `color`.
void setbkcolor(int color);
int getbkcolor();
// Drawing colour of lines, outlines and text (masked to 0..15).
void setcolor(int color);
int getcolor();

// Line style: SOLID/DOTTED/CENTER/DASHED or USERBIT with `pattern`. Thickness
// THICK_WIDTH (3) or more draws three pixels wide; any smaller value one pixel.
// The value given is kept and reported by `getlinesettings`.
void setlinestyle(int linestyle, unsigned pattern, int thickness);
LineSettings getlinesettings();
// COPY_PUT or XOR_PUT for `line`, `rectangle` and the outline of `fillpoly`.
void setwritemode(int mode);
int getwritemode();

// Fill pattern and colour of `bar` and `fillpoly`.
void setfillstyle(int pattern, int color);
FillSettings getfillsettings();

void settextjustify(int horiz, int vert);
void settextstyle(int font, int direction, int charsize);
TextSettings gettextsettings();
// Writes CP866 text at (x, y) with the 8 x 8 screen font, scaled by the
// charsize of the style, in the drawing colour, placed by the justification.
void outtextxy(int x, int y, std::string_view text);
int textwidth(std::string_view text);
int textheight(std::string_view text);

// Page shown by the back end, and page drawn on (0 or 1; others are refused).
void setvisualpage(int page);
void setactivepage(int page);
int getvisualpage();
int getactivepage();

// Clears the active page to colour 0.
void cleardevice();
void putpixel(int x, int y, int color);
unsigned getpixel(int x, int y);  // 0 outside the screen
// Filled rectangle (corners inclusive, any order) in the fill style; no outline.
void bar(int left, int top, int right, int bottom);
// Line in the drawing colour, line style and write mode.
void line(int x1, int y1, int x2, int y2);
void rectangle(int left, int top, int right, int bottom);
// Polygon of `numpoints` (x, y) pairs: filled in the fill style, then outlined.
void fillpoly(int numpoints, const int* polypoints);
// Open polyline of `numpoints` (x, y) pairs.
void drawpoly(int numpoints, const int* polypoints);

// Image buffers: a 4-byte header (width - 1, height - 1 as little-endian
// 16-bit values) and width x height colour bytes row by row.
// Bytes needed for the rectangle; 0 when a side exceeds 65536 pixels.
std::size_t imagesize(int left, int top, int right, int bottom);
// Copies the rectangle of the active page into `bitmap` (imagesize bytes);
// pixels off the screen read as 0.
void getimage(int left, int top, int right, int bottom, std::uint8_t* bitmap);
// Puts an image with its top left at (left, top) by `op` (COPY_PUT, XOR_PUT,
// OR_PUT, AND_PUT, NOT_PUT), clipped to the screen.
void putimage(int left, int top, const std::uint8_t* bitmap, int op);

}  // namespace arkn
