// The CP866 screen fonts: PSF1 files read at run time.
#include "platform/fonts.h"

#include <fstream>
#include <iterator>
#include <vector>

namespace arkn {

namespace {

constexpr std::uint8_t kPsf1Magic0 = 0x36, kPsf1Magic1 = 0x04;

std::string g_dirs = "/usr/share/console-cyrillic:/usr/share/consolefonts";
Font g_fonts[3];  // 16, 14 and 8 rows
// Set only once all three fonts are in, so a failed load is tried again on the next call.
bool g_loaded = false;

// Slot of a font height in g_fonts, or -1.
int slot(int height) { return height == 16 ? 0 : height == 14 ? 1 : height == 8 ? 2 : -1; }

// The directories of g_dirs in order.
std::vector<std::string> dir_list() {
  std::vector<std::string> out;
  std::size_t start = 0;
  // Empty entries are skipped, so "a::b" gives a and b. The last entry ends at the string's size,
  // which moves start one past it and ends the loop.
  while (start <= g_dirs.size()) {
    std::size_t end = g_dirs.find(':', start);
    if (end == std::string::npos) end = g_dirs.size();
    if (end > start) out.push_back(g_dirs.substr(start, end - start));
    start = end + 1;
  }
  return out;
}

}  // namespace

// Every check comes before the first write to font, so a failed load leaves its earlier contents
// intact.
bool load_psf(const std::string& path, int height, Font& font, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
  // The size test must come first: it guarantees the four header bytes that the tests here and
  // below index.
  if (bytes.size() < 4 || bytes[0] != kPsf1Magic0 || bytes[1] != kPsf1Magic1) {
    error = path + " is not a PSF1 font";
    return false;
  }
  // Font keeps 32 bytes per glyph, so a taller glyph would run into the next one's rows.
  if (bytes[3] != height || height < 1 || height > 32) {
    error = path + ": glyphs of " + std::to_string(bytes[3]) + " rows, " +
            std::to_string(height) + " expected";
    return false;
  }
  // Header plus 256 glyphs of one byte per row: 4 + 256 * 16 = 4100 bytes for the 16-row font.
  // Anything after that is ignored.
  const std::size_t need = 4 + 256u * static_cast<std::size_t>(height);
  if (bytes.size() < need) {
    error = path + " is cut short";
    return false;
  }
  // A 512-glyph font (mode bit 0) is accepted too: its first half is used.
  font.height = height;
  font.rows.fill(0);
  // The file packs glyphs at `height` bytes each, while Font spaces them 32 apart. With 16 rows,
  // glyph 65 is read from byte 4 + 65 * 16 = 1044 and stored at 65 * 32 = 2080.
  for (unsigned g = 0; g < 256; ++g)
    for (int r = 0; r < height; ++r)
      font.rows[g * 32 + static_cast<unsigned>(r)] = bytes[4 + g * static_cast<unsigned>(height) +
                                                           static_cast<unsigned>(r)];
  return true;
}

void set_font_dirs(std::string_view dirs) {
  g_dirs = std::string(dirs);
  g_loaded = false;
  // Height 0 makes screen_font return nullptr until load_screen_fonts runs again; the glyph bytes
  // themselves stay.
  for (Font& f : g_fonts) f.height = 0;
}

bool load_screen_fonts(std::string& error) {
  if (g_loaded) return true;
  const int heights[3] = {16, 14, 8};
  for (int height : heights) {
    const std::string name = "866_8x" + std::to_string(height) + ".psf";
    bool found = false;
    std::string why;
    for (const std::string& dir : dir_list()) {
      // Each failure overwrites why, so the final message gives the reason from the last directory
      // tried.
      if (load_psf(dir + "/" + name, height, g_fonts[slot(height)], why)) {
        found = true;
        break;
      }
    }
    if (!found) {
      error = "The screen font " + name + " (code page 866, from the console-cyrillic package) " +
              "was not found in " + g_dirs + (why.empty() ? "" : " (" + why + ")");
      return false;
    }
  }
  g_loaded = true;
  return true;
}

const Font* screen_font(int height) {
  int s = slot(height);
  // Never loads anything itself; a height without a slot and a font not yet loaded both give
  // nullptr, which callers must handle.
  return s >= 0 && g_fonts[s].height ? &g_fonts[s] : nullptr;
}

}  // namespace arkn
