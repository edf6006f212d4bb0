// The picture under a window, kept in memory while the window is open.
//
// It is one graphics-library image of the on-screen part of the window's
// rectangle, frame and shadow included: windows are closed in the reverse
// order of opening (the window list sees to that), so putting the image back
// restores exactly what was there before.
#include <algorithm>
#include <string>

#include "model/cp866.h"
#include "platform/cells.h"
#include "platform/graphics.h"
#include "tui/events.h"
#include "tui/okno.h"

namespace arkn::tui {

namespace {

constexpr std::size_t kDefaultPictureMemory = std::size_t{64} << 20;
std::size_t g_limit = kDefaultPictureMemory;
std::size_t g_used = 0;

constexpr std::uint8_t kMessageAttr = 0x5E;
constexpr int kMessageCol = 2;

// Remembers the text grid of the window's cells.
void save_grid(const Okno& w, SavedPicture& pic) {
  pic.grid_row = w.row;
  pic.grid_col = w.col;
  pic.grid_rows = std::min(w.total_rows(), kGridRows - w.row);
  pic.grid_cols = std::min<int>(w.width, kGridCols - w.col);
  pic.grid.clear();
  for (int r = 0; r < pic.grid_rows; ++r)
    for (int k = 0; k < pic.grid_cols; ++k)
      pic.grid.push_back({screen_char(w.page, pic.grid_row + r, pic.grid_col + k),
                          screen_attr(w.page, pic.grid_row + r, pic.grid_col + k)});
}

// Writes the remembered grid back, run by run of one attribute; the picture
// put back afterwards makes the pixels exact.
void restore_grid(int page, const SavedPicture& pic) {
  for (int r = 0; r < pic.grid_rows; ++r) {
    const auto* cells = &pic.grid[static_cast<std::size_t>(r * pic.grid_cols)];
    int k = 0;
    while (k < pic.grid_cols) {
      std::string run;
      const std::uint8_t attr = cells[k].attr;
      int start = k;
      for (; k < pic.grid_cols && cells[k].attr == attr; ++k)
        run.push_back(static_cast<char>(cells[k].ch ? cells[k].ch : ' '));
      put_text(page, pic.grid_row + r, pic.grid_col + start, attr, run);
    }
  }
}

}  // namespace

void set_picture_memory(std::size_t bytes) { g_limit = bytes; }
std::size_t picture_memory_used() { return g_used; }

bool SavedPicture::take(std::size_t n, PixelRect area) {
  release();
  if (n == 0 || n > g_limit - std::min(g_used, g_limit)) return false;
  bytes_.assign(n, 0);
  area_ = area;
  g_used += n;
  return true;
}

void SavedPicture::release() {
  g_used -= bytes_.size();
  bytes_.clear();
  bytes_.shrink_to_fit();
}

bool Okno::save_under(Control& c) {
  PixelRect area = rects(c).total;
  area.x1 = std::max(area.x1, 0);
  area.y1 = std::max(area.y1, 0);
  area.x2 = std::min(area.x2, static_cast<int>(getmaxx()));
  area.y2 = std::min(area.y2, static_cast<int>(getmaxy()));
  if (!under.take(imagesize(area.x1, area.y1, area.x2, area.y2), area)) {
    put_text(page, c.rows - 1, kMessageCol, kMessageAttr, cp866(" нет памяти "));
    return false;
  }
  CursorHidden hidden(c);
  GraphicsGuard keep(page);
  getimage(area.x1, area.y1, area.x2, area.y2, under.data());
  save_grid(*this, under);
  state = kOpen;
  return true;
}

void Okno::restore_under(Control& c) {
  if (under.held()) {
    CursorHidden hidden(c);
    GraphicsGuard keep(page);
    restore_grid(page, under);
    putimage(under.area().x1, under.area().y1, under.data(), COPY_PUT);
  }
  under.release();
  state = kClosed;
}

}  // namespace arkn::tui
