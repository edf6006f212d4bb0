// Start of the graphics screen: mode, fonts, palette, settings, geometry.
#include "platform/graphics_start.h"

#include "platform/cells.h"
#include "platform/fonts.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"

namespace arkn {

namespace {

// The mode the configuration asks for, then automatic detection.
bool open_mode(const Config& cfg) {
  int driver = EGA, mode = EGAHI;
  if (cfg.vga == 1) {
    driver = VGA;
    mode = cfg.vga_hi == 1 ? VGAHI : VGAMED;
  }
  initgraph(driver, mode, cfg.driver_dir.str());
  if (graphresult() == grOk) return true;
  driver = DETECT;
  initgraph(driver, mode, cfg.driver_dir.str());
  return graphresult() == grOk;
}

// The palette of the configuration. A palette of 0, 1, ..., 15 is the
// record's placeholder, not a choice: as hardware values it would show the
// colours 6 and 8..15 dim and wrong, so the standard palette stands in.
void set_palette(const Config& cfg) {
  bool placeholder = true;
  for (int i = 0; i < 16; ++i) placeholder = placeholder && cfg.palette[i] == i;
  for (int i = 0; i < 16; ++i) setpalette(i, placeholder ? kStandardPalette[i] : cfg.palette[i]);
}

// Cell grid and indicator place of the mode in Control.
void set_geometry(Control& c) {
  c.cols = 80;
  c.max_x = static_cast<std::int16_t>(getmaxx());
  c.max_y = static_cast<std::int16_t>(getmaxy());
  c.cell_w = 8.0;
  switch (c.max_y + 1) {
    case 200: c.cell_h = 8.0; c.rows = 25; break;
    case 350: c.cell_h = 14.0; c.rows = 25; break;
    case 400: c.cell_h = 16.0; c.rows = 25; break;
    case 480: c.cell_h = 16.0; c.rows = 30; break;
    default: break;
  }
  c.ind_page = 0;
  c.ind_row = static_cast<std::int16_t>(c.rows - 1);
  c.ind_col = static_cast<std::int16_t>(c.cols - 4);
}

}  // namespace

GraphicsStart start_graphics(SPASE_DAT& root) {
  Config& cfg = root.config;
  if (!open_mode(cfg)) return {false, 0, ""};
  std::string error;
  if (!load_screen_fonts(error)) {
    closegraph();
    return {false, kExitNoFonts, error};
  }
  set_palette(cfg);
  setbkcolor(BLACK);
  setcolor(LIGHTGRAY);
  setlinestyle(SOLID_LINE, 0, 2);
  settextjustify(LEFT_TEXT, CENTER_TEXT);
  settextstyle(SMALL_FONT, HORIZ_DIR, 1);
  // Text goes to the configured page, so that page is the one shown.
  if (cfg.page < kPages) {
    setvisualpage(cfg.page);
    setactivepage(cfg.page);
  }
  set_geometry(root.control);
  return {true, 0, ""};
}

}  // namespace arkn
