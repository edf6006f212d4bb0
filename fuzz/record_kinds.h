#pragma once
// The file records the dump fuzz target picks from by the first byte of its
// input: together every leaf type and every text padding of the model and
// the configuration, the small ones thousands of times a second, and the
// whole model and root record besides.
#include <cstdint>
#include <type_traits>

#include "app/spase_dat.h"
#include "model/model.h"

namespace arkn {

// The texts at the head of the model: the padding most texts follow.
struct ModelTexts {
  Text<32> author;
  Text<32> theme;
  Text<42> file_name;
};

template <class V>
void visit(V& v, ModelTexts& r) {
  v("author", r.author);
  v("theme", r.theme);
  v("file_name", r.file_name);
}

inline constexpr int kRecordKinds = 17;

// Calls f(std::type_identity<R>{}) for the record of `kind`.
template <class F>
void with_record_kind(int kind, F&& f) {
  switch (kind % kRecordKinds) {
    case 0: return f(std::type_identity<ModelTexts>{});
    case 1: return f(std::type_identity<CONTUR>{});
    case 2: return f(std::type_identity<Vector>{});
    case 3: return f(std::type_identity<Arg>{});
    case 4: return f(std::type_identity<Force>{});
    case 5: return f(std::type_identity<Moment>{});
    case 6: return f(std::type_identity<ED_IZM>{});
    case 7: return f(std::type_identity<Prn_op>{});
    case 8: return f(std::type_identity<PLAN_POL>{});
    case 9: return f(std::type_identity<ZAV>{});
    case 10: return f(std::type_identity<Sum_Par>{});
    case 11: return f(std::type_identity<Graf_Dinam_2>{});
    case 12: return f(std::type_identity<Config>{});
    case 13: return f(std::type_identity<Control>{});
    case 14: return f(std::type_identity<DVS>{});
    case 15: return f(std::type_identity<MODEL>{});
    default: return f(std::type_identity<SPASE_DAT>{});
  }
}

}  // namespace arkn
