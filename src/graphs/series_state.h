#pragma once
// State of one collecting pass over the positions, owned by whoever runs the
// cycle (a graph window, the report, the DXF export), so that two passes never
// disturb each other.
#include <array>

#include "model/limits.h"

namespace arkn {

struct SeriesState {
  int drawn = 0;                               // positions drawn so far in this pass
  std::array<double, kMaxSeries> dep_scale{};  // dependent-scale divisor per series; 0 = none yet
};

}  // namespace arkn
