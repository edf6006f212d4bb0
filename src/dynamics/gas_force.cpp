#include "dynamics/gas_force.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "kinematics/calc_driver.h"
#include "kinematics/cycle.h"
#include "model/access.h"

namespace arkn {
namespace {

constexpr double kDeadCentre = 1e-5;  // of the stroke: how close a scan must come to a dead centre
constexpr double kMinColumn = 1e-5;   // metres of gas column for the pressure at ignition
constexpr double kMinColumnStep = 1e-6;  // metres of gas column for the adiabats
constexpr double kMinPhase = 1e-6;    // radians of the ignition phase

// The cylinder and its mechanism during one computation.
struct Cylinder {
  MODEL& m;
  Vector& crank;
  const Vector& piston;
  bool four_stroke;

  // Piston vector length with the crank at angle a, the positions re-solved.
  double length_at(double a) {
    crank.par[kParA] = a;
    solve_geometry(m);
    return piston.par[kParL];
  }
  // Length of the piston vector at position k, solved completely.
  double solve_at(int k) {
    m.cur_pos = static_cast<std::int16_t>(k);
    solve_position(m);
    return piston.par[kParL];
  }
};

// Scans `steps` crank angles from a0 by da for the first piston length within
// `tol` of `target`; a0 when there is none.
double scan_for(Cylinder& cyl, double a0, double da, int steps, double target, double tol) {
  double a = a0;
  for (int i = 0; i < steps; ++i, a += da)
    if (std::abs(cyl.length_at(a) - target) <= tol) return a;
  return a0;
}

// The dead centres: the extreme piston lengths over the crank angles of the
// positions, in 360 steps per stroke pair, and the angles where they occur.
void find_dead_centres(Cylinder& cyl, int n_pos, CylinderState& st, double& a0) {
  st.l_min = st.l_max = cyl.solve_at(0);
  a0 = cyl.crank.par[kParA];
  cyl.solve_at(n_pos - 1);
  const double a_end = cyl.crank.par[kParA];
  const int steps = 360 * (cyl.four_stroke ? 2 : 1);
  const double da = (a_end - a0) / steps;
  st.sense = a_end <= a0 ? -1 : 1;
  double a = a0;
  for (int i = 0; i < steps; ++i, a += da) {
    const double l = cyl.length_at(a);
    st.l_min = std::min(st.l_min, l);
    st.l_max = std::max(st.l_max, l);
  }
  const double tol = kDeadCentre * (st.l_max - st.l_min);
  st.a_bdc = scan_for(cyl, a0, da, steps, st.l_min, tol);
  st.a_tdc = scan_for(cyl, a0, da, steps, st.l_max, tol);
  cyl.crank.par[kParA] = a0;
}

// Gas column over the piston at piston length l: h = Lmax + c − l.
double column(const CylinderState& st, double l) { return st.l_max + st.clearance - l; }

// p·(h_from/h)^k along an adiabat, or `keep` when the column has vanished
// (a column at or below zero has no pressure to follow, and no real power).
double adiabat(double p, double h_from, double h, double k, double keep, double min_h) {
  return h > min_h && h_from >= 0 ? p * std::pow(h_from / h, k) : keep;
}

// Phase boundaries a1..a7 of the cycle angle (two-stroke from bottom dead
// centre, four-stroke from top dead centre).
std::array<double, 7> phases(const DVS& d, bool four) {
  const double s = four ? std::numbers::pi : 0;  // the four-stroke cycle runs one stroke pair later
  return {-d.in_open,
          s + d.in_close,
          s + std::numbers::pi - d.ign_adv,
          s + std::numbers::pi,
          s + std::numbers::pi - d.ign_adv + d.inj_phase,
          s + 2 * std::numbers::pi - d.ex_open,
          2 * s + 2 * std::numbers::pi + d.ex_close};
}

// Pressure at cycle angle th with gas column h; p_prev is the previous position's.
double pressure(const DVS& d, const std::array<double, 7>& a, const CylinderState& st,
                double h_bdc, double th, double h, double p_prev) {
  const double p_c = st.p_ignition, p_z = d.p_rise * st.p_ignition;
  if (a[0] < th && th < a[1]) return d.p_work;  // intake
  if (a[1] < th && th < a[2])                  // compression
    return adiabat(d.p_work, h_bdc, h, d.k_up, p_prev, kMinColumnStep);
  if (a[2] < th && th < a[3])  // ignition: linear rise to p_z at the dead centre
    return std::abs(a[3] - a[2]) > kMinPhase ? p_c + std::abs((th - a[2]) * (p_z - p_c) / (a[3] - a[2]))
                                             : d.p_work;
  if (a[3] < th && th < a[4]) return p_z;  // injection at constant pressure
  if (a[4] < th && th < a[5])              // expansion
    return adiabat(p_z, st.h_injection, h, d.k_down, p_prev, kMinColumn);
  return d.p_work;  // exhaust and the boundaries
}

// The dead centre the cycle angle counts from, moved back by whole cycles
// against the rotation until the first position's angle a0 is at it or past it.
double reference_angle(const CylinderState& st, bool four, double a0, double cycle) {
  double ref = four ? st.a_tdc : st.a_bdc;
  if (st.sense > 0 && ref > a0) ref -= cycle * std::ceil((ref - a0) / cycle);
  if (st.sense < 0 && ref < a0) ref += cycle * std::ceil((a0 - ref) / cycle);
  return ref;
}

}  // namespace

int gas_force(MODEL& m, const DVS& d, CylinderState* out) {
  if (d.force_no < 1 || d.force_no > kMaxForce) return kGasForceNoForce;
  Vector* crank = vector_at(m.vectors, d.crank_vec);
  Vector* piston = vector_at(m.vectors, d.piston_vec);
  if (!crank || !piston) return kGasForceNoVector;
  Force& f = m.dinam.forces[d.force_no - 1];
  const int restore = current_pos(m);
  const int n = pos_count(m);

  // 1. The force acts on the piston along it, entered at every position.
  f.app_vec = f.dir_vec = d.piston_vec;
  f.dir_a = f.dir_b = f.Lr = f.Ar = f.Br = 0;
  std::fill(f.given.begin(), f.given.begin() + n, std::int16_t{1});

  // 2, 3. A full cycle brings the model into calculation state; then the dead centres.
  run_cycle(m);
  Cylinder cyl{m, *crank, *piston, d.strokes == 1};
  CylinderState st;
  double a0 = 0;
  find_dead_centres(cyl, n, st, a0);

  // 4. Piston area, clearance from the compression ratio ε: c = stroke/(ε − 1).
  const double area = std::numbers::pi * d.bore * d.bore / 4;
  const double e1 = d.compr > 2 ? d.compr - 1 : 1;
  st.clearance = (st.l_max - st.l_min) / e1;
  const double h_bdc = column(st, st.l_min);

  // 5. Pressure at ignition, and the gas column where injection ends.
  const double h_ign = column(st, cyl.length_at(st.a_tdc - st.sense * d.ign_adv));
  st.p_ignition = adiabat(d.p_work, h_bdc, h_ign, d.k_up, d.p_work, kMinColumn);
  st.h_injection = column(st, cyl.length_at(st.a_tdc + st.sense * (d.inj_phase - d.ign_adv)));
  crank->par[kParA] = a0;

  // 6, 7. The cycle angle of every position and the pressure of its phase.
  const double cycle = 2 * std::numbers::pi * (cyl.four_stroke ? 2 : 1);
  const double ref = reference_angle(st, cyl.four_stroke, a0, cycle);
  const auto a = phases(d, cyl.four_stroke);
  double p = d.p_work;
  for (int k = 0; k < n; ++k) {
    const double l = cyl.solve_at(k);
    const double th = std::fmod(std::abs(crank->par[kParA] - ref), cycle);
    p = pressure(d, a, st, h_bdc, th, column(st, l), p);
    st.pressure[static_cast<std::size_t>(k)] = p;
    st.cycle_angle[static_cast<std::size_t>(k)] = th;
    f.value[k] = p * area;
  }

  // 8. Back to the current position.
  m.cur_pos = static_cast<std::int16_t>(restore);
  solve_position(m);
  if (out) *out = st;
  return kGasForceDone;
}

int apply_engine_diagrams(MODEL& m, std::span<const DVS> diagrams, int n_dvs) {
  const int n = std::min(clamp_count(n_dvs, kMaxDvs), static_cast<int>(diagrams.size()));
  int written = 0;
  for (int i = 0; i < n; ++i)
    if (gas_force(m, diagrams[i]) == kGasForceDone) ++written;
  return written;
}

}  // namespace arkn
