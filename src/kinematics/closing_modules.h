#pragma once
// The four planar closing modules: closed-form solutions of a contour's
// closure Σ L·(cos A, sin A) = 0 for two of its parameters. Only positions are
// found here; the derivatives come from the driver or the exact formulas.
// These take the vector list; planar_modules.h has the same modules once the
// sum of the other vectors is known.
#include "kinematics/planar_modules.h"
#include "kinematics/vector_table.h"
#include "model/contur.h"

namespace arkn {

// Module 1: sets L and A of u so that u closes the other listed vectors.
// The length is never negative; a zero sum gives length 0 and angle −π/2.
void close_vector(VecList list, int u, Vectors vectors);

// Module 2: sets the lengths of u1 and u2, whose directions are known.
// Parallel directions give L1 = −X (along u2's frame) and L2 = 0.
void two_lengths(VecList list, int u1, int u2, Vectors vectors);

// Module 3: the length of one of p, q and the angle of the other; code1 = 0
// says the length belongs to p. code2 is not used. Writes `close`.
void length_angle(VecList list, int code1, int p, int code2, int q, int variant,
                  Vectors vectors, Close_Contur& close);

// Module 4: the angles of f and g, whose lengths are known (and are replaced by
// their magnitudes). Writes `close`.
void two_angles(VecList list, int f, int g, int variant, Vectors vectors, Close_Contur& close);

}  // namespace arkn
