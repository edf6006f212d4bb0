#pragma once
// The root record: all program state. Its byte image is the configuration file.
#include <array>
#include <cstdint>

#include "app/config.h"
#include "app/control.h"
#include "dynamics/dvs.h"
#include "model/arg.h"
#include "model/limits.h"
#include "model/model.h"

namespace arkn {

inline constexpr std::size_t kConfigFileSize = 49864;

struct SPASE_DAT {
  std::int16_t n_windows = 0;                        // valid entries of window_list
  std::int16_t n_dvs = 1;                            // engine diagrams in use, 1..3
  std::array<std::int16_t, kMaxWindows> window_list{};  // open window numbers, front first
  Control control;                                   // input state and screen geometry
  Config config;                                     // colours, video mode, paths
  MODEL model;                                       // the model
  std::array<DVS, kMaxDvs> dvs{};                    // engine indicator diagrams
  Law_14 law_14;                                     // piston-stroke law
};

template <class V>
void visit(V& v, SPASE_DAT& r) {
  v("n_windows", r.n_windows);
  v("n_dvs", r.n_dvs);
  v("window_list", r.window_list);
  v("control", r.control);
  v("config", r.config);
  v("model", r.model);
  v("dvs", r.dvs);
  v("law_14", r.law_14);
}

}  // namespace arkn
