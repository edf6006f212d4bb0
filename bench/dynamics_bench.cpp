// The dynamics over a full cycle of the example models, with a point mass and
// an axial inertia on every vector: the reduced loads (and the indicators
// after them) through recompute_series, the centres of mass, one reduction
// alone at a solved position, its sums alone, the force analysis, and the gas
// force of an engine diagram. The counter per_position is the time divided by
// the positions of the cycle.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "dynamics/force_analysis.h"
#include "dynamics/gas_force.h"
#include "dynamics/mass_centres.h"
#include "dynamics/reduced_loads.h"
#include "kinematics/cycle.h"
#include "model/model_ops.h"
#include "kinematics/recompute_series.h"
#include "model/access.h"
#include "model/model_file.h"

namespace {

// An example model with masses on its vectors and the reduction to vector 1's rotation.
std::unique_ptr<arkn::MODEL> loaded(benchmark::State& state, const char* name) {
  auto m = std::make_unique<arkn::MODEL>();
  const std::string path = std::string(ARKN_BINARY_DIR) + "/examples/" + name + ".dat";
  if (arkn::load_model(*m, path) != 1) {
    state.SkipWithError(("cannot read " + path).c_str());
    return nullptr;
  }
  m->deriv_mode = 1;
  m->cur_pos = 0;
  arkn::complete_loads(*m);
  for (arkn::Vector& v : m->vectors) {
    v.mass.n_mass = 2;
    v.mass.m = {1.0, 0.5};
    v.mass.dl = {v.par[arkn::kParL] / 2, v.par[arkn::kParL] / 3};
    v.mass.da = {0, 0.2};
    v.mass.j_axes[2] = 0.01;
  }
  m->dinam.n_force = 1;
  m->dinam.forces[0].app_vec = 2;
  m->dinam.forces[0].dir_vec = 2;
  m->dinam.forces[0].value.fill(100);
  arkn::Pr_n_i& pr = m->dinam.pr_n_i;
  pr.n_graf = 4;
  for (int i = 0; i < 4; ++i) {
    pr.graf[i].y_vec = 1;
    pr.graf[i].y_par = 1;
    pr.graf[i].y_type = static_cast<std::int16_t>(i);
  }
  m->dinam.dinam_2.graf[0].y_vec = 1;
  m->dinam.dinam_2.graf[0].y_par = 1;
  return m;
}

void per_position(benchmark::State& state, int positions) {
  state.counters["per_position"] = benchmark::Counter(
      positions, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The reduced-loads or indicators family over a full cycle.
void family(benchmark::State& state, const char* name, int fam) {
  auto m = loaded(state, name);
  if (!m) return;
  arkn::CycleState st;
  for (auto _ : state) {
    arkn::recompute_series(*m, fam, st);
    benchmark::DoNotOptimize(m->dinam.dinam_2.graf_d[0].f_bal.data());
    benchmark::ClobberMemory();
  }
  per_position(state, arkn::pos_count(*m));
}

// The computing pass of the centres of mass over a full cycle.
void centres(benchmark::State& state, const char* name) {
  auto m = loaded(state, name);
  if (!m) return;
  for (auto _ : state) {
    arkn::run_cycle(*m, [](arkn::MODEL& model, int pos) { arkn::mass_centres(model, 1, pos, nullptr); });
    benchmark::DoNotOptimize(m->dinam.mass_center.data());
  }
  per_position(state, arkn::pos_count(*m));
}

// One reduction at the solved current position, without the kinematics.
void one_reduction(benchmark::State& state, const char* name) {
  auto m = loaded(state, name);
  if (!m) return;
  arkn::run_cycle(*m);
  arkn::ReductionState st;
  for (auto _ : state) {
    arkn::reduce_loads(*m, 5, st);
    benchmark::DoNotOptimize(m->dinam.pr_n_i.graf[3].y_cur);
  }
}

// The sums of the reduction alone at the solved current position: the point
// motions of every mass and force, without the joint reactions.
void sums(benchmark::State& state, const char* name) {
  auto m = loaded(state, name);
  if (!m) return;
  arkn::run_cycle(*m);
  for (auto _ : state) {
    const arkn::MechanismSums s = arkn::mechanism_sums(*m, 5);
    benchmark::DoNotOptimize(s.energy2);
  }
}

// The force analysis at the solved current position, its system assembled
// once as at the start of a cycle: the cost per position on top of the kinematics.
void one_force_analysis(benchmark::State& state, const char* name) {
  auto m = loaded(state, name);
  if (!m) return;
  arkn::run_cycle(*m);
  arkn::ForceAnalysis fa;
  arkn::analyse_forces(*m, 0, fa);
  if (!fa.determined) state.SkipWithError("the force analysis determines nothing");
  for (auto _ : state) {
    arkn::analyse_forces(*m, 5, fa);
    benchmark::DoNotOptimize(m->dinam.reac_joint[0].data());
  }
}

// A cycle of the kinematics with the force analysis of every position.
void forces_cycle(benchmark::State& state, const char* name) {
  auto m = loaded(state, name);
  if (!m) return;
  arkn::ForceAnalysis fa;
  for (auto _ : state) {
    arkn::run_cycle(*m, [&](arkn::MODEL& model, int pos) { arkn::analyse_forces(model, pos, fa); });
    benchmark::DoNotOptimize(m->dinam.reac_joint[0].data());
  }
  per_position(state, arkn::pos_count(*m));
}

// The gas force of a two-stroke diagram on the crank-slider: a cycle, the
// dead-centre scans of 360 crank angles and the positions.
void gas(benchmark::State& state) {
  auto m = loaded(state, "crank_slider");
  if (!m) return;
  arkn::DVS d;
  d.force_no = 1;
  d.crank_vec = 1;
  d.piston_vec = 3;
  d.bore = 0.08;
  d.compr = 9;
  d.p_rise = 1.8;
  d.ign_adv = 0.3;
  d.inj_phase = 0.5;
  for (auto _ : state) {
    arkn::gas_force(*m, d);
    benchmark::DoNotOptimize(m->dinam.forces[0].value.data());
  }
}

BENCHMARK_CAPTURE(family, reduced_crank_slider, "crank_slider", arkn::kFamilyReduced);
BENCHMARK_CAPTURE(family, reduced_six_bar, "six_bar", arkn::kFamilyReduced);
BENCHMARK_CAPTURE(family, indicators_four_bar, "four_bar", arkn::kFamilyIndicators);
BENCHMARK_CAPTURE(centres, six_bar, "six_bar");
BENCHMARK_CAPTURE(one_reduction, six_bar, "six_bar");
BENCHMARK_CAPTURE(sums, six_bar, "six_bar");
BENCHMARK_CAPTURE(sums, spatial_strut, "spatial_strut");
BENCHMARK_CAPTURE(one_force_analysis, six_bar, "six_bar");
BENCHMARK_CAPTURE(one_force_analysis, rssr, "rssr");
BENCHMARK_CAPTURE(forces_cycle, six_bar, "six_bar");
BENCHMARK(gas);

}  // namespace

BENCHMARK_MAIN();
