#pragma once
// Report texts of the mass characteristics of a link and of the active loads.
#include "model/ed_izm.h"
#include "model/loads.h"
#include "model/vector.h"

namespace arkn {

class ReportStream;

// Writes the inertia of one link and the table of its centres of mass.
void print_mass(const Mass& mass, int space_mode, const ED_IZM& units, ReportStream& out);

// Writes the line of action and the point of application of a force, then its values.
void print_force(const Force& force, int space_mode, int n_pos, const ED_IZM& units,
                 ReportStream& out);

// Writes the vector and the plane of a moment, then its values.
void print_moment(const Moment& moment, int n_pos, const ED_IZM& units, ReportStream& out);

}  // namespace arkn
