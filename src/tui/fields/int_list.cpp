/*
 * Removes a value by moving later ones down; an invalid index changes nothing.
 */
#include "tui/fields/int_list.h"

#include <algorithm>

namespace arkn::tui {

void IntList::remove(int i) const {
  if (i < 0 || i >= count) return;
  std::copy(values.begin() + i + 1, values.begin() + count, values.begin() + i);
  --count;
}

}  // namespace arkn::tui
