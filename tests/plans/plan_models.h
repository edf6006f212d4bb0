#pragma once
// Hand-worked planar models shared by the plan and DXF tests.
#include <cmath>
#include <memory>
#include <numbers>

#include "model/model.h"

namespace arkn::test {

// Two contours. Contour 0 starts at (0.1, 0) and runs 0.3 along x, 0.4 up and back to its
// start. Contour 1 starts 0.1 right of the end of vector 2, at (0.5, 0.4):
// 0.2 up, open after vector 4 by 0.1, then 0.5 to the left from the end of
// the gap. No model argument drives it, so every position is the same.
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

// A central crank-slider, crank 0.1 m and rod 0.4 m, the crank turned by a
// quarter at each of 5 positions over 1 s. The slider end B = (0.1 cos θ +
// √(0.16 − 0.01 sin²θ), 0) is at 0.5, √0.15, 0.3, √0.15, 0.5; the crank end
// runs round the circle of 0.1.
inline std::unique_ptr<MODEL> crank_slider() {
  constexpr double pi = std::numbers::pi;
  auto m = std::make_unique<MODEL>();
  m->n_contur = 1;
  m->n_arg = 1;
  m->n_pos = 5;
  m->time_arg.given[4] = 1;
  m->time_arg.value[4] = 1;
  Arg& a = m->args[0];
  a.vec = 1;
  a.par = kParA;
  a.given[4] = 1;
  a.value[4] = 2 * pi;
  m->vectors[1].par = {0.1, 0, 0};   // crank O→A
  m->vectors[2].par = {0.4, 0, 0};   // rod A→B, angle sought
  m->vectors[3].par = {0.5, pi, 0};  // slider B→O, length sought
  CONTUR& c = m->conturs[0];
  c.n_vec = 3;
  c.vec[0] = 1, c.vec[1] = 2, c.vec[2] = 3;
  c.unk_vec = {3, 2, 0};
  c.unk_par = {kParL, kParA, kNoPar};
  c.module = 3;
  c.variant[0] = 1;
  return m;
}

}  // namespace arkn::test
