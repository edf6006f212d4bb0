// Character cells painted the way the video BIOS writes characters in
// graphics mode, and the text grid kept beside the pixels.
#include "platform/cells.h"

#include <algorithm>

#include "platform/device.h"
#include "platform/fonts.h"

namespace arkn {

namespace {

constexpr std::uint8_t kBlock = 219;  // full block: paints the whole cell
constexpr int kCellW = 8;

TextCursor g_cursors[8];
int g_cursor_shape = 0x0607;

// The grid cell of (page, row, col), or nullptr off the grid.
GridCell* grid_cell(int page, int row, int col) {
  Device* d = device();
  if (!d || page < 0 || page >= kPages || row < 0 || row >= kGridRows || col < 0 ||
      col >= kGridCols)
    return nullptr;
  return &d->grids[page][static_cast<std::size_t>(row * kGridCols + col)];
}

// Records (ch, attr) in the grid.
void remember(int page, int row, int col, std::uint8_t ch, std::uint8_t attr) {
  if (GridCell* g = grid_cell(page, row, col)) *g = {ch, attr};
}

// Row r of the glyph of ch in the font of `h` rows; without a font only the
// block is known (solid).
std::uint8_t glyph_row(const Font* f, int h, std::uint8_t ch, int r) {
  if (f) return f->row(ch, r);
  return ch == kBlock && r >= 0 && r < h ? 0xFF : 0;
}

// Paints one character at cell (row, col) of `page` in colour `bl`.
void paint_char(Device& d, int page, long long row, long long col, std::uint8_t ch,
                std::uint8_t bl) {
  const int h = cell_height();
  const long long x0 = col * kCellW, y0 = row * h;
  if (x0 >= d.fb.width || y0 >= d.fb.height || x0 + kCellW <= 0 || y0 + h <= 0) return;
  const Font* f = screen_font(h);
  const bool xor_write = bl & 0x80;
  const std::uint8_t c = bl & 15;
  std::vector<std::uint8_t>& pix = d.fb.pages[page];
  for (int r = 0; r < h; ++r) {
    const std::uint8_t bits = glyph_row(f, h, ch, r);
    for (int x = 0; x < kCellW; ++x) {
      if (!on_screen(d.fb, x0 + x, y0 + r)) continue;
      std::uint8_t& p = pix[static_cast<std::size_t>((y0 + r) * d.fb.width + x0 + x)];
      const bool on = (bits >> (7 - x)) & 1;
      if (xor_write) p = on ? (p ^ c) & 15 : p;
      else p = on ? c : 0;
    }
  }
}

}  // namespace

int cell_height() {
  Device* d = device();
  if (!d) return 16;
  return d->fb.height >= 400 ? 16 : d->fb.height >= 350 ? 14 : 8;
}

void bios_write_char(int page, int row, int col, std::uint8_t ch, std::uint8_t bl, int count) {
  Device* d = device();
  if (!d || page < 0 || page >= kPages) return;
  // Only columns 0..79 can reach the 640 pixels of a row.
  const long long first = std::max<long long>(col, 0);
  const long long end = std::min<long long>(static_cast<long long>(col) + count, kGridCols);
  for (long long c = first; c < end; ++c) paint_char(*d, page, row, c, ch, bl);
  d->fb.mark(page, static_cast<long long>(row) * cell_height(),
             (static_cast<long long>(row) + 1) * cell_height() - 1);
}

void put_text(int page, int row, int col, std::uint8_t attr, std::string_view text) {
  const std::uint8_t bg = attr >> 4, fg = attr & 15;
  long long c = col;
  for (char chr : text) {
    if (chr == 0) break;
    if (c >= kGridCols) break;
    const auto ch = static_cast<std::uint8_t>(chr);
    const int cc = static_cast<int>(c);
    bios_write_char(page, row, cc, kBlock, bg, 1);
    bios_write_char(page, row, cc, ch, static_cast<std::uint8_t>((fg ^ bg) | 0x80), 1);
    remember(page, row, cc, ch, attr);
    ++c;
  }
}

void put_text_xor(int page, int row, int col, std::uint8_t attr, std::string_view text) {
  const std::uint8_t bg = attr >> 4, fg = attr & 15;
  long long c = col;
  for (char chr : text) {
    if (chr == 0 || c >= kGridCols) break;
    const auto ch = static_cast<std::uint8_t>(chr);
    const int cc = static_cast<int>(c);
    bios_write_char(page, row, cc, ch, static_cast<std::uint8_t>((fg ^ bg) | 0x80), 1);
    remember(page, row, cc, ch, attr);
    ++c;
  }
}

void fill_cells(int page, int row, int col, int nrows, int ncols, std::uint8_t attr,
                std::uint8_t ch) {
  if (nrows <= 0 || ncols <= 0) return;
  const std::uint8_t bg = attr >> 4, fg = attr & 15;
  // Rows and columns past the grid cannot reach the screen either.
  const long long r_end = std::min<long long>(static_cast<long long>(row) + nrows, kGridRows);
  const long long c_end = std::min<long long>(static_cast<long long>(col) + ncols, kGridCols);
  for (long long r = std::max(row, 0); r < r_end; ++r) {
    const int rr = static_cast<int>(r);
    bios_write_char(page, rr, col, kBlock, bg, ncols);
    bios_write_char(page, rr, col, ch, static_cast<std::uint8_t>((fg ^ bg) | 0x80), ncols);
    for (long long c = std::max(col, 0); c < c_end; ++c) remember(page, rr, static_cast<int>(c), ch, attr);
  }
}

std::string screen_row(int page, int row) {
  std::string out(kGridCols, ' ');
  for (int c = 0; c < kGridCols; ++c)
    if (GridCell* g = grid_cell(page, row, c)) out[c] = static_cast<char>(g->ch);
  return out;
}

std::uint8_t screen_char(int page, int row, int col) {
  GridCell* g = grid_cell(page, row, col);
  return g ? g->ch : ' ';
}

std::uint8_t screen_attr(int page, int row, int col) {
  GridCell* g = grid_cell(page, row, col);
  return g ? g->attr : 0;
}

void clear_text_grid(int page) {
  Device* d = device();
  if (d && page >= 0 && page < kPages) d->grids[page].fill(GridCell{});
}

TextCursor get_text_cursor(int page) {
  TextCursor t = g_cursors[page & 7];
  t.shape = g_cursor_shape;
  return t;
}

void set_text_cursor_pos(int page, int row, int col) {
  g_cursors[page & 7].row = row;
  g_cursors[page & 7].col = col;
}

void set_text_cursor_shape(int shape) { g_cursor_shape = shape; }

}  // namespace arkn
