#pragma once
// Checked access to the tables of the model.
//
// A model file is outside input: its counts and vector numbers can be anything.
// The rule throughout the program: a count is clamped to its table when it is
// used, and an index or vector number outside its table counts as absent (the
// accessor gives nullptr or -1 and the caller skips it). The records keep the
// bytes they were given, so a file still saves back unchanged.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

#include "model/limits.h"
#include "model/model.h"

namespace arkn {

// `n` clamped to 0..max.
constexpr int clamp_count(int n, int max) { return std::clamp(n, 0, max); }

// True for a user vector number 1..50.
constexpr bool valid_vec(int v) { return v >= 1 && v <= kMaxVec; }

// True for a parameter code of unknowns and links: 0 L, 1 A, 2 B.
constexpr bool valid_unknown_par(int p) { return p >= 0 && p <= 2; }

// True for any parameter code 0..8 (L A B V Q dB W E ddB).
constexpr bool valid_par_code(int p) { return p >= 0 && p < kParCodes; }

// True for an index 0..71 of the per-position tables.
constexpr bool valid_pos(int k) { return k >= 0 && k < kMaxPos; }

// The vector record of number v in any vector table (the model's or a scratch
// one), or nullptr when v is not a user vector.
template <class Vectors>
auto vector_at(Vectors&& vectors, int v) -> decltype(&vectors[0]) {
  return valid_vec(v) ? &vectors[static_cast<std::size_t>(v)] : nullptr;
}

// True for a spatial model; any other space_mode than 1 is planar.
constexpr bool is_spatial(int space_mode) { return space_mode == 1; }

// Positions in use: n_pos clamped to 1..72.
inline int pos_count(const MODEL& m) { return std::clamp<int>(m.n_pos, 1, kMaxPos); }

// The current position clamped to the positions in use.
inline int current_pos(const MODEL& m) { return std::clamp<int>(m.cur_pos, 0, pos_count(m) - 1); }

// Model arguments in use, 0..3.
inline int arg_count(const MODEL& m) { return clamp_count(m.n_arg, kMaxArg); }

// Contours in use, 0..6.
inline int contur_count(const MODEL& m) { return clamp_count(m.n_contur, kMaxContur); }

// The contour record solved k-th, or nullptr when contur_order holds no valid index there.
inline CONTUR* contur_in_order(MODEL& m, int k) {
  if (k < 0 || k >= contur_count(m)) return nullptr;
  int c = m.contur_order[static_cast<std::size_t>(k)];
  return (c >= 0 && c < kMaxContur) ? &m.conturs[static_cast<std::size_t>(c)] : nullptr;
}
inline const CONTUR* contur_in_order(const MODEL& m, int k) {
  return contur_in_order(const_cast<MODEL&>(m), k);
}

// Vectors listed in a contour, 0..10.
inline int vec_count(const CONTUR& c) { return clamp_count(c.n_vec, kMaxContVec); }

// Entries of used_vec in use, 0..51.
inline int used_count(const MODEL& m) { return clamp_count(m.n_used_vec, kUsedVecSlots); }

// The vector number of used_vec entry k, or 0 when k is past the entries in use
// or the entry is not a user vector (the list of a new model runs to 51).
inline int used_vector(const MODEL& m, int k) {
  if (k < 0 || k >= used_count(m)) return 0;
  int v = m.used_vec[static_cast<std::size_t>(k)];
  return valid_vec(v) ? v : 0;
}

// Active forces and moments in use, 0..3.
inline int force_count(const Dinam& d) { return clamp_count(d.n_force, kMaxForce); }
inline int moment_count(const Dinam& d) { return clamp_count(d.n_moment, kMaxMoment); }

// Series of a graph family in use, 0..6.
inline int graf_count(const ZAV& z) { return clamp_count(z.n_graf, kMaxSeries); }

// The two letters of a moment's plane, or two blanks for a plane outside 0..2.
inline std::array<char, 2> plane_letters(const Moment& m) {
  if (m.plane < 0 || m.plane > 2) return {' ', ' '};
  std::size_t k = 2 * static_cast<std::size_t>(m.plane);
  return {m.plane_codes.bytes[k], m.plane_codes.bytes[k + 1]};
}

// Centres of mass of a link in use, 0..2.
inline int centre_count(const Mass& m) { return clamp_count(m.n_mass, kMaxCentres); }

}  // namespace arkn
