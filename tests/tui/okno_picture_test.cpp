// Pictures that matter, pixel for pixel against expectations worked out
// here: a framed window with shadow and title, and a pull-down with hot
// letters, a selected item and a disabled one.
#include <string>

#include "model/cp866.h"
#include "platform/graphics.h"
#include "tui/codes.h"
#include "tui/menu.h"
#include "tui/okno.h"
#include "tui_fixture.h"

namespace arkn::tui {
namespace {

constexpr int kDesktop = CYAN;

// The expected colour of a framed, shadowed window's pixel, or -1 when the
// pixel lies in its cells (the caller knows those).
int frame_or_shadow(int x, int y, int px, int py, int pw, int ph) {
  const int x2 = px + pw - 1, y2 = py + ph - 1;
  if (x >= px && x <= x2 && y >= py && y <= y2) {
    const int inset = std::min(std::min(x - px, x2 - x), std::min(y - py, y2 - y));
    if (inset >= 4) return -1;
    if (inset == 0 || inset == 3) return BLACK;
    // Top and left white, right and bottom light grey; the top-right pixel
    // belongs to the right side, the bottom-left one to the left side.
    const bool top = y == py + inset && x < x2 - inset;
    const bool left = x == px + inset && y > py + inset;
    return top || left ? WHITE : LIGHTGRAY;
  }
  const bool below = y > y2 && y <= y2 + 4 && x >= px + 4 && x <= x2 + 4;
  const bool right = x > x2 && x <= x2 + 4 && y >= py + 4 && y <= y2;
  return below || right ? BLACK : kDesktop;
}

// The colour of pixel (x, y) inside cell (row, col) showing `ch` in `attr`.
int cell_pixel(int x, int y, int row, int col, std::uint8_t ch, std::uint8_t attr) {
  const std::uint8_t bits = glyph_bits(ch, 16, y - row * 16);
  return (bits >> (7 - (x - col * 8))) & 1 ? attr & 15 : attr >> 4;
}

class Pictures : public TuiTest {
 protected:
  void SetUp() override {
    TuiTest::SetUp();
    setfillstyle(SOLID_FILL, kDesktop);
    bar(0, 0, getmaxx(), getmaxy());
  }
};

TEST_F(Pictures, FramedWindowWithShadowAndTitle) {
  const std::string title = cp866(" Окно ");
  const std::string text = cp866("Текст");
  Okno w;
  w.setup(5, 1, 1, 10, 4, 24, 5, kNormalSize, title, text, cfg);
  ASSERT_EQ(w.handle(kOknoOpen, c), 1);
  // Title row: 24 cells, the zoomable mark, the title from cell 3, the boxes.
  std::string line = std::string(" ") + char(254) + " " + title;
  line.resize(24, ' ');
  line[21] = char(30);
  line[22] = 'x';
  expect_picture("framed_window", [&](int x, int y) {
    const int f = frame_or_shadow(x, y, 76, 60, 200, 104);
    if (f >= 0) return f;
    const int row = y / 16, col = x / 8;
    if (row == 4) return cell_pixel(x, y, row, col, line[col - 10], 0x1F);
    const int k = col - 10;
    const std::uint8_t ch = row == 5 && k < 5 ? text[k] : ' ';
    return cell_pixel(x, y, row, col, ch, 0x70);
  });
  w.handle(kOknoClose, c);
  expect_picture("framed_window_closed", [](int, int) { return kDesktop; });
}

TEST_F(Pictures, PullDownWithHotLettersSelectedAndDisabledItems) {
  const MenuItemDef table[] = {
      {" Первый ", 0, 0, 0x78},
      {" Второй ", 0, 1, 0x79},
      {" Третий ", 0, 2, 0x7A, 1, kItemDisabled},
      kMenuEnd,
  };
  const MenuItems items = MenuItems::from_table(table);
  Menu m;
  m.setup(3, 1, 1, 5, 3, 4, 1, " ", items, kFixedSize, cfg);
  m.selected = 1;
  ASSERT_EQ(m.handle(kMenuOpen, c), 1);
  EXPECT_EQ(m.okno.width, 8) << "the window grows to its items";
  EXPECT_EQ(m.okno.height, 3);
  // The selected item is the first drawn; move the bar down to the disabled
  // one and back up for a second picture.
  const auto expected = [&](int sel) {
    return [&, sel](int x, int y) {
      const int f = frame_or_shadow(x, y, 36, 44, 72, 56);
      if (f >= 0) return f;
      const int row = y / 16, col = x / 8, k = row - 3, pos = col - 5;
      const std::uint8_t ch = static_cast<std::uint8_t>(items.texts[k * 8 + pos]);
      std::uint8_t attr = k == sel ? (k == 2 ? cfg.menu_sel_disabled : cfg.menu_selected)
                                   : (k == 2 ? cfg.menu_disabled : cfg.menu_body);
      if (pos == 1 && k != 2) attr = static_cast<std::uint8_t>((attr & 0xF0) | cfg.menu_hot);
      return cell_pixel(x, y, row, col, ch, attr);
    };
  };
  expect_picture("menu_selected", expected(1));
  play("key Down");
  next_event();
  EXPECT_EQ(m.handle(kMenuRun, c), kDone);
  EXPECT_EQ(m.selected, 2);
  expect_picture("menu_disabled_selected", expected(2));
}

}  // namespace
}  // namespace arkn::tui
