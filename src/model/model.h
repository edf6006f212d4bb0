#pragma once
// The model record: one mechanism with every setting of the windows that show
// it. Its byte image is the model file.
#include <array>
#include <cstdint>

#include "dynamics/dinam.h"
#include "graphs/graf.h"
#include "kinematics/z_v.h"
#include "model/arg.h"
#include "model/contur.h"
#include "model/ed_izm.h"
#include "model/limits.h"
#include "model/text.h"
#include "model/vector.h"
#include "plans/plan_pol.h"
#include "report/prn_op.h"

namespace arkn {

inline constexpr std::size_t kModelFileSize = 49086;

// The author text of a new model (31 characters when padded).
inline constexpr const char* kDefaultAuthorUtf8 = "ARKN, анализ механизмов";

struct MODEL {
  Text<32> author;                   // author text
  Text<32> theme;                    // theme (title) of the model
  Text<42> file_name;                // the model's file name, used by Open and Save
  std::int16_t deriv_mode = 1;       // 0 numerical differentiation, 1 exact formulas
  std::int16_t space_mode = 0;       // 0 planar, 1 spatial
  std::int16_t zero_pos = 0;         // 1: the zero position is not counted for the user
  std::int16_t n_contur = kMaxContur;                  // contours in use, 0..6
  std::array<std::int16_t, kMaxContur> contur_order;   // contour indices in solving order
  std::int16_t n_used_vec = kUsedVecSlots;             // valid entries of used_vec
  std::array<std::int16_t, kUsedVecSlots> used_vec;    // distinct vectors of the contours
  std::int16_t n_pos = kMaxPos;      // calculation positions, 1..72
  std::int16_t cur_pos = 0;          // current position, 0..n_pos-1
  std::int16_t n_arg = kMaxArg;      // model arguments in use, 1..3
  std::int16_t file_mode = 1;        // file dialogs: 0 open or save, 1 new, 2 save and end
  ED_IZM units;                      // units and display precision
  Arg time_arg;                      // time of every position, seconds
  std::array<Arg, kMaxArg> args{};   // the model arguments
  std::array<CONTUR, kMaxContur> conturs{};    // the contours
  std::array<Vector, kVecRecords> vectors{};   // vectors 0..50; 0 is the work vector
  Dinam dinam;                       // dynamics
  Prn_op prn_op;                     // report options
  PLAN_POL plan_pol;                 // position plans view
  Z_v z_v;                           // increments table settings
  ZAV zav;                           // parameter dependency graphs
  Sum_Par sum_par;                   // parameter sum graphs
  Angle angle;                       // angle difference graphs

  MODEL();
};

template <class V>
void visit(V& v, MODEL& r) {
  v("author", r.author);
  v("theme", r.theme);
  v("file_name", r.file_name);
  v("deriv_mode", r.deriv_mode);
  v("space_mode", r.space_mode);
  v("zero_pos", r.zero_pos);
  v("n_contur", r.n_contur);
  v("contur_order", r.contur_order);
  v("n_used_vec", r.n_used_vec);
  v("used_vec", r.used_vec);
  v("n_pos", r.n_pos);
  v("cur_pos", r.cur_pos);
  v("n_arg", r.n_arg);
  v("file_mode", r.file_mode);
  v("units", r.units);
  v("time_arg", r.time_arg);
  v("args", r.args);
  v("conturs", r.conturs);
  v("vectors", r.vectors);
  v("dinam", r.dinam);
  v("prn_op", r.prn_op);
  v("plan_pol", r.plan_pol);
  v("z_v", r.z_v);
  v("zav", r.zav);
  v("sum_par", r.sum_par);
  v("angle", r.angle);
}

}  // namespace arkn
