#pragma once
// Classic mechanisms built in code, the same models as examples/*.json: real
// dimensions in metres, the driving crank turning once over 72 positions in 1 s.
#include <memory>
#include <string>
#include <vector>

#include "model/model.h"

namespace arkn::test {

// A named mechanism for table-driven tests.
struct Mechanism {
  std::string name;
  std::unique_ptr<MODEL> (*build)();
};

// Central crank-slider: crank 0.1 m, rod 0.4 m; module 3.
std::unique_ptr<MODEL> crank_slider();
// Crank-rocker four-bar 0.1 / 0.35 / 0.3 / 0.4 m; module 4.
std::unique_ptr<MODEL> four_bar();
// The four-bar with a slider driven from its rocker: two contours sharing the
// rocker, the second starting at the end of the coupler; modules 4 and 3.
std::unique_ptr<MODEL> six_bar();
// The four-bar whose coupler is a rigid triangle of two vectors tied by a "+"
// link on their angles; module 4 with the coupler angle driving the link.
std::unique_ptr<MODEL> coupler_triangle();
// A crank-slider driven through a gear pair: the crank's angle follows the
// driving gear by an "i=" ratio link of 2.
std::unique_ptr<MODEL> geared_slider();
// Spatial: a crank driving a telescopic strut to a fixed ball joint; module 11.
std::unique_ptr<MODEL> spatial_strut();

// Spatial RSSR four-bar: crank about z, a coupler between two ball joints, a
// rocker about y; the coupler's A and B and the rocker's B close it (module 20).
std::unique_ptr<MODEL> rssr();

// All of the above.
const std::vector<Mechanism>& all_mechanisms();

// Bodies solved by the link pre-pass, beyond the examples: a rocking guide
// with an offset arm (module 1), a crank-slider whose rod carries two vectors
// (module 3), a four-bar whose coupler carries four vectors (three driven
// chains) and one whose coupler and rocker are both two-vector bodies (module 4).
const std::vector<Mechanism>& body_mechanisms();

// Spatial crank-slider on an inclined guide: the slider's length and the rod's
// A and B close it (module 18).
std::unique_ptr<MODEL> spatial_slider();

// Contours closed by Newton's method: the spatial crank-slider, and the
// crank-slider and four-bar with their functions in slots 1 and 2, where
// recognition finds no module (code 0).
const std::vector<Mechanism>& general_mechanisms();

// A crank-slider driven by its slider, as an engine is, with dead centres at
// positions 0, 36 and 71 exactly (module 4 on the crank's and the rod's angles).
std::unique_ptr<MODEL> slider_driven_crank();

// A parallelogram four-bar 1 / 2 / 1 / 2 m with change points at crank angles
// 0, π and 2π; module 4 with a fixed variant.
std::unique_ptr<MODEL> parallelogram_four_bar();

// Sets link `b` of vector `v`: parameter `src_par` of vector `src` through
// operation `op` with the factor `k`.
void link(MODEL& m, int v, int b, int src, int src_par, int op, double k);

}  // namespace arkn::test
