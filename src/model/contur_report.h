#pragma once
// The two contour tables of the report: the parameters of the contour's vectors
// and the coordinates of their end points.
#include <array>

#include "model/contur.h"
#include "model/ed_izm.h"
#include "model/limits.h"
#include "model/vector.h"

namespace arkn {

class ReportStream;

// Which groups of columns the parameter table prints.
struct ParamGroups {
  bool positions = true;      // L, A (and B)
  bool velocities = true;     // their first time derivatives
  bool accelerations = true;  // their second time derivatives
};

// Writes the start point and, per vector of the contour, the chosen groups.
void print_params(const CONTUR& contur, ParamGroups groups, int space_mode, const ED_IZM& units,
                  const std::array<Vector, kVecRecords>& vectors, ReportStream& out);

// Writes the start point and the end point of every vector of the contour;
// `start_end` is the end point of start_vec (the origin when it is 0), metres.
void print_coords(const CONTUR& contur, int space_mode, const std::array<double, 3>& start_end,
                  const ED_IZM& units, const std::array<Vector, kVecRecords>& vectors,
                  ReportStream& out);

}  // namespace arkn
