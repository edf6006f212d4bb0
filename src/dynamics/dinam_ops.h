#pragma once
// Operations of the dynamics record: keeping the active loads in step with the
// positions, and the reactions table of the report.
#include <array>
#include <cstdint>

#include "dynamics/dinam.h"
#include "model/contur.h"
#include "model/ed_izm.h"
#include "model/limits.h"

namespace arkn {

class ReportStream;

// Completes the tables of the forces and moments in use over n_pos positions.
void fill_loads(Dinam& dinam, int n_pos);

// Maps the tables of the forces and moments in use from n_old to n_new positions.
void resample_loads(Dinam& dinam, int n_new, int n_old);

// Prints the reactions table of every contour in solving order.
void print_reactions(const Dinam& dinam, int space_mode, int n_contur,
                     const std::array<std::int16_t, kMaxContur>& contur_order,
                     const std::array<CONTUR, kMaxContur>& conturs, const ED_IZM& units,
                     ReportStream& out);

}  // namespace arkn
