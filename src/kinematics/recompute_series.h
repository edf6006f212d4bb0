#pragma once
// The full-cycle recomputation of one graph family: every position solved and
// collected, then the family's frame fitted and drawn by the caller.
#include <concepts>
#include <memory>
#include <type_traits>

#include "dynamics/reduced_loads.h"
#include "graphs/graf.h"
#include "graphs/series_state.h"
#include "model/model.h"

namespace arkn {

// The graph families, by the record they collect into.
enum SeriesFamily : int {
  kFamilyDependencies = 0,  // ZAV, "Зависимости параметров"
  kFamilySums = 1,          // Sum_Par, "Сложение параметров"
  kFamilyAngles = 2,        // Angle, "Разность углов векторов"
  kFamilyReduced = 3,       // Pr_n_i, "Прив.нагр. и инер.хар-ки"
  kFamilyIndicators = 4,    // Dinam_2, "Динамические показатели"
};

// Results of recompute_series.
enum RecomputeResult : int {
  kRecomputeDone = 0,
  kRecomputeNoFamily = 1,  // the family code is not 0..4: nothing is run
};

// What a recomputation keeps from one position to the next (the drawn-position
// counter, the dependent scales, the previous reduction). Each window or
// report that runs cycles owns one, so two of them never disturb each other.
struct CycleState {
  SeriesState series;
  ReductionState reduction;
};

// The caller's finishing step, called once after the positions with the
// model and the family's record: it fits the scales and draws the frame. A
// non-owning reference to any callable; empty = nothing to draw.
class FrameFinish {
 public:
  FrameFinish() = default;
  template <class F>
    requires(!std::same_as<std::remove_cvref_t<F>, FrameFinish> &&
             std::invocable<std::remove_reference_t<F>&, MODEL&, ZAV&>)
  FrameFinish(F&& f)  // NOLINT: converts from any callable, as a function reference does
      : obj_(const_cast<void*>(static_cast<const void*>(std::addressof(f)))),
        call_([](void* o, MODEL& m, ZAV& z) { (*static_cast<std::remove_reference_t<F>*>(o))(m, z); }) {}

  void operator()(MODEL& m, ZAV& z) const {
    if (call_) call_(obj_, m, z);
  }

 private:
  void* obj_ = nullptr;
  void (*call_)(void*, MODEL&, ZAV&) = nullptr;
};

// The record a family collects into; the dependencies for an unknown code.
ZAV& family_record(MODEL& model, int family);

// Collects position pos of a family from the solved vectors (families 3 and 4
// first reduce the loads of the position); true when the position is drawn.
// The indicators family draws from its arrays after the cycle: always false.
bool collect_position(MODEL& model, int family, int pos, double total_time, CycleState& state);

// Runs the prologue and every position in ascending order, collecting the
// family's series (and, for families 3 and 4, the reduced loads; for 4 the
// indicators after the last position), then `finish` with the family's
// record. The position that was current is solved again, and the current
// values of the reduced-loads graphs are those the cycle found for it.
// `drawn`, when given, sees the record after every position that is drawn,
// with the current points of that position.
int recompute_series(MODEL& model, int family, CycleState& state, FrameFinish finish = {},
                     FrameFinish drawn = {});

}  // namespace arkn
