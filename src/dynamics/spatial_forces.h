#pragma once
// The force analysis of one position of a spatial model: the loads and the
// coefficients of its system, and the pairs' forces from the solution (see
// force_analysis.h for the reading of the model).
#include "dynamics/force_analysis.h"

namespace arkn {

// Writes the system of the solved position pos; false when a load leaves the
// plane of a planar mechanism (the result is then not determined).
bool write_spatial_system(const MODEL& model, int pos, ForceAnalysis& fa);

// The force of every pair on its `after` element from the solution in fa.b.
void read_spatial_forces(const MODEL& model, ForceAnalysis& fa);

// The unit direction of vector v: (cos A, sin A, 0) in a planar model, else
// (cos A cos B, sin A, cos A sin B).
std::array<double, 3> unit_of(const MODEL& model, int v);

}  // namespace arkn
