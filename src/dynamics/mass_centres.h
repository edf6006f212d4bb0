#pragma once
// Centres of mass: the motion of every point mass of the mechanism, the total
// mass, and the common centre of mass, with their report tables.
#include "dynamics/dinam.h"
#include "model/ed_izm.h"
#include "model/model.h"

namespace arkn {

class ReportStream;

// One walk at position pos over the solved vectors of the model. print_pass 0
// prints the rows of the point-mass table (with its head at position 0) to
// out; any other value computes only. Both set mass_sum (at position 0) and
// mass_center of model.dinam.
void mass_centres(MODEL& model, int print_pass, int pos, ReportStream* out);

// Prints the total mass (at position 0) and the row of position pos of the
// common-centre table, closing the table after the last position.
void print_mass_centre(const Dinam& dinam, int space_mode, int pos, int n_pos, const ED_IZM& units,
                       ReportStream& out);

}  // namespace arkn
