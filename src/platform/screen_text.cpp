// The text grid of the screen written as a UTF-8 text file.
#include "platform/screen_text.h"

#include <algorithm>
#include <cstdio>

#include "model/cp866.h"
#include "platform/cells.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/png_file.h"

namespace arkn {

// Writes the character grid as UTF-8 lines and picks text or PNG for a screen shot by the file
// name. Only rows that fit the screen height whole are taken, up to the grid's own limit.
std::string screen_text(int page) {
  const int rows = std::min((getmaxy() + 1) / cell_height(), kGridRows);
  std::string out;
  for (int r = 0; r < rows; ++r) out += cp866_to_utf8(screen_row(page, r)) + "\n";
  return out;
}

bool save_screen_text(const std::string& path, std::string& error) {
  if (!framebuffer()) {
    error = "no screen to save in " + path;
    return false;
  }
  const std::string text = screen_text(getvisualpage());
  std::FILE* f = std::fopen(path.c_str(), "wb");
  bool ok = f != nullptr && std::fwrite(text.data(), 1, text.size(), f) == text.size();
  // Buffered bytes may reach the disk only at closing, so a failed close counts as a failed write.
  if (f != nullptr && std::fclose(f) != 0) ok = false;
  if (!ok) error = "cannot write " + path;
  return ok;
}

bool save_screen_shot(const std::string& path, std::string& error) {
  // The test is case-sensitive: "a.TXT" is saved as PNG.
  if (path.ends_with(".txt")) return save_screen_text(path, error);
  return save_screen_png(path, error);
}

}  // namespace arkn
