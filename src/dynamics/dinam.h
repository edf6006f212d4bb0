#pragma once
// The dynamics of a model: active loads, centre-of-mass totals, reaction
// tables, and the graph families of reduced loads and dynamic indicators.
#include <array>
#include <cstdint>

#include "graphs/graf.h"
#include "model/limits.h"
#include "model/loads.h"

namespace arkn {

// Reduced loads and inertia: a ZAV whose X axis is the position number.
struct Pr_n_i : ZAV {
  Pr_n_i() {
    codes.set("N FnMnm j dmdjFyMy ");
    for (Graf& g : graf) {
      g.x_vec = 1;
      g.y_vec = 1;
      g.x_type = -1;
      g.y_type = 0;
      g.x_par = 0;
      g.y_par = 0;
    }
  }
};

template <class V>
void visit(V& v, Pr_n_i& r) {
  visit(v, static_cast<ZAV&>(r));
}

// Per-position values of one reduction link, all in internal units.
struct Graf_Dinam_2 {
  std::int16_t red_vec = 1;                 // vector of the reduction link
  std::int16_t red_rot = 1;                 // 0 translational reduction, 1 rotational
  std::array<double, kMaxPos> coord{};      // reduction coordinate (L or A of red_vec)
  std::array<double, kMaxPos> f_red{};      // reduced force (moment) of the active loads
  std::array<double, kMaxPos> m_red{};      // reduced mass (moment of inertia)
  double f_use = 0;                         // useful resistance
  std::array<double, kMaxPos> dm_red{};     // dm_red/dcoord; later the steady-motion times
  std::array<double, kMaxPos> f_bal{};      // balancing force; later the steady-motion velocities
  double j_fly = 0;                         // flywheel moment of inertia (or mass)
  double w_mean = 0;                        // mean velocity of the steady motion
  double irreg = 0;                         // coefficient of irregularity
};

template <class V>
void visit(V& v, Graf_Dinam_2& r) {
  v("red_vec", r.red_vec);
  v("red_rot", r.red_rot);
  v("coord", r.coord);
  v("f_red", r.f_red);
  v("m_red", r.m_red);
  v("f_use", r.f_use);
  v("dm_red", r.dm_red);
  v("f_bal", r.f_bal);
  v("j_fly", r.j_fly);
  v("w_mean", r.w_mean);
  v("irreg", r.irreg);
}

// Dynamic indicators: a Pr_n_i family with the per-position values of each link.
struct Dinam_2 : Pr_n_i {
  std::array<Graf_Dinam_2, kMaxSeries> graf_d{};

  Dinam_2() {
    codes.set("N V Q m j dmdjFyMyA B V QaQbW EaEb  ");
    n_graf = 1;
  }
};

template <class V>
void visit(V& v, Dinam_2& r) {
  visit(v, static_cast<Pr_n_i&>(r));
  v("graf_d", r.graf_d);
}

using ReactionTable = std::array<std::array<double, kMaxContVec>, kMaxContur>;  // [contour][joint]

struct Dinam {
  std::int16_t reserved0 = 1;                     // not used
  std::int16_t n_force = 2;                       // active forces in use, 0..3
  std::int16_t n_moment = 1;                      // active moments in use, 0..3
  double mass_sum = 0;                            // total mass, kg
  std::array<double, 3> mass_center{};            // common centre of mass, metres
  ReactionTable reac_rod{};                       // reaction in the link
  ReactionTable reac_joint{};                     // reaction in the joint
  ReactionTable reac_a{};                         // angle A of the joint reaction, radians
  ReactionTable reac_b{};                         // angle B of the joint reaction, radians
  std::array<Force, kMaxForce> forces{};          // active forces
  std::array<Moment, kMaxMoment> moments{};       // active moments
  Pr_n_i pr_n_i;                                  // reduced loads and inertia graphs
  Dinam_2 dinam_2;                                // dynamic indicators
};

template <class V>
void visit(V& v, Dinam& r) {
  v("reserved0", r.reserved0);
  v("n_force", r.n_force);
  v("n_moment", r.n_moment);
  v("mass_sum", r.mass_sum);
  v("mass_center", r.mass_center);
  v("reac_rod", r.reac_rod);
  v("reac_joint", r.reac_joint);
  v("reac_a", r.reac_a);
  v("reac_b", r.reac_b);
  v("forces", r.forces);
  v("moments", r.moments);
  v("pr_n_i", r.pr_n_i);
  v("dinam_2", r.dinam_2);
}

}  // namespace arkn
