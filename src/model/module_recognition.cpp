#include "model/module_recognition.h"

#include <array>

#include "model/access.h"

namespace arkn {
namespace {

// The unknown slots a model uses: two planar (L, A), three spatial (L, A, B).
struct Unknowns {
  int n = 0;                    // slots of the model
  int used = 0;                 // slots holding a parameter 0..2
  std::array<int, 3> par{};     // code of each slot, kNoPar when empty
  std::array<int, 3> vec{};     // vector of each slot
  std::array<int, 3> count{};   // how many used slots hold L, A and B
};

// Reads the slots; a code outside 0..2 counts as an empty slot.
Unknowns read_unknowns(const CONTUR& c, int n) {
  Unknowns u;
  u.n = n;
  for (int s = 0; s < n; ++s) {
    int p = c.unk_par[s];
    u.par[s] = valid_unknown_par(p) ? p : kNoPar;
    u.vec[s] = c.unk_vec[s];
    if (u.par[s] == kNoPar) continue;
    ++u.used;
    ++u.count[p];
  }
  return u;
}

// Pairs (vector of the contour list, used slot) that name the same vector; a
// vector listed twice counts twice.
int matching_pairs(const CONTUR& c, const Unknowns& u) {
  int j = 0;
  for (int i = 0; i < vec_count(c); ++i) {
    int v = c.vec[i];
    if (!valid_vec(v)) continue;  // not a user vector: absent
    for (int s = 0; s < u.n; ++s)
      if (u.par[s] != kNoPar && u.vec[s] == v) ++j;
  }
  return j;
}

// Planar modules; -1 keeps the previous code (a B among the unknowns).
int planar_module(const Unknowns& u) {
  bool same = u.vec[0] == u.vec[1];
  if (u.count[kParB] > 0) return -1;
  if (u.count[kParL] == 1) return same ? 1 : 3;  // L and A
  if (u.count[kParL] == 2) return same ? 0 : 2;  // two L
  return same ? 0 : 4;                          // two A
}

// Spatial module for L, A and B on exactly two vectors: the slot whose two
// others share a vector decides by its own code.
int spatial_lab_on_two(const Unknowns& u) {
  static constexpr int kByCode[] = {18, 16, 14};
  for (int s = 0; s < 3; ++s) {
    int a = (s + 1) % 3, b = (s + 2) % 3;
    if (u.vec[a] == u.vec[b]) return kByCode[u.par[s]];
  }
  return 0;
}

// Spatial modules by the codes in any order and by whether the three unknowns
// lie on one vector, on two or on three.
int spatial_module(const Unknowns& u) {
  bool all_same = u.vec[0] == u.vec[1] && u.vec[1] == u.vec[2];
  bool all_differ = u.vec[0] != u.vec[1] && u.vec[1] != u.vec[2] && u.vec[0] != u.vec[2];
  int nl = u.count[kParL], na = u.count[kParA], nb = u.count[kParB];
  if (nl == 1 && na == 1 && nb == 1) return all_same ? 11 : all_differ ? 25 : spatial_lab_on_two(u);
  // One vector has only one L, one A and one B.
  if (all_same) return 0;
  struct Row {
    int nl, na, nb, on_two, on_three;
  };
  static constexpr Row kRows[] = {
      {3, 0, 0, 21, 21}, {0, 3, 0, 26, 26}, {0, 0, 3, 30, 30}, {2, 1, 0, 12, 22},
      {1, 2, 0, 13, 24}, {2, 0, 1, 15, 23}, {1, 0, 2, 17, 28}, {0, 1, 2, 20, 29},
      {0, 2, 1, 19, 27},
  };
  for (const Row& r : kRows)
    if (r.nl == nl && r.na == na && r.nb == nb) return all_differ ? r.on_three : r.on_two;
  return 0;
}

}  // namespace

void recognise_module(CONTUR& c, int space_mode) {
  const int n = is_spatial(space_mode) ? 3 : 2;
  Unknowns u = read_unknowns(c, n);
  // A module needs as many unknowns as the model has slots, each on a vector
  // of the contour.
  if (u.used < 2 || u.used != n) {
    c.module = 0;
    return;
  }
  int j = matching_pairs(c, u);
  if (j == 0 || j != n) {
    c.module = 0;
    return;
  }
  int module = (n == 2) ? planar_module(u) : spatial_module(u);
  if (module >= 0) c.module = static_cast<std::int16_t>(module);
}

void recognise_modules(MODEL& m) {
  for (int k = 0; k < contur_count(m); ++k)
    if (CONTUR* c = contur_in_order(m, k)) recognise_module(*c, m.space_mode);
}

}  // namespace arkn
