#pragma once
// An engine indicator diagram: the working cycle that gives the gas force.
#include <cstdint>

namespace arkn {

struct DVS {
  std::int16_t strokes = 0;     // 0 two-stroke, 1 four-stroke
  std::int16_t force_no = 1;    // active force (1-based) that receives the gas force
  std::int16_t crank_vec = 0;   // vector of the crank
  std::int16_t piston_vec = 0;  // vector whose length is the piston position
  double in_open = 0;           // intake opens this angle before the dead centre, radians
  double in_close = 0;          // intake closes this angle after bottom dead centre, radians
  double ex_open = 0;           // exhaust opens this angle before bottom dead centre, radians
  double ex_close = 0;          // exhaust closes this angle after the dead centre, radians
  double reserved40 = 0;        // not used
  double ign_adv = 0;           // ignition advance before top dead centre, radians
  double inj_phase = 0;         // injection duration from ignition, radians
  double bore = 0;              // piston diameter, metres
  double compr = 0;             // compression ratio
  double p_rise = 0;            // pressure after ignition over pressure at ignition
  double p_work = 101000;       // pressure of the working medium, pascals
  double k_up = 1.4;            // adiabatic exponent of compression
  double k_down = 1.33;         // adiabatic exponent of expansion
};

template <class V>
void visit(V& v, DVS& r) {
  v("strokes", r.strokes);
  v("force_no", r.force_no);
  v("crank_vec", r.crank_vec);
  v("piston_vec", r.piston_vec);
  v("in_open", r.in_open);
  v("in_close", r.in_close);
  v("ex_open", r.ex_open);
  v("ex_close", r.ex_close);
  v("reserved40", r.reserved40);
  v("ign_adv", r.ign_adv);
  v("inj_phase", r.inj_phase);
  v("bore", r.bore);
  v("compr", r.compr);
  v("p_rise", r.p_rise);
  v("p_work", r.p_work);
  v("k_up", r.k_up);
  v("k_down", r.k_down);
}

}  // namespace arkn
