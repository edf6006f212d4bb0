#pragma once
// Start of the graphics screen from the configuration.
#include <string>

#include "app/spase_dat.h"

namespace arkn {

struct GraphicsStart {
  bool ok = false;
  int exit_code = 0;     // when not ok: the code the program ends with
  std::string message;   // when not ok: what to tell the user (empty: nothing)
};

// Exit code of a program that cannot find its screen fonts.
inline constexpr int kExitNoFonts = 3;

// Sets the video mode the configuration asks for (VGA 640 x 480 when Config
// bytes 53 and 55 are 1, VGA 640 x 350 when only byte 53 is, else EGA
// 640 x 350; automatic detection when that fails), loads the screen fonts,
// sets the palette from the configuration, background 0, colour 7, solid lines
// of thickness 2, text left and vertically centred in the small font, and
// writes the screen geometry into `Control`: cols, rows, max_x, max_y,
// cell_w, cell_h and the indicator place.
GraphicsStart start_graphics(SPASE_DAT& root);

}  // namespace arkn
