#pragma once
// Graph series records: one series (`Graf`) and a family of up to six (`ZAV`),
// the base of every graph family of the model.
#include <array>
#include <cstdint>

#include "model/cp866.h"
#include "model/limits.h"
#include "model/text.h"

namespace arkn {

// One series: its X and Y quantities, current point, ranges and screen scale.
struct Graf {
  std::int16_t op = 4;      // operation of a sum series: index into "+-*/ ", 4 = none
  std::int16_t x_vec = 1;   // X axis vector, 1..50
  std::int16_t y_vec = 1;   // Y axis vector, 1..50
  std::int16_t x_type = 0;  // X axis type: -1 position number, 0/3 position, 1 velocity, 2 acceleration
  std::int16_t y_type = 0;  // Y axis type
  std::int16_t x_par = 0;   // X axis parameter index 0..2
  std::int16_t y_par = 0;   // Y axis parameter index 0..2
  double x0 = 0;            // screen x of the X origin, pixels
  double y0 = 0;            // screen y of the Y origin, pixels
  double x_shift = 0;       // added to X before scaling, display units
  double y_shift = 0;       // added to Y before scaling, display units
  double x_prev = 0;        // X of the previous point, display units
  double x_cur = 0;         // X of the current point, display units
  double y_prev = 0;        // Y of the previous point, display units
  double y_cur = 0;         // Y of the current point, display units
  double y_min = 0;         // smallest Y met
  double y_max = 0;         // largest Y met
  double x_min = 0;         // smallest X met
  double x_max = 0;         // largest X met
  double kx = 0;            // pixels per X unit
  double ky = 0;            // pixels per Y unit
};

template <class V>
void visit(V& v, Graf& r) {
  v("op", r.op);
  v("x_vec", r.x_vec);
  v("y_vec", r.y_vec);
  v("x_type", r.x_type);
  v("y_type", r.y_type);
  v("x_par", r.x_par);
  v("y_par", r.y_par);
  v("x0", r.x0);
  v("y0", r.y0);
  v("x_shift", r.x_shift);
  v("y_shift", r.y_shift);
  v("x_prev", r.x_prev);
  v("x_cur", r.x_cur);
  v("y_prev", r.y_prev);
  v("y_cur", r.y_cur);
  v("y_min", r.y_min);
  v("y_max", r.y_max);
  v("x_min", r.x_min);
  v("x_max", r.x_max);
  v("kx", r.kx);
  v("ky", r.ky);
}

// Code table of the dependencies family: planar N L A V Q W E, spatial L A B V Qa Qb W Ea Eb.
inline constexpr const char* kZavCodes = "N L A V Q W E     L A B V QaQbW EaEb";

// A family of up to six series drawn together, with the settings of its panel.
struct ZAV {
  Text<80, 0> codes;             // two-letter axis codes, zero-terminated
  std::int16_t draw_sel = 0;     // positions drawn: 0 all, 1 only the selected ones
  std::int16_t view = 0;         // series style: 0 points, 1 curve
  std::int16_t n_graf = 1;       // number of series, 1..6
  std::int16_t reserved86 = 1;   // not used
  std::int16_t grid = 0;         // 1 = coordinate grid drawn
  std::int16_t scale_mode = 0;   // 0 common, 1 separate, 2 dependent
  std::int16_t equal_xy = 0;     // 1 = equal scales on X and Y
  std::array<std::int16_t, kMaxPos> pos_sel;  // per position: 1 = drawn when draw_sel is 1
  std::array<std::int16_t, 4> box{};          // panel rectangle in pixels: left, right, top, bottom
  std::array<Graf, kMaxSeries> graf{};        // the series

  ZAV() : codes(kZavCodes) { pos_sel.fill(1); }
};

template <class V>
void visit(V& v, ZAV& r) {
  v("codes", r.codes);
  v("draw_sel", r.draw_sel);
  v("view", r.view);
  v("n_graf", r.n_graf);
  v("reserved86", r.reserved86);
  v("grid", r.grid);
  v("scale_mode", r.scale_mode);
  v("equal_xy", r.equal_xy);
  v("pos_sel", r.pos_sel);
  v("box", r.box);
  v("graf", r.graf);
}

// Sums of two vector quantities: a ZAV with the operation symbols.
struct Sum_Par : ZAV {
  Text<80, 0> ops;  // operation symbols "+-*/ ", zero-terminated

  Sum_Par() : ops("+-*/ ") {
    for (int i = 0; i < n_graf && i < kMaxSeries; ++i) graf[i].op = 0;
  }
};

template <class V>
void visit(V& v, Sum_Par& r) {
  visit(v, static_cast<ZAV&>(r));
  v("ops", r.ops);
}

// Angles between two vectors at their common joint: a ZAV with its own defaults.
struct Angle : ZAV {
  Angle() {
    for (Graf& g : graf) {
      g.op = 1;
      g.x_type = 3;
      g.y_type = 3;
      g.x_par = 0;
      g.y_par = 0;
    }
  }
};

template <class V>
void visit(V& v, Angle& r) {
  visit(v, static_cast<ZAV&>(r));
}

}  // namespace arkn
