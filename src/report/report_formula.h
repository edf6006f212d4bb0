#pragma once
// The formula of the model in the report: the contours drawn as boxes two side
// by side, in the calculated form with the values of their vectors, then the
// links between vector parameters.
#include "model/model.h"

namespace arkn {

class ReportStream;

// Parametric: the boxes and the links without values. Calculated: the boxes,
// the value tables of the current position and the links with their operands.
enum class FormulaKind { kParametric, kCalculated };

// Writes the heading, the boxes (and value tables) of every pair of contours in
// solving order, and the vector links.
void print_formula(const MODEL& model, FormulaKind kind, ReportStream& out);

// Writes the vector links: one line per linked parameter of a used vector,
// naming the arguments and contour functions that drive it; with values in the
// calculated form.
void print_links(const MODEL& model, FormulaKind kind, ReportStream& out);

}  // namespace arkn
