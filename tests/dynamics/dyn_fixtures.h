#pragma once
// Small models for the dynamics tests, their vectors set by hand.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "model/cp866.h"
#include "model/model.h"

namespace arkn::test {

// A model with the given contours (lists of vector numbers) in solving order.
inline std::unique_ptr<MODEL> model_with(const std::vector<std::vector<int>>& contours) {
  auto m = std::make_unique<MODEL>();
  m->n_contur = static_cast<std::int16_t>(contours.size());
  for (std::size_t c = 0; c < contours.size(); ++c) {
    m->contur_order[c] = static_cast<std::int16_t>(c);
    CONTUR& k = m->conturs[c];
    k.n_vec = static_cast<std::int16_t>(contours[c].size());
    for (std::size_t j = 0; j < contours[c].size(); ++j)
      k.vec[j] = static_cast<std::int16_t>(contours[c][j]);
  }
  return m;
}

// Sets L, A and their rates of a planar vector.
inline void set_vec(Vector& v, double l, double a, double vl = 0, double q = 0, double wl = 0,
                    double e = 0) {
  v.par = {l, a, 0};
  v.vel = {vl, q, 0};
  v.acc = {wl, e, 0};
}

// Central crank-slider driven by the angle of crank 1, φ_k = 2πk/71 at
// t_k = k/71 s (ω = 2π rad/s, uniform) over 72 positions, with
// exact derivatives. Crank 1 O→A (r), rod 2 A→B (l, angle sought), slider
// vector 3 B→O along −x (length sought); module 3.
inline std::unique_ptr<MODEL> crank_slider(double r, double l) {
  auto m = model_with({{1, 2, 3}});
  m->n_arg = 1;
  m->n_pos = 72;
  m->deriv_mode = 1;
  m->time_arg.value[0] = 0;
  m->time_arg.value[71] = 1;
  m->args[0].vec = 1;
  m->args[0].par = kParA;
  m->args[0].value[0] = 0;
  m->args[0].value[71] = 2 * 3.14159265358979323846;
  set_vec(m->vectors[1], r, 0);
  set_vec(m->vectors[2], l, 0);
  set_vec(m->vectors[3], r + l, 3.14159265358979323846);
  CONTUR& c = m->conturs[0];
  c.unk_vec = {3, 2, 0};
  c.unk_par = {kParL, kParA, kNoPar};
  c.module = 3;
  c.variant[0] = 1;
  return m;
}

// Splits a report into its lines (each without its leading line break), UTF-8.
inline std::vector<std::string> report_lines(const std::string& cp866_text) {
  std::vector<std::string> out;
  const std::string s = cp866_to_utf8(cp866_text);
  std::size_t at = 0;
  while (at <= s.size()) {
    std::size_t nl = s.find('\n', at);
    if (nl == std::string::npos) nl = s.size();
    out.push_back(s.substr(at, nl - at));
    at = nl + 1;
  }
  return out;
}

}  // namespace arkn::test
