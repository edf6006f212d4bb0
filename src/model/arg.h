#pragma once
// A per-position table: a model argument, the time of the positions, and the
// base of the active forces and moments.
#include <array>
#include <cstdint>

#include "graphs/graf.h"
#include "model/limits.h"

namespace arkn {

struct Arg {
  std::int16_t vec = 1;         // vector number 1..50 whose parameter the argument drives
  std::int16_t par = 0;         // parameter code 0..8 (L A B V Q dB W E ddB)
  std::int16_t reserved4 = 0;
  std::int16_t mark = 1;        // argument graph point: 0 marker, 1 line, 2 marker and line
  std::int16_t text_rows = 1;   // text rows under the argument graph, 10 pixels each
  std::int16_t reserved10 = 1;
  std::int16_t grid = 1;        // 1 = the argument graph draws a dotted grid
  std::int16_t reserved14 = 0;
  std::int16_t same_scale = 0;  // 1 = both axes use the smaller scale
  std::array<std::int16_t, 4> graph_box{};      // graph rectangle in pixels: left, right, top, bottom
  std::array<std::int16_t, kMaxPos> given{};    // per position: 1 = value entered there
  std::array<double, kMaxPos> value{};          // per position: the value, internal units
  Graf graf;                                    // the series of the argument graph

  Arg() {
    given[0] = 1;
    given[kMaxPos - 1] = 1;
  }
};

template <class V>
void visit(V& v, Arg& r) {
  v("vec", r.vec);
  v("par", r.par);
  v("reserved4", r.reserved4);
  v("mark", r.mark);
  v("text_rows", r.text_rows);
  v("reserved10", r.reserved10);
  v("grid", r.grid);
  v("reserved14", r.reserved14);
  v("same_scale", r.same_scale);
  v("graph_box", r.graph_box);
  v("given", r.given);
  v("value", r.value);
  v("graf", r.graf);
}

// The piston-stroke law "задание №14": six numbers that fill the time table and
// three arguments. A member of the root record; its image is the law file.
struct Law_14 {
  std::int16_t law_n = 0;    // number of calculation positions, 0..72
  std::int16_t law_vec = 0;  // driving vector (the piston), 0..50
  double law_so = 0;         // piston stroke So, metres
  double law_l0 = 0;         // initial length of the driving vector, metres
  double law_to = 0;         // work time to, seconds
  double law_a = 0;          // time offset a, seconds
};

template <class V>
void visit(V& v, Law_14& r) {
  v("law_n", r.law_n);
  v("law_vec", r.law_vec);
  v("law_so", r.law_so);
  v("law_l0", r.law_l0);
  v("law_to", r.law_to);
  v("law_a", r.law_a);
}

}  // namespace arkn
