#pragma once
// Dynamic indicators of a machine from the reduced loads of a whole cycle:
// useful resistance, steady-motion speed, the velocities and times of the
// steady motion, its irregularity, and the flywheel that keeps it.
#include <array>
#include <string>

#include "dynamics/dinam.h"
#include "model/ed_izm.h"
#include "model/limits.h"
#include "model/vector.h"

namespace arkn {

class ReportStream;

using VectorArray = std::array<Vector, kVecRecords>;

// The reduction link of one indicator graph, as the vectors of the last solved
// position describe it.
struct ReductionLink {
  bool rotational = true;  // reduction to the rotation (Q) rather than the translation (V)
  double v_last = 0;       // its V or Q at the last position solved, m/s or rad/s
  double own_inertia = 0;  // its own inertia: Jz (rotational) or its point masses (translational)
};

// The link named by graph i of the indicators family, or false when the graph
// names no user vector or a parameter other than 0 (V) and 1 (Q).
bool reduction_link(const Graf& graf, const VectorArray& vectors, ReductionLink& link);

// Indicators of one link from the arrays reduce_loads left for n_pos positions;
// replaces f_bal by the steady-motion velocities and dm_red by their times.
void link_indicators(Graf_Dinam_2& g, int n_pos, const ReductionLink& link);

// Indicators of every graph of the family; run once after a full cycle of
// reduce_loads, with the vectors still holding its last position.
void indicators(Dinam_2& dinam_2, int n_pos, const VectorArray& vectors);

// The dynamic-indicators section of the report, for every graph of the family.
void print_indicators(const Dinam& dinam, const ED_IZM& units, ReportStream& out);

// The seven text rows the indicators window shows under its panel (graph 0),
// code page 866, each as the row's format leaves it.
std::array<std::string, 7> indicator_rows(const Dinam& dinam, const ED_IZM& units);

}  // namespace arkn
