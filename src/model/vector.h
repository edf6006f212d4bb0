#pragma once
// One vector of the model: its parameters and their derivatives, the links of
// its parameters, and the mass characteristics of the link it stands for.
#include <array>
#include <cstdint>

#include "model/limits.h"

namespace arkn {

// Parameter codes of a vector.
enum ParCode : int { kParL = 0, kParA, kParB, kParV, kParQ, kParDB, kParW, kParE, kParDDB };

// Reserved block of every vector; nothing reads it.
struct LOCAL {
  std::int16_t reserved0 = 0;
  std::array<double, 3> reserved2{};
};

template <class V>
void visit(V& v, LOCAL& r) {
  v("reserved0", r.reserved0);
  v("reserved2", r.reserved2);
}

// Mass characteristics of a link: up to two point masses and its inertia.
struct Mass {
  std::int16_t n_mass = 1;                   // centres of mass of the link, 1..2
  std::array<double, kMaxCentres> m{};       // point masses, kg
  std::array<double, 3> j_axes{};            // Jx, Jy, Jz, kg·m²
  std::array<double, 3> j_prod{};            // Jxy, Jyz, Jzx, kg·m²
  std::array<double, kMaxCentres> dl{};      // per centre: length of its radius vector, metres
  std::array<double, kMaxCentres> da{};      // per centre: its angle relative to A, radians
  std::array<double, kMaxCentres> db{};      // per centre: its angle relative to B, radians
};

template <class V>
void visit(V& v, Mass& r) {
  v("n_mass", r.n_mass);
  v("m", r.m);
  v("j_axes", r.j_axes);
  v("j_prod", r.j_prod);
  v("dl", r.dl);
  v("da", r.da);
  v("db", r.db);
}

// Link operations of a parameter.
enum LinkOp : int { kLinkAdd = 0, kLinkSub, kLinkMul, kLinkDiv, kLinkPow, kLinkRatio, kLinkOps };

// Two-character symbols of the link operations, 2k and 2k+1 for code k.
inline constexpr const char* kLinkSymbols = "+ - * / ^ i=";

struct Vector {
  std::array<std::int16_t, 3> link_vec{};   // per parameter: vector it is linked to
  std::array<std::int16_t, 3> link_par;     // per parameter: linked parameter 0..2; 3 = no link
  std::array<std::int16_t, 3> link_op{};    // per parameter: link operation 0..5
  std::array<double, 3> link_k{};           // operand Delta (its absolute value is used)
  std::array<double, 3> link_prev{};        // operation 5: source value at the previous evaluation
  std::array<double, 3> par{};              // L (metres), A, B (radians)
  std::array<double, 3> vel{};              // dL/dt, dA/dt, dB/dt
  std::array<double, 3> acc{};              // d²L/dt², d²A/dt², d²B/dt²
  LOCAL local;                              // reserved
  Mass mass;                                // mass characteristics of the link

  Vector() { link_par.fill(kNoPar); }
};

template <class V>
void visit(V& v, Vector& r) {
  v("link_vec", r.link_vec);
  v("link_par", r.link_par);
  v("link_op", r.link_op);
  v("link_k", r.link_k);
  v("link_prev", r.link_prev);
  v("par", r.par);
  v("vel", r.vel);
  v("acc", r.acc);
  v("local", r.local);
  v("mass", r.mass);
}

}  // namespace arkn
