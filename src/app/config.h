#pragma once
// Screen colours, palette, video mode, the page used for text and the paths of
// a run. Attributes hold the background in the high and the foreground in the
// low nibble.
#include <array>
#include <cstdint>

#include "model/text.h"

namespace arkn {

struct Config {
  std::array<std::int16_t, 16> palette;  // hardware palette value of each colour index
  std::uint8_t desktop_attr = 0x70;      // attribute of the desktop
  std::uint8_t desktop_char = 0xB0;      // character the desktop is filled with (░)
  std::uint8_t win_body = 0x70;          // window body
  std::uint8_t win_title = 0x1F;         // window title, active
  std::uint8_t win_spare1 = 0x0F;        // window spare colour 1
  std::uint8_t win_title_inactive = 0x78;  // window title, inactive
  std::uint8_t win_spare2 = 0x04;        // window spare colour 2
  std::uint8_t menu_body = 0x70;         // the same five colours for menu windows
  std::uint8_t menu_title = 0x1F;
  std::uint8_t menu_spare1 = 0x0F;
  std::uint8_t menu_title_inactive = 0x78;
  std::uint8_t menu_spare2 = 0x04;
  std::uint8_t menu_selected = 0x1F;     // menu: selected item
  std::uint8_t menu_hot = 0x04;          // menu: foreground of hot letters
  std::uint8_t menu_disabled = 0x71;     // menu: disabled item
  std::uint8_t menu_sel_disabled = 0x07; // menu: selected disabled item
  std::uint8_t field_normal = 0x70;      // dialog field without focus
  std::uint8_t field_focus = 0x30;       // dialog field with focus
  std::uint8_t field_cursor = 0x04;      // dialog field cursor cell
  std::uint8_t reserved51 = 0x07;
  std::uint8_t reserved52 = 0x71;
  std::int16_t vga = 1;                  // 1 VGA adapter, otherwise EGA
  std::int16_t vga_hi = 1;               // with VGA: 1 640 x 480, otherwise 640 x 350
  std::uint8_t page = 0;                 // video page displayed and written to
  std::int16_t reserved58 = 0;
  std::int16_t cursor_pos = 0;           // text cursor position saved at start
  std::int16_t cursor_shape = 0;         // text cursor shape saved at start
  std::uint8_t reserved64 = 0;
  Text<30, 0> reserved_text;             // reserved, empty
  Text<30, 0> prog_dir_copy;             // copy of the program directory
  Text<30, 0> driver_dir;                // directory of the graphics drivers
  Text<41, 41> cmd_file;                 // model file named on the command line
  Text<41, 0> prog_dir;                  // directory of the program, with its separator

  Config() {
    for (int i = 0; i < 16; ++i) palette[i] = static_cast<std::int16_t>(i);
  }
};

template <class V>
void visit(V& v, Config& r) {
  v("palette", r.palette);
  v("desktop_attr", r.desktop_attr);
  v("desktop_char", r.desktop_char);
  v("win_body", r.win_body);
  v("win_title", r.win_title);
  v("win_spare1", r.win_spare1);
  v("win_title_inactive", r.win_title_inactive);
  v("win_spare2", r.win_spare2);
  v("menu_body", r.menu_body);
  v("menu_title", r.menu_title);
  v("menu_spare1", r.menu_spare1);
  v("menu_title_inactive", r.menu_title_inactive);
  v("menu_spare2", r.menu_spare2);
  v("menu_selected", r.menu_selected);
  v("menu_hot", r.menu_hot);
  v("menu_disabled", r.menu_disabled);
  v("menu_sel_disabled", r.menu_sel_disabled);
  v("field_normal", r.field_normal);
  v("field_focus", r.field_focus);
  v("field_cursor", r.field_cursor);
  v("reserved51", r.reserved51);
  v("reserved52", r.reserved52);
  v("vga", r.vga);
  v("vga_hi", r.vga_hi);
  v("page", r.page);
  v("reserved58", r.reserved58);
  v("cursor_pos", r.cursor_pos);
  v("cursor_shape", r.cursor_shape);
  v("reserved64", r.reserved64);
  v("reserved_text", r.reserved_text);
  v("prog_dir_copy", r.prog_dir_copy);
  v("driver_dir", r.driver_dir);
  v("cmd_file", r.cmd_file);
  v("prog_dir", r.prog_dir);
}

}  // namespace arkn
