#pragma once
// Vector links: a parameter computed from a parameter of another vector.
#include <array>
#include <cstdint>
#include <span>

#include "kinematics/vector_table.h"

namespace arkn {

// One parameter of one vector: an entry of a link chain.
struct LinkRef {
  std::int16_t vec;  // vector number
  std::int16_t par;  // parameter code 0 L, 1 A, 2 B
  friend bool operator==(const LinkRef&, const LinkRef&) = default;
};

// The source of parameter b of vector v, or {0, kNoPar} when it has no usable
// link: no link (code 3), a source code other than 0..2, or a source vector
// outside 1..size−1 of the table count alike.
LinkRef link_source(Vectors vectors, int v, int b);

// Evaluates the link of parameter b of vector v: its value, velocity and
// acceleration from those of the source. Nothing happens without a usable
// link or with an operation code outside 0..5.
void apply_link(int v, int b, Vectors vectors);

// Evaluates the links of chain entries 1..n−1 in order; entry 0 is the
// independent source and is not evaluated.
void apply_chain(std::span<const LinkRef> chain, Vectors vectors);

}  // namespace arkn
