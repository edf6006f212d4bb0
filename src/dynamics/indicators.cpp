#include "dynamics/indicators.h"

#include <cmath>

#include "model/access.h"

namespace arkn {
namespace {

// Fixed tolerances of the indicators.
constexpr double kMinPath = 1e-4;     // path of the reduction coordinate over the cycle
constexpr double kMinDerivSum = 1e-7; // sum of the inertia derivatives
constexpr double kMinInertia = 1e-4;  // reduced mass or moment of inertia
constexpr double kMinVelSum = 1e-4;   // sum of two neighbouring velocities
constexpr double kMinMean = 1e-4;     // mean velocity and irregularity

// Work of the loads over step k (from position k − 1 to k) against the
// resistance r, by the trapezoid rule: Δq·((F_{k−1} + F_k)/2 − r).
double step_work(const Graf_Dinam_2& g, int k, double r) {
  return (g.coord[k] - g.coord[k - 1]) * ((g.f_red[k - 1] + g.f_red[k]) * 0.5 - r);
}

// Mean load over the path, A/S with A = ∫F dq and S = ∫|dq|; 0 for no path.
double mean_resistance(const Graf_Dinam_2& g, int n) {
  double a = 0, s = 0;
  for (int k = 1; k < n; ++k) {
    a += step_work(g, k, 0);
    s += std::abs(g.coord[k] - g.coord[k - 1]);
  }
  return std::abs(s) > kMinPath ? a / s : 0;
}

// Positions of the smallest and largest velocity; ties go to the later one.
void extremes(const Graf_Dinam_2& g, int n, int& k_min, int& k_max) {
  k_min = k_max = 0;
  for (int k = 1; k < n; ++k) {
    if (g.f_bal[k] <= g.f_bal[k_min]) k_min = k;
    if (g.f_bal[k] >= g.f_bal[k_max]) k_max = k;
  }
}

}  // namespace

bool reduction_link(const Graf& graf, const VectorArray& vectors, ReductionLink& link) {
  const Vector* r = vector_at(vectors, graf.y_vec);
  const int p = graf.y_par;
  if (!r || (p != kParL && p != kParA)) return false;
  link.rotational = (p == kParA);
  link.v_last = r->vel[p];
  if (link.rotational) {
    link.own_inertia = r->mass.j_axes[2];
  } else {
    link.own_inertia = 0;
    for (int k = 0; k < centre_count(r->mass); ++k) link.own_inertia += r->mass.m[k];
  }
  return true;
}

void link_indicators(Graf_Dinam_2& g, int n_pos, const ReductionLink& link) {
  const int n = std::clamp(n_pos, 1, kMaxPos);
  const double v = link.v_last;
  const double e = v <= 0 ? -1.0 : 1.0;  // sense of the motion

  // Useful resistance, and the sums of the loads and inertia derivatives (the
  // last derivative counted twice, as the cycle closes on it).
  const double resist = mean_resistance(g, n);
  double sum_f = 0, sum_d = g.dm_red[n - 1];
  for (int k = 1; k < n; ++k) {
    sum_f += g.f_red[k];
    sum_d += g.dm_red[k];
  }
  // Steady speed, where the mean load balances ½·dJ/dq·w²: w0 = √(2ΣF/ΣD).
  const double w0 = std::abs(sum_d) > kMinDerivSum ? e * std::sqrt(std::abs(2 * sum_f / sum_d)) : 0;
  // Driving load that keeps the link at its kinematic velocity v.
  const double drive = n > 1 ? (0.5 * sum_d * v * v - sum_f) / (n - 1) : 0;

  // Energy integration against the resistance: m_k·w_k² = 2·W_k + m_0·v²,
  // and the time of each step from the mean of its end velocities.
  std::array<double, kMaxPos> work{};  // W_k, work of the loads from position 0 to k
  const double p0 = v * v * g.m_red[0];
  g.dm_red[0] = 0;
  g.f_bal[0] = w0;
  for (int k = 1; k < n; ++k) {
    work[k] = work[k - 1] + step_work(g, k, resist);
    g.f_bal[k] = std::abs(g.m_red[k]) > kMinInertia
                     ? e * std::sqrt(std::abs((2 * work[k] + p0) / g.m_red[k]))
                     : g.f_bal[k - 1];
    const double s = g.f_bal[k - 1] + g.f_bal[k];
    g.dm_red[k] = g.dm_red[k - 1] +
                  (std::abs(s) > kMinVelSum ? std::abs(2 * (g.coord[k] - g.coord[k - 1]) / s) : 0);
  }
  g.dm_red[0] = w0;

  // Mean velocity and the coefficient of irregularity δ = (w_max − w_min)/w_mean.
  int k_min = 0, k_max = 0;
  extremes(g, n, k_min, k_max);
  const double w_min = g.f_bal[k_min], w_max = g.f_bal[k_max];
  g.w_mean = (w_max + w_min) / 2;
  if (std::abs(g.w_mean) > kMinMean) g.irreg = std::abs((w_max - w_min) / g.w_mean);

  // Excess work from the slowest to the fastest position: W(k_max) − W(k_min),
  // across the end of the cycle when the maximum comes first.
  const double excess = k_min < k_max ? work[k_max] - work[k_min]
                                      : (work[n - 1] - work[k_min]) + work[k_max];

  // Flywheel: ½(J + m_max)·w_max² − ½(J + m_min)·w_min² = ΔW with
  // w_max,min² ≈ w_mean²(1 ± δ) gives J = ΔW/(w_mean²·δ) − (m_max(1+δ) − m_min(1−δ))/(2δ).
  // The link's own inertia is taken off m and put back, so it cancels.
  if (std::abs(g.w_mean) > kMinMean && std::abs(g.irreg) > kMinMean) {
    const double d = g.irreg, jl = link.own_inertia;
    const double u = ((g.m_red[k_max] - jl) * (1 + d) - (g.m_red[k_min] - jl) * (1 - d)) / 2 / d;
    g.j_fly = excess / g.w_mean / g.w_mean / d - jl - u;
  }
  g.f_use = drive;
}

void indicators(Dinam_2& dinam_2, int n_pos, const VectorArray& vectors) {
  for (int i = 0; i < graf_count(dinam_2); ++i) {
    const Graf& graf = dinam_2.graf[i];
    Graf_Dinam_2& g = dinam_2.graf_d[i];
    g.red_vec = graf.y_vec;
    g.red_rot = graf.y_par;
    ReductionLink link;
    if (reduction_link(graf, vectors, link)) link_indicators(g, n_pos, link);
  }
}

}  // namespace arkn
