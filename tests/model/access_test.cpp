/*
 * Checks the model's lookup helpers at and beyond their limits: a lookup that yields a vector
 * number answers 0 for nothing, one that yields a record answers null, and stored counts are
 * clamped before use.
 */
#include "model/access.h"

#include <gtest/gtest.h>

#include <memory>

namespace arkn {
namespace {

TEST(Access, UsedVectorSkipsEntriesThatAreNoVector) {
  auto m = std::make_unique<MODEL>();
  EXPECT_EQ(used_vector(*m, 0), 1);
  EXPECT_EQ(used_vector(*m, 49), 50);
  EXPECT_EQ(used_vector(*m, 50), 0);  // the new model's 51
  m->n_used_vec = 2;
  m->used_vec[1] = -4;
  EXPECT_EQ(used_vector(*m, 1), 0);
  EXPECT_EQ(used_vector(*m, 2), 0);  // past the entries in use
  m->n_used_vec = 900;
  // A stored count of 900 must not make index 60 count as an entry in use.
  EXPECT_EQ(used_vector(*m, 60), 0);
  EXPECT_EQ(used_vector(*m, -1), 0);
}

TEST(Access, CountsAreClampedAndBadIndicesAbsent) {
  auto m = std::make_unique<MODEL>();
  m->n_pos = 0;
  m->cur_pos = 99;
  EXPECT_EQ(pos_count(*m), 1);
  EXPECT_EQ(current_pos(*m), 0);
  m->n_contur = 2;
  m->contur_order[1] = 6;
  // Index 1 is below the count of 2, but its entry, 6, names no contour record.
  EXPECT_NE(contur_in_order(*m, 0), nullptr);
  EXPECT_EQ(contur_in_order(*m, 1), nullptr);
  EXPECT_EQ(contur_in_order(*m, 2), nullptr);
  EXPECT_EQ(vector_at(m->vectors, 0), nullptr);
  EXPECT_EQ(vector_at(m->vectors, 51), nullptr);
  EXPECT_EQ(vector_at(m->vectors, 50), &m->vectors[50]);
  m->dinam.moments[0].plane = 1;
  EXPECT_EQ(plane_letters(m->dinam.moments[0]), (std::array<char, 2>{'Z', 'Y'}));
  m->dinam.moments[0].plane = 3;
  EXPECT_EQ(plane_letters(m->dinam.moments[0]), (std::array<char, 2>{' ', ' '}));
}

}  // namespace
}  // namespace arkn
