#pragma once
// The graph windows: one result window per graph family, each with its
// numbering dialog, panel-settings dialog and position list.
#include <cstdint>

#include "app/spase_dat.h"

namespace arkn::graph_windows {

// The result windows 19, 20, 25, 26 and 27 (graph_window.cpp).
std::int16_t dependencies_window(std::int16_t msg, SPASE_DAT& root);
std::int16_t sums_window(std::int16_t msg, SPASE_DAT& root);
std::int16_t angles_window(std::int16_t msg, SPASE_DAT& root);
std::int16_t reduced_window(std::int16_t msg, SPASE_DAT& root);
std::int16_t indicators_window(std::int16_t msg, SPASE_DAT& root);

// Forgets the geometry and focus every graph window and dialog keeps (a new
// run in the same process).
void reset_graph_windows();

}  // namespace arkn::graph_windows
