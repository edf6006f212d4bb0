#pragma once
// Which item covers each character cell of the screen: menus and choice
// grids find the neighbour of an item by walking over this map.
#include <array>
#include <cstdint>

#include "platform/cells.h"

namespace arkn::tui {

// The mark of a cell that no item covers.
inline constexpr std::int16_t kNoItem = 3000;

class CellMap {
 public:
  CellMap() { cells_.fill(kNoItem); }

  // Item `k` covers `len` cells from (row, col); cells off the grid are skipped.
  void mark(int row, int col, int len, std::int16_t k);
  // The item at (row, col), kNoItem there or off the grid.
  std::int16_t at(int row, int col) const;

  // The first item left (dir -1) or right (dir 1) of `col` on `row`,
  // starting at `col` itself. Past the edge of the grid it goes on from the
  // other edge when `wrap` is set, else gives kNoItem.
  std::int16_t walk_row(int row, int col, int dir, bool wrap) const;
  // The first item on the rows above (dir -1) or below (dir 1) `row`, taken
  // from `rows` screen rows with wrapping: on each row the search runs right
  // from `col` over all columns, wrapping at the right edge.
  std::int16_t walk_rows(int row, int col, int dir, int rows) const;

 private:
  std::array<std::int16_t, kGridRows * kGridCols> cells_;
};

}  // namespace arkn::tui
