#pragma once
// The character-cell screen painted in graphics mode.
//
// Cells are 8 pixels wide and as high as the font of the mode (16 lines at
// 480, 14 at 350, 8 at 200); cell (row, col) covers the pixels from
// (col * 8, row * cell height). A character is painted the way the video BIOS
// writes one in graphics mode: a plain write sets the glyph's pixels to the
// colour and clears the rest of the cell; an XOR write (colour + 80h) flips
// the glyph's pixels by the colour and leaves the others alone.
//
// Beside the pixels every page keeps a grid of the character and attribute
// last written to each cell (30 rows x 80 columns), so the screen can be read
// back as text. Drawing with the graphics calls does not change the grid.
#include <cstdint>
#include <string>
#include <string_view>

namespace arkn {

inline constexpr int kGridRows = 30;
inline constexpr int kGridCols = 80;

// Writes the CP866 `text` (up to a NUL) from cell (row, col) to the right, one
// cell per character, no wrapping: each cell is painted in the background
// nibble of `attr` with the full block, then the glyph is XORed in
// (foreground XOR background), so it shows in the foreground colour.
void put_text(int page, int row, int col, std::uint8_t attr, std::string_view text);

// Fills nrows x ncols cells from (row, col) with `ch` the same way.
void fill_cells(int page, int row, int col, int nrows, int ncols, std::uint8_t attr,
                std::uint8_t ch);

// Writes the glyphs of `text` by XOR only (foreground XOR background of
// `attr`) onto cells already filled with the background: the body text of a
// window over its bar.
void put_text_xor(int page, int row, int col, std::uint8_t attr, std::string_view text);

// The video BIOS character write: `count` copies of `ch` from (row, col) on
// `page` in colour `bl` (bit 7 set: XOR). Records nothing in the text grid.
void bios_write_char(int page, int row, int col, std::uint8_t ch, std::uint8_t bl, int count);

// The text grid: one row of `page` as 80 CP866 characters (blank where
// nothing was written), and the character and attribute of one cell.
std::string screen_row(int page, int row);
std::uint8_t screen_char(int page, int row, int col);
std::uint8_t screen_attr(int page, int row, int col);
// Forgets the grid of `page` (blanks, attribute 0); `cleardevice` does this too.
void clear_text_grid(int page);

// Height of a character cell in pixels in the current mode (8, 14 or 16).
int cell_height();

// The text cursor of the video BIOS. Nothing shows it in graphics mode; the
// services keep the values so that a saved cursor can be put back.
struct TextCursor {
  int row = 0;
  int col = 0;
  int shape = 0x0607;  // start line in the high, end line in the low byte
};
TextCursor get_text_cursor(int page);                 // function 03h
void set_text_cursor_pos(int page, int row, int col); // function 02h
void set_text_cursor_shape(int shape);                // function 01h

}  // namespace arkn
