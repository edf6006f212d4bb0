#pragma once
// A hand-worked planar model of two contours, shared by the plan and DXF tests.
//
// Contour 0 starts at (0.1, 0) and runs 0.3 along x, 0.4 up and back to its
// start. Contour 1 starts 0.1 right of the end of vector 2, at (0.5, 0.4):
// 0.2 up, open after vector 4 by 0.1, then 0.5 to the left from the end of
// the gap. No model argument drives it, so every position is the same.
#include <cmath>
#include <memory>
#include <numbers>

#include "model/model.h"

namespace arkn::test {

inline std::unique_ptr<MODEL> two_contours() {
  constexpr double pi = std::numbers::pi;
  auto m = std::make_unique<MODEL>();
  m->n_contur = 2;
  m->n_arg = 0;
  auto vec = [&](int v, double l, double a, double b = 0) { m->vectors[v].par = {l, a, b}; };
  vec(1, 0.3, 0);
  vec(2, 0.4, pi / 2, 0.7);  // B is ignored in a planar model
  vec(3, 0.5, pi + std::atan2(0.4, 0.3));
  vec(4, 0.2, pi / 2);
  vec(5, 0.5, pi);
  CONTUR& c0 = m->conturs[0];
  c0.n_vec = 3;
  c0.vec[0] = 1, c0.vec[1] = 2, c0.vec[2] = 3;
  c0.xo = 0.1;
  CONTUR& c1 = m->conturs[1];
  c1.n_vec = 2;
  c1.vec[0] = 4, c1.vec[1] = 5;
  c1.start_vec = 2;
  c1.xo = 0.1;
  c1.close = {1, 4, 0.1};
  return m;
}

}  // namespace arkn::test
