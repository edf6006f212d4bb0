#pragma once
// Settings of the increments and derivatives table of one parameter.
#include <cstdint>

namespace arkn {

struct Z_v {
  std::int16_t zv_vec = 1;   // vector number, 1..50
  std::int16_t zv_kind = 1;  // 0 the length of the vector, 1 its angle
  double zv_scale = 1.0;     // drawing scale: displayed units per millimetre
};

template <class V>
void visit(V& v, Z_v& r) {
  v("zv_vec", r.zv_vec);
  v("zv_kind", r.zv_kind);
  v("zv_scale", r.zv_scale);
}

}  // namespace arkn
