#pragma once
// A vector table to take graph points from, filled by hand per test.
#include <numbers>

#include "graphs/axis.h"
#include "model/ed_izm.h"

namespace arkn::test {

inline constexpr double kPi = std::numbers::pi;

// Sets L, A, B of vector v.
inline void set_par(VectorTable& t, int v, double l, double a, double b = 0) {
  t[static_cast<std::size_t>(v)].par = {l, a, b};
}

// A series of X type/vector/index against Y type/vector/index.
inline Graf series(int xt, int xv, int xp, int yt, int yv, int yp) {
  Graf g;
  g.x_type = static_cast<std::int16_t>(xt);
  g.x_vec = static_cast<std::int16_t>(xv);
  g.x_par = static_cast<std::int16_t>(xp);
  g.y_type = static_cast<std::int16_t>(yt);
  g.y_vec = static_cast<std::int16_t>(yv);
  g.y_par = static_cast<std::int16_t>(yp);
  return g;
}

}  // namespace arkn::test
