#pragma once
// How the kinematic operations see a vector table and a vector list.
//
// Every closing operation works on whatever table it is given: the model's 51
// vectors or a small scratch table of the dynamics. A list entry or an own
// vector outside the table counts as absent: it is skipped in the sums, and an
// operation whose own vector is absent writes nothing.
#include <bit>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>

#include "model/vector.h"

namespace arkn {

using Vectors = std::span<Vector>;                  // a vector table, indexed by vector number
using VecList = std::span<const std::int16_t>;      // vector numbers in contour order

inline constexpr double kPi = std::numbers::pi;
inline constexpr double kHalfPi = std::numbers::pi / 2;

// The record of vector number v in the table, or nullptr when v is outside it.
inline Vector* vec_in(Vectors vectors, int v) {
  return (v >= 0 && static_cast<std::size_t>(v) < vectors.size()) ? &vectors[v] : nullptr;
}

// cos A and sin A of a vector (and cos B, sin B of a spatial one). Frames,
// guides and sliders keep their angles over the whole cycle, and a contour's
// module and its derivatives look at the same angles, so each pair is
// remembered in a small table, one for A and one for B: a slot chosen by the
// record's address holds the bits of the angle it was computed for. A closing
// module that finds an angle from components it holds leaves the direction it
// had with it (carry_cos_sin), so the derivative step turns nothing back. Such
// a carried pair may differ from std::cos and std::sin of the stored angle in
// the last bit, and a result can then depend on whether the pair was carried
// or recomputed by that much, never by more. The tables are per thread and
// allocate nothing.
struct TrigMemo {
  std::uint64_t bits = ~std::uint64_t{0};  // the angle's bits; a NaN pattern no angle hits
  double c = 0, s = 0;
};

inline thread_local TrigMemo g_trig_memo[2][64];  // [0] angles A, [1] angles B

// The slot is the record's address shifted by the trailing zero bits of the
// record size: consecutive records then step by an odd number of slots, so any
// 64 neighbours in a table get 64 different slots, and no division is needed.
inline constexpr int kTrigShift = std::countr_zero(sizeof(Vector));

// The slot of angle P (kParA or kParB) of the record v.
template <int P>
inline TrigMemo& trig_slot(const Vector& v) {
  static_assert(P == kParA || P == kParB);
  return g_trig_memo[P - kParA][(reinterpret_cast<std::uintptr_t>(&v) >> kTrigShift) & 63];
}

// Computes the pair into a slot. Kept out of line so that the usual hit needs
// no saved registers at the places cos_sin is inlined into.
[[gnu::noinline]] inline void trig_refill(TrigMemo& m, std::uint64_t bits, double a) {
  m = {bits, std::cos(a), std::sin(a)};
}

// cos and sin of angle P of v, through its slot.
template <int P>
inline void angle_cos_sin(const Vector& v, double& c, double& s) {
  const double a = v.par[P];
  const std::uint64_t bits = std::bit_cast<std::uint64_t>(a);
  TrigMemo& m = trig_slot<P>(v);
  if (m.bits != bits) trig_refill(m, bits, a);
  c = m.c;
  s = m.s;
}

// cos A and sin A of v.
inline void cos_sin(const Vector& v, double& c, double& s) { angle_cos_sin<kParA>(v, c, s); }

// cos B and sin B of v.
inline void cos_sin_b(const Vector& v, double& c, double& s) { angle_cos_sin<kParB>(v, c, s); }

// Remembers (c, s) as cos and sin of angle P (A unless told) of v at the angle
// v now holds: the direction a module found the angle from, ±1 in the last bit.
template <int P = kParA>
inline void carry_cos_sin(const Vector& v, double c, double s) {
  trig_slot<P>(v) = {std::bit_cast<std::uint64_t>(v.par[P]), c, s};
}

// cos A and sin A of two vectors, in an order the user states.
struct TwoDirections {
  double c[2], s[2];
};

// A planar sum of vector components, metres.
struct Planar {
  double x = 0;
  double y = 0;
};

// Σ L·(cos A, sin A) over the listed vectors other than skip1 and skip2;
// repeated entries count as often as they appear.
inline Planar planar_sum(VecList list, int skip1, int skip2, Vectors vectors) {
  Planar s;
  for (std::int16_t v : list) {
    if (v == skip1 || v == skip2) continue;
    const Vector* r = vec_in(vectors, v);
    if (!r) continue;
    double c, sn;
    cos_sin(*r, c, sn);
    s.x += r->par[kParL] * c;
    s.y += r->par[kParL] * sn;
  }
  return s;
}

// Σ L·(cos A, sin A) over records resolved beforehand, in their order.
inline Planar planar_sum(std::span<const Vector* const> records) {
  Planar s;
  for (const Vector* r : records) {
    double c, sn;
    cos_sin(*r, c, sn);
    s.x += r->par[kParL] * c;
    s.y += r->par[kParL] * sn;
  }
  return s;
}

// The sum seen from the frame of vector f, whose x axis has f's angle a:
// (x cos a + y sin a, −x sin a + y cos a) = Σ L·(cos(A − a), sin(A − a)).
inline Planar in_frame(Planar s, const Vector& f) {
  double c, sn;
  cos_sin(f, c, sn);
  return {s.x * c + s.y * sn, -s.x * sn + s.y * c};
}

// The angle of −(x, y), the vector that leads back from the end of a chain
// with sum (x, y) to its start: atan2(−y, −x), except that a zero sum points
// down (−π/2) and a sum along +x gives +π rather than −π.
inline double closing_angle(double x, double y) {
  if (x == 0 && y == 0) return -kHalfPi;
  if (y == 0 && x > 0) return kPi;
  return std::atan2(-y, -x);
}

// Result codes of the derivative operations.
inline constexpr int kWritten = 0;   // the derivatives were stored
inline constexpr int kSkipped = 1;   // too few functions or a singular system: nothing stored

}  // namespace arkn
