#pragma once
// Settings of the position plans view, kept with the model.
#include <array>
#include <cstdint>
#include <numbers>

#include "model/limits.h"

namespace arkn {

struct PLAN_POL {
  std::int16_t pos_mode = 0;     // 0 all positions drawn, 1 only the selected ones
  std::int16_t vec_mode = 0;     // 0 all vectors drawn, 1 only the selected ones
  std::int16_t frame_mode = 0;   // 0 photograph, 1 cinema
  std::int16_t numbering = 0;    // 1 = vector numbers shown
  std::int16_t coord_grid = 0;   // 1 = coordinate axes and lines shown
  std::int16_t colouring = 0;    // 1 = colours per position or per contour
  std::array<std::int16_t, kMaxPos> pos_sel;      // 1 = position k selected
  std::array<std::int16_t, kVecRecords> vec_sel;  // 1 = vector k selected
  std::int16_t view_x1 = 0;      // viewport left, pixels
  std::int16_t view_x2 = 0;      // viewport right
  std::int16_t view_y1 = 0;      // viewport top
  std::int16_t view_y2 = 0;      // viewport bottom
  std::int16_t zoom_mode = 0;    // 0 full model, 1 fragment
  std::int16_t reserved268 = 0;
  std::array<std::int16_t, 4> frag{};  // fragment rectangle x1, y1, x2, y2, pixels
  double screen_cx = 0;          // viewport centre x, pixels
  double screen_cy = 0;          // viewport centre y, pixels
  double org_x = 0;              // screen x of the model origin
  double org_y = 0;              // screen y of the model origin
  double org_z = 0;              // view depth of the centre
  std::array<double, 2> reserved318{};
  double scale = 0;              // pixels per metre in use
  double fit_scale = 0;          // scale that fits the extents
  double view_a = 0;             // first view angle, radians
  double view_b = std::numbers::pi / 2;  // second view angle, radians
  std::array<double, 9> rot{};   // view matrix, row by row
  double centre_x = 0;           // model point at the viewport centre, metres
  double centre_y = 0;
  double centre_z = 0;
  double auto_x = 0;             // middle of the extents, metres
  double auto_y = 0;
  double auto_z = 0;
  double reserved486 = 0;
  std::array<double, 6> ext{};   // x_min, x_max, y_min, y_max, z_min, z_max, metres

  PLAN_POL() {
    pos_sel.fill(1);
    vec_sel.fill(1);
  }
};

template <class V>
void visit(V& v, PLAN_POL& r) {
  v("pos_mode", r.pos_mode);
  v("vec_mode", r.vec_mode);
  v("frame_mode", r.frame_mode);
  v("numbering", r.numbering);
  v("coord_grid", r.coord_grid);
  v("colouring", r.colouring);
  v("pos_sel", r.pos_sel);
  v("vec_sel", r.vec_sel);
  v("view_x1", r.view_x1);
  v("view_x2", r.view_x2);
  v("view_y1", r.view_y1);
  v("view_y2", r.view_y2);
  v("zoom_mode", r.zoom_mode);
  v("reserved268", r.reserved268);
  v("frag", r.frag);
  v("screen_cx", r.screen_cx);
  v("screen_cy", r.screen_cy);
  v("org_x", r.org_x);
  v("org_y", r.org_y);
  v("org_z", r.org_z);
  v("reserved318", r.reserved318);
  v("scale", r.scale);
  v("fit_scale", r.fit_scale);
  v("view_a", r.view_a);
  v("view_b", r.view_b);
  v("rot", r.rot);
  v("centre_x", r.centre_x);
  v("centre_y", r.centre_y);
  v("centre_z", r.centre_z);
  v("auto_x", r.auto_x);
  v("auto_y", r.auto_y);
  v("auto_z", r.auto_z);
  v("reserved486", r.reserved486);
  v("ext", r.ext);
}

}  // namespace arkn
