#pragma once
// The gas force of an engine or compressor cylinder from its indicator
// diagram: intake and exhaust at the pressure of the working medium, adiabatic
// compression, a pressure rise at ignition, constant pressure while the fuel is
// injected and adiabatic expansion, written into one of the active forces.
#include <array>
#include <span>

#include "dynamics/dvs.h"
#include "model/model.h"

namespace arkn {

// Results of the gas-force computation.
enum GasForceResult : int {
  kGasForceDone = 0,       // the force now holds the gas force of every position
  kGasForceNoForce = 1,    // force_no names none of the three active forces
  kGasForceNoVector = 2,   // crank_vec or piston_vec is not a vector number 1..50
};

// Dead centres and pressures of one diagram, found from the mechanism.
struct CylinderState {
  double l_min = 0, l_max = 0;  // piston vector length at bottom and top dead centre, metres
  double a_bdc = 0, a_tdc = 0;  // crank angles of the dead centres, radians
  double sense = 1;             // +1 when the crank angle grows over the positions, else −1
  double clearance = 0;         // gas column left at top dead centre, metres
  double p_ignition = 0;        // pressure at ignition p_c, pascals
  double h_injection = 0;       // gas column at the end of injection, metres
  std::array<double, kMaxPos> pressure{};  // gas pressure of every position, pascals
  std::array<double, kMaxPos> cycle_angle{};  // cycle angle of every position, radians
};

// Computes the gas force of one diagram at every position and writes it, with
// the piston as its vector of application and line of action, into active
// force force_no. The positions are solved; afterwards the current position
// is solved again. `state`, when given, receives the cylinder found.
int gas_force(MODEL& model, const DVS& dvs, CylinderState* state = nullptr);

// "Принять" of the engine-chamber editor: the gas force of the first n_dvs
// diagrams (clamped to the records given). Returns the number written.
int apply_engine_diagrams(MODEL& model, std::span<const DVS> diagrams, int n_dvs);

}  // namespace arkn
