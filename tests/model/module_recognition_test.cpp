/*
 * Checks how a contour's module number follows from its unknowns. Each table row gives the unknown
 * vectors and parameters; recognise() builds a contour from it, runs recognise_module() and
 * returns the number to compare. Planar mode reads two unknown slots and spatial mode three. The
 * last test runs the recognition over a model, through its contour order.
 */
#include "model/module_recognition.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace arkn {
namespace {

constexpr int L = kParL, A = kParA, B = kParB, X = kNoPar;

// Slot s of vec belongs to slot s of par. The list comes last and has a default, so a row names it
// just when the contour differs from 3, 5, 7.
struct Case {
  const char* name;
  std::array<int, 3> vec;  // unk_vec
  std::array<int, 3> par;  // unk_par
  int expected;
  std::vector<int> list = {3, 5, 7};  // the contour's vectors
};

// Recognises the unknowns of `c` in a contour whose module was 7 before.
int recognise(const Case& c, int space_mode) {
  CONTUR k;
  k.n_vec = static_cast<std::int16_t>(c.list.size());
  for (std::size_t i = 0; i < c.list.size(); ++i) k.vec[i] = static_cast<std::int16_t>(c.list[i]);
  for (int s = 0; s < 3; ++s) {
    k.unk_vec[s] = static_cast<std::int16_t>(c.vec[s]);
    k.unk_par[s] = static_cast<std::int16_t>(c.par[s]);
  }
  // The seed 7 tells a module that was left alone from one that was reset to 0.
  k.module = 7;
  recognise_module(k, space_mode);
  return k.module;
}

// Slot order does not matter: L, A and A, L on vectors 3 and 5 both give 3. Matches are counted
// per list entry, so 3, 3, 5 yields three matches for two unknowns and the result is 0.
const Case kPlanar[] = {
    {"L and A of one vector", {3, 3, 0}, {L, A, X}, 1},
    {"A and L of one vector", {3, 3, 0}, {A, L, X}, 1},
    {"L of two vectors", {3, 5, 0}, {L, L, X}, 2},
    {"L and A of two vectors", {3, 5, 0}, {L, A, X}, 3},
    {"A and L of two vectors", {3, 5, 0}, {A, L, X}, 3},
    {"A of two vectors", {3, 5, 0}, {A, A, X}, 4},
    {"A twice of one vector", {3, 3, 0}, {A, A, X}, 0},
    {"L twice of one vector", {3, 3, 0}, {L, L, X}, 0},
    {"unknown outside the contour", {3, 9, 0}, {L, A, X}, 0},
    {"B keeps the previous module", {3, 5, 0}, {B, L, X}, 7},
    {"one unknown", {3, 3, 0}, {L, X, X}, 0},
    {"code out of range is an empty slot", {3, 5, 0}, {L, 7, X}, 0},
    {"negative code is an empty slot", {3, 5, 0}, {-1, A, X}, 0},
    {"slot 2 is ignored", {3, 3, 9}, {L, A, B}, 1},
    {"a vector listed twice counts twice", {3, 5, 0}, {L, A, X}, 0, {3, 3, 5}},
    {"bad vector numbers in the list are absent", {3, 5, 0}, {L, A, X}, 3, {0, 3, 99, 5}},
};

// The number depends on the kinds of parameter and on which of them share a vector: L, A, B gives
// 11 on one vector, 14, 16 or 18 on two, and 25 on three.
const Case kSpatial[] = {
    {"L A B of one vector", {3, 3, 3}, {L, A, B}, 11},
    {"B A L of one vector", {3, 3, 3}, {B, A, L}, 11},
    {"L A L of one vector", {3, 3, 3}, {L, A, L}, 0},
    {"L A B of three vectors", {3, 5, 7}, {L, A, B}, 25},
    {"L A B, A and B share", {3, 5, 5}, {L, A, B}, 18},
    {"L A B, L and B share", {3, 5, 3}, {L, A, B}, 16},
    {"L A B, L and A share", {3, 3, 5}, {L, A, B}, 14},
    {"B L A, L and A share", {5, 3, 3}, {B, L, A}, 14},
    {"L L L on three", {3, 5, 7}, {L, L, L}, 21},
    {"L L L on two", {3, 3, 5}, {L, L, L}, 21},
    {"A A A on two", {3, 5, 5}, {A, A, A}, 26},
    {"B B B on three", {3, 5, 7}, {B, B, B}, 30},
    {"L L A on two", {3, 5, 5}, {L, L, A}, 12},
    {"A L L on three", {3, 5, 7}, {A, L, L}, 22},
    {"L A A on two", {3, 3, 5}, {L, A, A}, 13},
    {"L A A on three", {3, 5, 7}, {A, L, A}, 24},
    {"L L B on two", {3, 3, 5}, {L, L, B}, 15},
    {"L L B on three", {3, 5, 7}, {B, L, L}, 23},
    {"L B B on two", {3, 5, 5}, {L, B, B}, 17},
    {"L B B on three", {3, 5, 7}, {B, B, L}, 28},
    {"A B B on two", {3, 5, 5}, {A, B, B}, 20},
    {"A B B on three", {3, 5, 7}, {B, A, B}, 29},
    {"A A B on two", {3, 3, 5}, {A, A, B}, 19},
    {"A A B on three", {3, 5, 7}, {A, B, A}, 27},
    {"two unknowns", {3, 3, 3}, {L, A, X}, 0},
    {"unknown outside the contour", {3, 5, 9}, {L, A, B}, 0},
    {"two unknowns and a vector listed twice", {3, 3, 5}, {L, A, X}, 0, {3, 3, 5}},
};

TEST(RecogniseModule, PlanarSets) {
  for (const Case& c : kPlanar) EXPECT_EQ(recognise(c, 0), c.expected) << c.name;
}

TEST(RecogniseModule, SpatialSets) {
  for (const Case& c : kSpatial) EXPECT_EQ(recognise(c, 1), c.expected) << c.name;
}

TEST(RecogniseModule, ModelRecognisesOnlyTheContoursInUse) {
  auto m = std::make_unique<MODEL>();
  for (CONTUR& c : m->conturs) {
    c.unk_vec = {3, 3, 3};
    c.unk_par = {L, A, B};
    c.module = 99;
  }
  m->space_mode = 1;
  m->n_contur = 3;
  // With n_contur = 3 the entries 4, 17 and 1 are read. The skipped 17 still uses up a place, so
  // contour 0 in the fourth entry keeps 99.
  m->contur_order = {4, 17, 1, 0, 2, 3};  // 17 is no contour and is skipped
  recognise_modules(*m);
  const int expected[] = {99, 11, 99, 99, 11, 99};
  for (int c = 0; c < kMaxContur; ++c) EXPECT_EQ(m->conturs[c].module, expected[c]) << c;
}

}  // namespace
}  // namespace arkn
