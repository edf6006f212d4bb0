#pragma once
// Units of display and entry, and the display precision of every quantity.
#include <array>
#include <cstdint>

namespace arkn {

// Indices of `sig_digits` and `frac_digits`.
enum PrecisionQuantity : int {
  kPrecLength = 0,
  kPrecAngle,
  kPrecMass,
  kPrecInertia,
  kPrecForce,
  kPrecMoment,
  kPrecVelocity,
  kPrecAcceleration,
  kPrecCount
};

struct ED_IZM {
  std::int16_t u_len = 2;      // length unit: 0 mm, 1 cm, 2 m
  std::int16_t u_ang = 0;      // angle unit: 0 degree, 1 grad, 2 radian
  std::int16_t u_mass = 1;     // mass unit: 0 g, 1 kg, 2 t
  std::int16_t u_force = 2;    // force unit: 0 dyn, 1 kgf, 2 N
  std::int16_t u_inertia = 2;  // moment of inertia unit: 0 g·cm², 1 kg·cm², 2 kg·m²
  std::int16_t u_moment = 2;   // moment unit: 0 dyn·mm, 1 kgf·cm, 2 N·m
  std::int16_t u_lvel = 2;     // linear velocity unit: 0 mm/s, 1 cm/s, 2 m/s
  std::int16_t u_avel = 2;     // angular velocity unit: 0 degree/s, 1 grad/s, 2 rad/s
  std::int16_t u_lacc = 2;     // linear acceleration unit: 0 mm/s², 1 cm/s², 2 m/s²
  std::int16_t u_aacc = 2;     // angular acceleration unit: 0 degree/s², 1 grad/s², 2 rad/s²
  std::array<std::int16_t, kPrecCount> sig_digits;   // significant digits, 1..50, by PrecisionQuantity
  std::array<std::int16_t, kPrecCount> frac_digits;  // digits after the point, 1..50

  ED_IZM() {
    sig_digits.fill(8);
    frac_digits.fill(1);
  }
};

template <class V>
void visit(V& v, ED_IZM& r) {
  v("u_len", r.u_len);
  v("u_ang", r.u_ang);
  v("u_mass", r.u_mass);
  v("u_force", r.u_force);
  v("u_inertia", r.u_inertia);
  v("u_moment", r.u_moment);
  v("u_lvel", r.u_lvel);
  v("u_avel", r.u_avel);
  v("u_lacc", r.u_lacc);
  v("u_aacc", r.u_aacc);
  v("sig_digits", r.sig_digits);
  v("frac_digits", r.frac_digits);
}

}  // namespace arkn
