#pragma once
// A closed contour of vectors: its list, its unknowns, the module that solves
// it, the branch of the solution and its start point.
#include <array>
#include <cstdint>

#include "model/limits.h"

namespace arkn {

// Result of the last closing of a contour.
struct Close_Contur {
  std::int16_t open = 0;  // 1 when the module did not close the contour at the last solve
  std::int16_t vec = 0;   // the vector at which the contour stays open
  double delta = 0;       // metres by which that vector falls short of closing it
};

template <class V>
void visit(V& v, Close_Contur& r) {
  v("open", r.open);
  v("vec", r.vec);
  v("delta", r.delta);
}

struct CONTUR {
  std::int16_t n_vec = kMaxContVec;               // vectors in the contour, 0..10
  std::array<std::int16_t, kMaxContVec> vec;      // vector numbers 1..50 around the contour
  std::int16_t module = 0;                        // module code; 0 = none
  std::array<std::int16_t, 4> variant{};          // [0]: solution variant 1..4
  std::array<std::int16_t, 4> change_pos{};       // [0]: position where variants 3 and 4 switch
  std::array<std::int16_t, 3> unk_vec;            // vectors of the unknowns
  std::array<std::int16_t, 3> unk_par{};          // parameter codes 0..2 of the unknowns; 3 = empty
  std::int16_t start_vec = 0;                     // vector whose end is the start reference; 0 origin
  double xo = 0;                                  // start point offset x, metres
  double yo = 0;                                  // start point offset y, metres
  double zo = 0;                                  // start point offset z, metres (spatial)
  Close_Contur close;                             // result of the last closing

  CONTUR() {
    for (int i = 0; i < kMaxContVec; ++i) vec[i] = static_cast<std::int16_t>(i + 1);
    unk_vec.fill(vec[0]);
  }
};

template <class V>
void visit(V& v, CONTUR& r) {
  v("n_vec", r.n_vec);
  v("vec", r.vec);
  v("module", r.module);
  v("variant", r.variant);
  v("change_pos", r.change_pos);
  v("unk_vec", r.unk_vec);
  v("unk_par", r.unk_par);
  v("start_vec", r.start_vec);
  v("xo", r.xo);
  v("yo", r.yo);
  v("zo", r.zo);
  v("close", r.close);
}

}  // namespace arkn
