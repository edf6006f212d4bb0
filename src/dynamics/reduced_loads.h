#pragma once
// Reduced loads and inertia: the inertia and the loads of the whole mechanism
// reduced, by equal kinetic energy and equal power, to the translation (V) or
// the rotation (Q) of one vector, the reduction link, position by position.
#include <array>

#include "dynamics/contour_walk.h"
#include "dynamics/dinam.h"
#include "dynamics/force_analysis.h"
#include "model/ed_izm.h"
#include "model/limits.h"
#include "model/model.h"

namespace arkn {

class ReportStream;

inline constexpr double kGravity = 9.81;  // m/s², along −Y
inline constexpr double kMinMass = 1e-6;  // kg; lighter (and negative) point masses are ignored
inline constexpr double kMinLoad = 1e-5;  // N or N·m; smaller active loads are ignored

// Line of action of a force: the direction of dir_vec turned by (dir_a, dir_b),
// reversed when that vector's length is negative; without a direction vector
// the angles are taken from the axes.
std::array<double, 3> line_of_action(const Force& f, const MODEL& m, bool spatial);

// The radius of a force's point of application from the start of its vector h.
Radius force_radius(const Force& f, const Vector& h);

// Sums over the mechanism at one solved position, internal units.
struct MechanismSums {
  double energy2 = 0;    // 2T: twice the kinetic energy of all links, kg·m²/s²
  double p_inertia = 0;  // power of the inertia forces and moments and of the weights, W
  double p_active = 0;   // power of the active forces and moments, W
};

// The last position of a graph at which its reduced inertia was defined.
struct InertiaPoint {
  bool known = false;   // false until the first such position of the cycle
  double coord = 0;     // reduction coordinate there, metres or radians
  double inertia = 0;   // reduced mass or moment of inertia there, internal units
};

// What the reduction keeps from one position to the next, owned by whoever
// runs the positions (a window, the report) so that two runs never mix.
// Positions must come in ascending order from 0.
struct ReductionState {
  std::array<InertiaPoint, kMaxSeries> graphs{};      // per reduced-loads graph
  std::array<InertiaPoint, kMaxSeries> indicators{};  // per indicators graph
  ForceAnalysis forces;                               // the joint reactions' system
};

// The three sums at the position the vectors hold; pos selects the load values.
MechanismSums mechanism_sums(const MODEL& model, int pos);

// One position of the reduction: the per-position arrays of the first graphs
// of the indicators family, the current values of the reduced-loads graphs
// (display units) and the joint reactions.
void reduce_loads(MODEL& model, int pos, ReductionState& state);

// The per-position arrays of the indicators family alone, from given sums.
void reduce_into_indicators(Dinam_2& dinam_2, int pos, const MechanismSums& sums,
                            const std::array<Vector, kVecRecords>& vectors, ReductionState& state);

// The current values of the reduced-loads graphs alone, from given sums.
void reduce_into_graphs(Pr_n_i& pr_n_i, int pos, const MechanismSums& sums,
                        const std::array<Vector, kVecRecords>& vectors, const ED_IZM& units,
                        ReductionState& state);

// One position of the reduced-loads table, with its head at position 0 and its
// bottom after the last position; prints the graphs' current values.
void print_reduced(const Pr_n_i& pr_n_i, int pos, int n_pos, const ED_IZM& units,
                   ReportStream& out);

}  // namespace arkn
