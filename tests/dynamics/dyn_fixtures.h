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
