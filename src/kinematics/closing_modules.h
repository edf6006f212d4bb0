#pragma once
// The four planar closing modules: closed-form solutions of a contour's
// closure Σ L·(cos A, sin A) = 0 for two of its parameters. Only positions are
// found here; the derivatives come from the driver or the exact formulas. An
// angle a module finds is left in the trig memo with the direction it was
// found from (carry_cos_sin), so nothing turns it back into cos and sin.
#include "kinematics/vector_table.h"
#include "model/contur.h"

namespace arkn {

// x − 2π·n with n the nearest integer, by remainder.
double norm_angle_outside(double x);

// The angle in −π..π with the same sine and cosine as x: x − 2π·n with n the
// nearest integer, without the loss of asin near ±π/2. For π < |x| ≤ 4π one
// step of 2π is exact (the operands are within a factor 2 of each other),
// which is what remainder gives, at a fraction of its cost; farther out
// remainder does it.
inline double norm_angle(double x) {
  if (x > kPi) {
    x -= 2 * kPi;
    return x > kPi ? norm_angle_outside(x) : x;
  }
  if (x < -kPi) {
    x += 2 * kPi;
    return x < -kPi ? norm_angle_outside(x) : x;
  }
  return x;
}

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

// The same four modules once the sum of the other listed vectors is known:
// `others` is Σ L·(cos A, sin A) over the list without the module's own
// vectors, as the functions above find it. A cycle sums over lists it has
// resolved beforehand; t, f and g are the numbers `close` records. Each
// returns the directions of its two own vectors after the solve (U twice;
// U1, U2; S, T; F, G), the pairs the trig memo then holds for them.
TwoDirections close_vector_given(Planar others, Vector& u);
TwoDirections two_lengths_given(Planar others, Vector& u1, Vector& u2);
TwoDirections length_angle_given(Planar others, Vector& s, Vector& t, int t_vec, int variant,
                                 Close_Contur& close);
TwoDirections two_angles_given(Planar others, Vector& f, Vector& g, int f_vec, int g_vec,
                               int variant, Close_Contur& close);

}  // namespace arkn
