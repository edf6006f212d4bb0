#pragma once
// The piston-stroke law "задание №14": filling the model from six numbers, and
// its report.
#include "model/arg.h"
#include "model/ed_izm.h"
#include "model/model.h"

namespace arkn {

class ReportStream;

enum class LawResult : int {
  kApplied = 0,   // the model now holds the law's positions, time and arguments
  kNoTime = 1,    // |law_to| <= 1e-5: the model is unchanged
  kBadCount = 2,  // fewer than 2 or more than 72 positions: the model is unchanged
};

// Fills n_pos, n_arg, the time table and arguments 0..2 (L, V and W of the
// piston vector) from the law.
LawResult apply_law(MODEL& model, const Law_14& law);

// Writes the law: its formula, then its six numbers in display units.
void print_law(const Law_14& law, const ED_IZM& units, ReportStream& out);

}  // namespace arkn
