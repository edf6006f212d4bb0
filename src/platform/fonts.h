#pragma once
// The code page 866 screen fonts: PSF1 files of 256 glyphs, 8 pixels wide, one
// byte per row with the leftmost pixel in the high bit, read at run time.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace arkn {

struct Font {
  int height = 0;                          // rows per glyph: 8, 14 or 16; 0 = not loaded
  std::array<std::uint8_t, 256 * 32> rows{};  // glyph g, row r at g * 32 + r

  // Row r of glyph g (bit 7 = leftmost pixel); 0 outside the glyph.
  std::uint8_t row(std::uint8_t g, int r) const {
    return r >= 0 && r < height ? rows[g * 32u + static_cast<unsigned>(r)] : 0;
  }
};

// Reads a PSF1 file with 256 glyphs of `height` rows. On failure returns false
// and says why in `error`.
bool load_psf(const std::string& path, int height, Font& font, std::string& error);

// Directories searched for "866_8x16.psf", "866_8x14.psf" and "866_8x8.psf",
// in order. The default is the system's console-cyrillic directory; a program
// may put its own directory in front.
void set_font_dirs(std::string_view dirs_separated_by_colons);

// Loads the three fonts (16, 14, 8 rows) from the first directory holding
// each. Returns false with a message naming the file and the directories
// searched when one cannot be read. Loading twice does nothing.
bool load_screen_fonts(std::string& error);

// The loaded font of `height` rows (8, 14 or 16), or nullptr.
const Font* screen_font(int height);

}  // namespace arkn
