#pragma once
// Which closing module solves a contour, read from its unknowns.
#include "model/contur.h"
#include "model/model.h"

namespace arkn {

// Sets `module` from unk_par and unk_vec: 1..4 for the planar modules, 11..30
// for the spatial sets, 0 for a set no module solves. A planar set with a B in
// it keeps the code the contour had.
void recognise_module(CONTUR& contur, int space_mode);

// Recognises the module of every contour in use, in solving order.
void recognise_modules(MODEL& model);

}  // namespace arkn
