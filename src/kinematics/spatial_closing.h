#pragma once
// Closing a chain of spatial vectors, x = L cos A cos B, y = L sin A,
// z = L cos A sin B: the counterparts of close_vector and two_lengths.
#include "kinematics/vector_table.h"

namespace arkn {

// Sets L, A and B of u so that it closes the other listed vectors; A comes out
// in −π/2..π/2 and L never negative. A zero base-plane part gives B = −π/2.
// The directions the angles were found from are left in the trig memo.
void spatial_close_vector(VecList list, int u, Vectors vectors);

// Sets the lengths of u0, u1, u2, whose directions (A, B) are known. Three
// coplanar directions (|det| ≤ 1e-8) give three zero lengths.
void three_lengths(VecList list, int u0, int u1, int u2, Vectors vectors);

}  // namespace arkn
