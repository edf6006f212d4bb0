// Start of the graphics screen from the configuration.
#include <gtest/gtest.h>

#include <memory>

#include "platform/fonts.h"
#include "platform/framebuffer.h"
#include "platform/graphics.h"
#include "platform/graphics_start.h"

namespace arkn {
namespace {

// The first two go into the configuration; the others are what start_graphics must leave in the
// control record.
struct ModeCase {
  std::int16_t vga, vga_hi;
  int max_y, rows;
  double cell_h;
};

TEST(GraphicsStart, ModeAndGeometryFollowTheConfiguration) {
  // Rows follow from the cell height: 480 / 16 = 30 and 350 / 14 = 25.
  const ModeCase cases[] = {
      {1, 1, 479, 30, 16.0},  // VGA 640 x 480
      {1, 0, 349, 25, 14.0},  // VGA 640 x 350
      {0, 1, 349, 25, 14.0},  // EGA 640 x 350, whatever byte 55 says
  };
  for (const ModeCase& c : cases) {
    // A fresh record for each case, so no geometry from the previous mode can satisfy the checks.
    auto root = std::make_unique<SPASE_DAT>();
    root->config.vga = c.vga;
    root->config.vga_hi = c.vga_hi;
    const GraphicsStart r = start_graphics(*root);
    ASSERT_TRUE(r.ok) << r.message;
    const Control& k = root->control;
    EXPECT_EQ(k.max_x, 639);
    EXPECT_EQ(k.max_y, c.max_y);
    EXPECT_EQ(k.cols, 80);
    EXPECT_EQ(k.rows, c.rows);
    EXPECT_EQ(k.cell_w, 8.0);
    EXPECT_EQ(k.cell_h, c.cell_h);
    EXPECT_EQ(k.ind_page, 0);
    // The indicator sits in the last text row, 29 or 24. From column 76 its three letters fit
    // within the 80 columns.
    EXPECT_EQ(k.ind_row, c.rows - 1);
    EXPECT_EQ(k.ind_col, 76);
    closegraph();
  }
}

TEST(GraphicsStart, DefaultSettingsAndThePalette) {
  auto root = std::make_unique<SPASE_DAT>();
  ASSERT_TRUE(start_graphics(*root).ok);
  EXPECT_EQ(getcolor(), LIGHTGRAY);
  EXPECT_EQ(getbkcolor(), BLACK);
  EXPECT_EQ(getlinesettings().linestyle, SOLID_LINE);
  // Drawn one pixel wide like the normal width, but reported back as 2.
  EXPECT_EQ(getlinesettings().thickness, 2);
  EXPECT_EQ(gettextsettings().horiz, LEFT_TEXT);
  EXPECT_EQ(gettextsettings().vert, CENTER_TEXT);
  EXPECT_EQ(gettextsettings().font, SMALL_FONT);
  // The record's placeholder palette 0..15 gives the standard colours.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(getpalette(i), kStandardPalette[i]) << i;
  closegraph();

  // A real palette is passed on as it is.
  for (int i = 0; i < 16; ++i) root->config.palette[i] = static_cast<std::int16_t>(63 - i);
  root->config.page = 1;
  ASSERT_TRUE(start_graphics(*root).ok);
  // The values 63 down to 48 fit the six bits of a palette entry and differ from the placeholder,
  // so a replacement by the standard colours would show here.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(getpalette(i), 63 - i) << i;
  EXPECT_EQ(getvisualpage(), 1) << "the configured text page is the one shown";
  EXPECT_EQ(getactivepage(), 1);
  closegraph();
}

TEST(GraphicsStart, MissingFontsEndTheProgramWithAMessage) {
  auto root = std::make_unique<SPASE_DAT>();
  set_font_dirs("/nonexistent/fonts");
  const GraphicsStart r = start_graphics(*root);
  // The directory list lives outside the record, so it is put back before the checks; later tests
  // in the same process load their fonts from it.
  set_font_dirs("/usr/share/console-cyrillic");
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.exit_code, kExitNoFonts);
  EXPECT_NE(r.message.find("866_8x16.psf"), std::string::npos) << r.message;
  // The failed start must not leave a graphics screen open.
  EXPECT_FALSE(graphics_open());
}

}  // namespace
}  // namespace arkn
