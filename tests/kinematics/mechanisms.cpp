#include "mechanisms.h"

#include <cmath>
#include <initializer_list>
#include <numbers>

namespace arkn::test {
namespace {

constexpr double kPi = std::numbers::pi;

// A model of `n_contur` contours driven by the angle of vector `crank` from 0
// to 2π over 72 positions and 1 s, exact derivatives.
std::unique_ptr<MODEL> base(int n_contur, int crank) {
  auto m = std::make_unique<MODEL>();
  m->n_contur = static_cast<std::int16_t>(n_contur);
  m->n_arg = 1;
  m->n_pos = 72;
  m->deriv_mode = 1;
  m->time_arg.value[0] = 0;
  m->time_arg.value[71] = 1;
  Arg& a = m->args[0];
  a.vec = static_cast<std::int16_t>(crank);
  a.par = kParA;
  a.value[0] = 0;
  a.value[71] = 2 * kPi;
  return m;
}

void vec(MODEL& m, int v, double l, double a, double b = 0) {
  m.vectors[v].par = {l, a, b};
}

// Contour k: its list and unknowns (vector, code) pairs, module and variant.
void contur(MODEL& m, int k, std::initializer_list<int> list,
            std::initializer_list<std::pair<int, int>> unknowns, int module, int variant = 1) {
  CONTUR& c = m.conturs[k];
  c.n_vec = static_cast<std::int16_t>(list.size());
  int i = 0;
  for (int v : list) c.vec[i++] = static_cast<std::int16_t>(v);
  c.unk_par = {kNoPar, kNoPar, kNoPar};
  i = 0;
  for (auto [v, p] : unknowns) {
    c.unk_vec[i] = static_cast<std::int16_t>(v);
    c.unk_par[i++] = static_cast<std::int16_t>(p);
  }
  c.module = static_cast<std::int16_t>(module);
  c.variant[0] = static_cast<std::int16_t>(variant);
}

}  // namespace

void link(MODEL& m, int v, int b, int src, int src_par, int op, double k) {
  Vector& x = m.vectors[v];
  x.link_vec[b] = static_cast<std::int16_t>(src);
  x.link_par[b] = static_cast<std::int16_t>(src_par);
  x.link_op[b] = static_cast<std::int16_t>(op);
  x.link_k[b] = k;
}

std::unique_ptr<MODEL> crank_slider() {
  auto m = base(1, 1);
  vec(*m, 1, 0.1, 0);    // crank O→A
  vec(*m, 2, 0.4, 0);    // rod A→B, angle sought
  vec(*m, 3, 0.5, kPi);  // slider B→O along the line of the guide, length sought
  contur(*m, 0, {1, 2, 3}, {{3, kParL}, {2, kParA}}, 3);
  return m;
}

std::unique_ptr<MODEL> four_bar() {
  auto m = base(1, 1);
  vec(*m, 1, 0.1, 0);    // crank O→B
  vec(*m, 2, 0.35, 0);   // coupler B→C, angle sought
  vec(*m, 3, 0.3, 0);    // rocker C→D, angle sought
  vec(*m, 4, 0.4, kPi);  // frame D→O
  contur(*m, 0, {1, 2, 3, 4}, {{2, kParA}, {3, kParA}}, 4);
  return m;
}

std::unique_ptr<MODEL> six_bar() {
  auto m = four_bar();
  m->n_contur = 2;
  vec(*m, 5, 0.1, kPi / 2);  // D→E: up to the line of the slider guide
  vec(*m, 6, 0.3, 0);        // E→F: slider along the guide, length sought
  vec(*m, 7, 0.5, 0);        // F→C: second rod, angle sought
  contur(*m, 1, {3, 5, 6, 7}, {{6, kParL}, {7, kParA}}, 3);
  m->conturs[1].start_vec = 2;  // starts at C, the end of the coupler
  return m;
}

// A crank-slider driven by its slider, as an engine is: the slider's length
// goes 3 → 1 m over positions 0..36 and back to 3 m at 71. The crank (1 m)
// and the rod (2 m) are stretched at 3 m and folded at 1 m: dead centres at
// positions 0, 36 and 71 exactly. Module 4 on the crank's and the rod's angles.
std::unique_ptr<MODEL> slider_driven_crank() {
  auto m = base(1, 3);
  Arg& a = m->args[0];
  a.par = kParL;
  a.value[0] = 3;
  a.value[36] = 1;
  a.value[71] = 3;
  a.given[0] = a.given[36] = a.given[71] = 1;
  m->vectors[1].par = {1, 0.5, 0};   // crank O→A, angle sought
  m->vectors[2].par = {2, -0.3, 0};  // rod A→B, angle sought
  m->vectors[3].par = {3, kPi, 0};   // slider B→O, length driven
  contur(*m, 0, {1, 2, 3}, {{1, kParA}, {2, kParA}}, 4);
  return m;
}

// A parallelogram four-bar (crank 1, coupler 2, rocker 1, frame 2 m): a
// change point at crank angles 0, π and 2π, where all links are collinear.
// A fixed variant follows the parallelogram up to π and the crossed linkage
// after it.
std::unique_ptr<MODEL> parallelogram_four_bar() {
  auto m = four_bar();
  m->vectors[1].par = {1, 0, 0};
  m->vectors[2].par = {2, 0, 0};
  m->vectors[3].par = {1, 0, 0};
  m->vectors[4].par = {2, kPi, 0};
  return m;
}

std::unique_ptr<MODEL> coupler_triangle() {
  auto m = base(1, 1);
  // Coupler B→C of 0.35 m carried as B→P (0.25 m) and P→C (0.2 m) at a fixed
  // angle K: 0.35² = 0.25² + 0.2² + 2·0.25·0.2·cos K, so cos K = 0.2.
  vec(*m, 1, 0.1, 0);       // crank O→B
  vec(*m, 2, 0.25, 0);      // B→P, angle sought
  vec(*m, 3, 0.2, 0);       // P→C, angle = A2 + K
  vec(*m, 4, 0.3, 0);       // rocker C→D, angle sought
  vec(*m, 5, 0.4, kPi);     // frame D→O
  link(*m, 3, kParA, 2, kParA, kLinkAdd, std::acos(0.2));
  contur(*m, 0, {1, 2, 3, 4, 5}, {{2, kParA}, {4, kParA}}, 4);
  return m;
}

std::unique_ptr<MODEL> geared_slider() {
  auto m = base(1, 1);
  vec(*m, 1, 0.1, 0);    // driving gear, pitch radius 0.1 m (z = 40)
  vec(*m, 2, 0.05, 0);   // crank on the driven gear (z = 20): turns twice
  vec(*m, 3, 0.2, 0);    // rod, angle sought
  vec(*m, 4, 0.25, kPi); // slider, length sought
  link(*m, 2, kParA, 1, kParA, kLinkRatio, 2.0);
  contur(*m, 0, {2, 3, 4}, {{4, kParL}, {3, kParA}}, 3);
  return m;
}

std::unique_ptr<MODEL> spatial_strut() {
  auto m = base(1, 1);
  m->space_mode = 1;
  // Ball joint Q = (0.3, 0.1, 0.2) m; vector 2 leads from Q back to O.
  const double qx = 0.3, qy = 0.1, qz = 0.2;
  const double lq = std::sqrt(qx * qx + qy * qy + qz * qz);
  vec(*m, 1, 0.1, 0, 0);                                            // crank O→P in the x-y plane
  vec(*m, 3, 0.3, 0, 0);                                            // strut P→Q: L, A, B sought
  vec(*m, 2, lq, std::asin(-qy / lq), std::atan2(-qz, -qx));        // frame Q→O
  contur(*m, 0, {1, 3, 2}, {{3, kParL}, {3, kParA}, {3, kParB}}, 11);
  return m;
}

std::unique_ptr<MODEL> rssr() {
  auto m = base(1, 1);
  m->space_mode = 1;
  // Crank O→P about z, coupler P→R between two ball joints, rocker R→Q about
  // the y axis through Q = (0.3, 0.12, 0.15) m, frame Q→O. Stored: the
  // assembly with B3 = θ + acos(…) at a crank angle of 0 (see rssr.json).
  vec(*m, 1, 0.1, 0, 0);
  vec(*m, 2, 0.35, 0.3499567112430624, -0.41487385369427887);
  vec(*m, 3, 0.3, 0, 1.9137951721035016);
  vec(*m, 4, 0.3562302626111375, -0.3435808059460912, -2.677945044588987);
  contur(*m, 0, {1, 2, 3, 4}, {{2, kParA}, {2, kParB}, {3, kParB}}, 20);
  return m;
}

const std::vector<Mechanism>& all_mechanisms() {
  static const std::vector<Mechanism> all = {
      {"crank_slider", &crank_slider},         {"four_bar", &four_bar},
      {"six_bar", &six_bar},                   {"coupler_triangle", &coupler_triangle},
      {"geared_slider", &geared_slider},       {"spatial_strut", &spatial_strut},
      {"rssr", &rssr},
  };
  return all;
}

namespace {

std::unique_ptr<MODEL> rocking_guide() {
  auto m = base(1, 1);
  vec(*m, 1, 0.1, 0);             // crank O→P
  vec(*m, 2, 0.05, 0);            // arm P→X, square to the guide: A = A3 + π/2
  vec(*m, 3, 0.3, 0);             // guide X→G: L and A sought
  vec(*m, 4, 0.3, kPi);           // frame G→O
  link(*m, 2, kParA, 3, kParA, kLinkAdd, kPi / 2);
  contur(*m, 0, {1, 2, 3, 4}, {{3, kParL}, {3, kParA}}, 1);
  return m;
}

std::unique_ptr<MODEL> bent_rod_slider() {
  auto m = base(1, 1);
  vec(*m, 1, 0.1, 0);      // crank
  vec(*m, 2, 0.25, 0);     // rod A→M, angle sought
  vec(*m, 3, 0.2, 0);      // rod M→B at 0.3 rad to A→M
  vec(*m, 4, 0.5, kPi);    // slider, length sought
  link(*m, 3, kParA, 2, kParA, kLinkSub, 0.3);
  contur(*m, 0, {1, 2, 3, 4}, {{4, kParL}, {2, kParA}}, 3);
  return m;
}

std::unique_ptr<MODEL> four_piece_coupler() {
  auto m = base(1, 1);
  vec(*m, 1, 0.1, 0);     // crank
  vec(*m, 2, 0.1, 0);     // coupler pieces, each turned a little further
  vec(*m, 3, 0.1, 0);
  vec(*m, 4, 0.1, 0);
  vec(*m, 5, 0.1, 0);
  vec(*m, 6, 0.3, 0);     // rocker, angle sought
  vec(*m, 7, 0.4, kPi);   // frame
  link(*m, 3, kParA, 2, kParA, kLinkAdd, 0.3);
  link(*m, 4, kParA, 3, kParA, kLinkAdd, 0.3);  // a chain of two links
  link(*m, 5, kParA, 2, kParA, kLinkAdd, 0.9);
  contur(*m, 0, {1, 2, 3, 4, 5, 6, 7}, {{2, kParA}, {6, kParA}}, 4);
  return m;
}

std::unique_ptr<MODEL> two_bodies() {
  auto m = coupler_triangle();
  vec(*m, 4, 0.2, 0);      // rocker C→R, angle sought
  vec(*m, 6, 0.15, 0);     // rocker R→D at 0.5 rad
  vec(*m, 5, 0.4, kPi);    // frame
  link(*m, 6, kParA, 4, kParA, kLinkAdd, 0.5);
  contur(*m, 0, {1, 2, 3, 4, 6, 5}, {{2, kParA}, {4, kParA}}, 4);
  return m;
}

}  // namespace

const std::vector<Mechanism>& body_mechanisms() {
  static const std::vector<Mechanism> all = {
      {"rocking_guide", &rocking_guide},
      {"bent_rod_slider", &bent_rod_slider},
      {"four_piece_coupler", &four_piece_coupler},
      {"two_bodies", &two_bodies},
  };
  return all;
}

namespace {

// The empty first slot puts the functions where recognition does not look.
void shift_functions(CONTUR& c) {
  c.unk_vec = {c.unk_vec[0], c.unk_vec[0], c.unk_vec[1]};
  c.unk_par = {kNoPar, c.unk_par[0], c.unk_par[1]};
  c.module = 0;
}

std::unique_ptr<MODEL> shifted_crank_slider() {
  auto m = crank_slider();
  shift_functions(m->conturs[0]);
  return m;
}

std::unique_ptr<MODEL> shifted_four_bar() {
  auto m = four_bar();
  shift_functions(m->conturs[0]);
  return m;
}

}  // namespace

std::unique_ptr<MODEL> spatial_slider() {
  auto m = base(1, 1);
  m->space_mode = 1;
  // Crank O→P about z, rod P→S between two ball joints, slider S→G along a
  // guide inclined by A 0.3, B 0.4 through G = (0.05, 0.02, 0.03) m, frame G→O.
  vec(*m, 1, 0.1, 0, 0);
  vec(*m, 2, 0.4, -0.22465949626895923, -2.8626807195322446);
  vec(*m, 3, 0.3692125574161, 0.3, 0.4);
  vec(*m, 4, 0.061644140029689765, -0.3304226479114834, -2.601173153319209);
  contur(*m, 0, {1, 2, 3, 4}, {{3, kParL}, {2, kParA}, {2, kParB}}, 18);
  return m;
}

const std::vector<Mechanism>& general_mechanisms() {
  static const std::vector<Mechanism> all = {
      {"spatial_slider", &spatial_slider},
      {"shifted_crank_slider", &shifted_crank_slider},
      {"shifted_four_bar", &shifted_four_bar},
  };
  return all;
}

}  // namespace arkn::test
