#include "kinematics/vector_links.h"

#include <cmath>

namespace arkn {
namespace {

constexpr double kSmallDivisor = 1e-5;  // a "/" constant at or below this changes nothing

// Value and its first and second time derivatives.
struct Motion {
  double x, v, a;
};

// x = s^K, x' = K·s^(K−1)·s', x'' = K·(K−1)·s^(K−2)·s'² + K·s^(K−1)·s''.
// Each is stored only when finite, so s ≤ 0 with a power the reals do not
// allow leaves the dependent as it was.
void power_link(const Motion& s, double k, Motion& x) {
  const double p = std::pow(s.x, k);
  if (!std::isfinite(p)) return;
  x.x = p;
  const double d1 = (k == 0) ? 0 : k * std::pow(s.x, k - 1);
  const double d2 = (k == 0 || k == 1) ? 0 : k * (k - 1) * std::pow(s.x, k - 2);
  const double v = d1 * s.v;
  const double a = d2 * s.v * s.v + d1 * s.a;
  if (std::isfinite(v)) x.v = v;
  if (std::isfinite(a)) x.a = a;
}

}  // namespace

LinkRef link_source(Vectors vectors, int v, int b) {
  const Vector* r = vec_in(vectors, v);
  if (!r || b < kParL || b > kParB) return {0, kNoPar};
  const int sv = r->link_vec[b], sp = r->link_par[b];
  if (sp < kParL || sp > kParB || sv < 1 || !vec_in(vectors, sv)) return {0, kNoPar};
  return {static_cast<std::int16_t>(sv), static_cast<std::int16_t>(sp)};
}

void apply_link(int v, int b, Vectors vectors) {
  const LinkRef src = link_source(vectors, v, b);
  if (src.par == kNoPar) return;
  Vector& d = vectors[v];
  const Vector& sv = vectors[src.vec];
  const Motion s{sv.par[src.par], sv.vel[src.par], sv.acc[src.par]};
  Motion x{d.par[b], d.vel[b], d.acc[b]};
  const double k = std::abs(d.link_k[b]);
  // Every operation carries the derivatives by the chain rule, so that the
  // exact derivatives downstream agree with the positions.
  switch (d.link_op[b]) {
    case kLinkAdd: x = {s.x + k, s.v, s.a}; break;
    case kLinkSub: x = {s.x - k, s.v, s.a}; break;
    case kLinkMul: x = {k * s.x, k * s.v, k * s.a}; break;
    case kLinkDiv:
      if (k > kSmallDivisor) x = {s.x / k, s.v / k, s.a / k};
      break;
    case kLinkPow: power_link(s, k, x); break;
    case kLinkRatio:
      // Transmission: the dependent turns by K times the source's change since
      // the previous evaluation, x += K·(s − s_prev); so x' = K·s', x'' = K·s''.
      x = {x.x + (s.x - d.link_prev[b]) * k, k * s.v, k * s.a};
      d.link_prev[b] = s.x;
      break;
    default: return;  // not an operation of this program
  }
  d.par[b] = x.x;
  d.vel[b] = x.v;
  d.acc[b] = x.a;
}

void apply_chain(std::span<const LinkRef> chain, Vectors vectors) {
  for (std::size_t i = 1; i < chain.size(); ++i) apply_link(chain[i].vec, chain[i].par, vectors);
}

}  // namespace arkn
