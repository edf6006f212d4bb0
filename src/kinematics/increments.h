#pragma once
// The table of increments and derivatives of one vector parameter, with the
// lengths they have on a drawing at a chosen scale.
#include <array>

#include "kinematics/z_v.h"
#include "model/ed_izm.h"
#include "model/limits.h"
#include "model/vector.h"
#include "report/report_stream.h"

namespace arkn {

// What the table keeps from its first position to the later ones.
struct IncrementsState {
  double base = 0;  // the parameter at position 0, internal units
  double m_v = 0;   // velocity scale, displayed units per millimetre
  double m_w = 0;   // acceleration scale, displayed units per millimetre
};

// Writes the lines of position k of N (T the time of the last position,
// seconds) after that position was solved: the heading and scales at k = 0,
// the row of k, the closing rule after k = N - 1. A zero scale, time or
// number of positions writes its message once at k = 0 and no table; a vector
// number or kind outside the table writes nothing.
void increments_row(const Z_v& zv, int k, int n, double t, const ED_IZM& units,
                    const std::array<Vector, kVecRecords>& vectors, IncrementsState& st,
                    ReportStream& out);

}  // namespace arkn
