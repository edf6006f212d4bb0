#pragma once
// Active loads: forces and moments whose magnitude per position is an `Arg` table.
#include <cstdint>

#include "model/arg.h"
#include "model/text.h"

namespace arkn {

struct Force : Arg {
  std::int16_t app_vec = 0;  // vector to which the force is applied, 0..50
  std::int16_t dir_vec = 0;  // vector whose direction gives the line of action, 0..50
  double dir_a = 0;          // angle A of the line of action from that direction, radians
  double dir_b = 0;          // angle B likewise (spatial), radians
  double Lr = 0;             // radius vector length from the start of app_vec, metres
  double Ar = 0;             // radius vector angle relative to app_vec, radians
  double Br = 0;             // radius vector second angle (spatial), radians

  Force() {
    value.fill(0);
    given.fill(0);
    given[0] = 1;
    given[kMaxPos - 1] = 1;
  }
};

template <class V>
void visit(V& v, Force& r) {
  visit(v, static_cast<Arg&>(r));
  v("app_vec", r.app_vec);
  v("dir_vec", r.dir_vec);
  v("dir_a", r.dir_a);
  v("dir_b", r.dir_b);
  v("Lr", r.Lr);
  v("Ar", r.Ar);
  v("Br", r.Br);
}

struct Moment : Arg {
  std::int16_t app_vec = 0;          // vector to which the moment is applied, 0..50
  std::int16_t plane = 0;            // plane of action: 0 XY, 1 ZY, 2 XZ
  Text<6, 6> plane_codes{"XYZYXZ"};  // two letters per plane, no terminator
};

template <class V>
void visit(V& v, Moment& r) {
  visit(v, static_cast<Arg&>(r));
  v("app_vec", r.app_vec);
  v("plane", r.plane);
  v("plane_codes", r.plane_codes);
}

}  // namespace arkn
