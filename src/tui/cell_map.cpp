/*
 * Keeps one item number per screen cell in a flat row-by-row array, where later marks overwrite
 * earlier ones and both walks read through the bounds-checked at().
 */
#include "tui/cell_map.h"

namespace arkn::tui {

void CellMap::mark(int row, int col, int len, std::int16_t k) {
  if (row < 0 || row >= kGridRows) return;
  for (int c = col; c < col + len; ++c)
    if (c >= 0 && c < kGridCols) cells_[static_cast<std::size_t>(row * kGridCols + c)] = k;
}

std::int16_t CellMap::at(int row, int col) const {
  if (row < 0 || row >= kGridRows || col < 0 || col >= kGridCols) return kNoItem;
  return cells_[static_cast<std::size_t>(row * kGridCols + col)];
}

std::int16_t CellMap::walk_row(int row, int col, int dir, bool wrap) const {
  for (int n = 0; n < kGridCols; ++n) {
    if (col < 0 || col >= kGridCols) {
      if (!wrap) return kNoItem;
      col = col < 0 ? kGridCols - 1 : 0;
    }
    if (const std::int16_t k = at(row, col); k != kNoItem) return k;
    col += dir;
  }
  return kNoItem;
}

std::int16_t CellMap::walk_rows(int row, int col, int dir, int rows) const {
  if (rows <= 0 || rows > kGridRows) rows = kGridRows;
  // In C++ % keeps the sign, so adding kGridCols turns column -1 into the last column.
  col = ((col % kGridCols) + kGridCols) % kGridCols;
  for (int n = 0; n < rows; ++n) {
    // Stepping before looking leaves the starting row for last: from row 0 upward over 25 rows,
    // row 24 comes first.
    row = (row + dir + rows) % rows;
    for (int i = 0; i < kGridCols; ++i)
      if (const std::int16_t k = at(row, (col + i) % kGridCols); k != kNoItem) return k;
  }
  return kNoItem;
}

}  // namespace arkn::tui
