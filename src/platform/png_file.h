#pragma once
// Pictures of the screen as PNG files.
#include <cstdint>
#include <string>
#include <vector>

namespace arkn {

// Saves page `page` of the current screen (in its palette colours) as an RGB
// PNG. False with `error` when there is no screen or the file cannot be written.
bool save_png(const std::string& path, int page, std::string& error);
// Saves the visual page.
bool save_screen_png(const std::string& path, std::string& error);

// An RGB picture: width x height pixels of three bytes, row by row.
struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;
};

bool write_png(const std::string& path, const RgbImage& img, std::string& error);
// Reads a PNG of any colour type into RGB (for checks and comparisons).
bool read_png(const std::string& path, RgbImage& img, std::string& error);

}  // namespace arkn
