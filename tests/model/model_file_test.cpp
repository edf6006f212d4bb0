#include "model/model_file.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <numbers>

#include "model/byte_image.h"
#include "model/cp866.h"
#include "model/law_file.h"
#include "../support/le_bytes.h"
#include "../support/temp_dir.h"

namespace arkn {
namespace {

using testing::f64_at;
using testing::file_bytes;
using testing::i16_at;
using testing::TempDir;
using testing::write_bytes;

std::string image_of(const MODEL& m) {
  auto v = to_image(m);
  return std::string(v.begin(), v.end());
}

// The default model file, checked at the offsets where a wrong default shows.
TEST(DefaultModelFile, BytesAtTellingOffsets) {
  TempDir dir;
  auto m = std::make_unique<MODEL>();
  ASSERT_EQ(save_model(*m, dir.file("new.dat"), ""), 1);
  const std::string b = file_bytes(dir.file("new.dat"));
  ASSERT_EQ(b.size(), 49086u);
  // Texts: blank-padded, NUL in the last byte.
  EXPECT_EQ(b.substr(0, 31), cp866("ARKN, анализ механизмов        "));
  EXPECT_EQ(b[31], '\0');
  EXPECT_EQ(b.substr(32, 32), cp866("Проба пера") + std::string(21, ' ') + '\0');
  EXPECT_EQ(b.substr(64, 42), "14-1p.dat" + std::string(32, ' ') + '\0');
  // Top level.
  const std::pair<std::size_t, int> top[] = {{106, 1}, {108, 0}, {110, 0}, {112, 6},
                                            {114, 0}, {124, 5}, {126, 51}, {230, 72},
                                            {232, 0}, {234, 3}, {236, 1}};
  for (auto [off, v] : top) EXPECT_EQ(i16_at(b, off), v) << off;
  for (int k = 0; k < 51; ++k) EXPECT_EQ(i16_at(b, 128 + 2 * k), k + 1) << k;
  // Units: m, degree, kg, the rest choice 2; precision 8 and 1.
  const int units[] = {2, 0, 1, 2, 2, 2, 2, 2, 2, 2};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(i16_at(b, 238 + 2 * k), units[k]) << k;
  EXPECT_EQ(i16_at(b, 238 + 20), 8);
  EXPECT_EQ(i16_at(b, 238 + 50), 1);
  // Time table: given at 0 and 71, 10 s at position 71.
  EXPECT_EQ(i16_at(b, 290 + 26), 1);
  EXPECT_EQ(i16_at(b, 290 + 26 + 2), 0);
  EXPECT_EQ(i16_at(b, 290 + 26 + 142), 1);
  EXPECT_EQ(f64_at(b, 290 + 170 + 71 * 8), 10.0);
  EXPECT_EQ(f64_at(b, 1162 + 170 + 71 * 8), 0.0);  // the arguments keep 0
  // The argument's graph: op 4, vectors 1 and 1, then zeros.
  EXPECT_EQ(i16_at(b, 1162 + 746), 4);
  EXPECT_EQ(i16_at(b, 1162 + 748), 1);
  EXPECT_EQ(i16_at(b, 1162 + 752), 0);
  // Contour 1: vectors 1..10, its unknowns L of vector 1.
  const std::size_t c1 = 3778 + 90;
  EXPECT_EQ(i16_at(b, c1), 10);
  EXPECT_EQ(i16_at(b, c1 + 2 + 18), 10);
  EXPECT_EQ(i16_at(b, c1 + 40 + 4), 1);
  EXPECT_EQ(i16_at(b, c1 + 46 + 4), 0);
  // Vector 50: no links, one centre of mass.
  const std::size_t v50 = 4318 + 50 * 278;
  EXPECT_EQ(i16_at(b, v50 + 6), 3);
  EXPECT_EQ(i16_at(b, v50 + 164), 1);
  // Dinam: offset 0 is 1, two forces, one moment; force 2 given at 0 and 71.
  const std::size_t d = 18496;
  EXPECT_EQ(i16_at(b, d), 1);
  EXPECT_EQ(i16_at(b, d + 2), 2);
  EXPECT_EQ(i16_at(b, d + 4), 1);
  const std::size_t f2 = d + 1958 + 2 * 916;
  EXPECT_EQ(i16_at(b, f2 + 26), 1);
  EXPECT_EQ(i16_at(b, f2 + 26 + 70), 0);
  EXPECT_EQ(i16_at(b, f2 + 26 + 142), 1);
  EXPECT_EQ(b.substr(d + 4706 + 876, 6), "XYZYXZ");
  // Reduced loads and indicators: code tables, X axis the position number.
  EXPECT_EQ(b.substr(d + 7352, 20), std::string("N FnMnm j dmdjFyMy ") + '\0');
  EXPECT_EQ(i16_at(b, d + 7352 + 246 + 6), -1);
  EXPECT_EQ(b.substr(d + 8354, 37), std::string("N V Q m j dmdjFyMyA B V QaQbW EaEb  ") + '\0');
  EXPECT_EQ(i16_at(b, d + 8354 + 84), 1);
  EXPECT_EQ(i16_at(b, d + 8354 + 1002), 1);  // graf_d[0].red_vec
  // Report options, plans, increments table.
  EXPECT_EQ(b.substr(45348, 42), "kinem.rep" + std::string(25, ' ') + std::string(8, '\0'));
  EXPECT_EQ(i16_at(b, 45348 + 48), 1);
  EXPECT_EQ(i16_at(b, 45446 + 12 + 2 * 71), 1);
  EXPECT_EQ(f64_at(b, 45446 + 358), std::numbers::pi / 2);
  EXPECT_EQ(i16_at(b, 45988 + 2), 1);
  EXPECT_EQ(f64_at(b, 45988 + 4), 1.0);
  // Graph families: the dependency codes, the sum operations, the angle series.
  EXPECT_EQ(b.substr(46000, 37), std::string("N L A V Q W E     L A B V QaQbW EaEb") + '\0');
  EXPECT_EQ(i16_at(b, 46000 + 94 + 2 * 71), 1);
  EXPECT_EQ(b.substr(47002 + 1002, 6), std::string("+-*/ ") + '\0');
  EXPECT_EQ(i16_at(b, 47002 + 246), 0);        // series 0: "+"
  EXPECT_EQ(i16_at(b, 47002 + 246 + 126), 4);  // series 1: none
  for (int s = 0; s < 6; ++s) {
    const std::size_t g = 48084 + 246 + 126 * static_cast<std::size_t>(s);
    EXPECT_EQ(i16_at(b, g), 1) << s;
    EXPECT_EQ(i16_at(b, g + 6), 3) << s;
    EXPECT_EQ(i16_at(b, g + 8), 3) << s;
  }
}

TEST(ModelFile, SavedModelReadsBackIdentical) {
  TempDir dir;
  auto m = std::make_unique<MODEL>();
  m->file_mode = 2;
  m->cur_pos = 5;
  m->theme.set(cp866("Кривошипно-шатунный"));
  m->plan_pol.scale = 123.5;
  m->zav.graf[3].y_max = -7.25;
  m->dinam.reac_b[5][9] = 1e300;
  m->dinam.dinam_2.graf_d[5].irreg = 0.01;
  m->vectors[50].mass.db[1] = -0.0;
  ASSERT_EQ(save_model(*m, dir.file("m.dat"), ""), 1);
  auto back = std::make_unique<MODEL>();
  back->n_pos = 3;
  ASSERT_EQ(load_model(*back, dir.file("m.dat")), 1);
  EXPECT_EQ(image_of(*back), image_of(*m));
}

TEST(ModelFile, ShortFileReplacesOnlyItsLength) {
  TempDir dir;
  auto other = std::make_unique<MODEL>();
  other->theme.set("x");
  other->n_pos = 0x0305;  // offset 230: the file ends after its low byte
  other->cur_pos = 4;     // offset 232: beyond the file
  write_bytes(dir.file("short.dat"), image_of(*other).substr(0, 231));
  auto m = std::make_unique<MODEL>();
  ASSERT_EQ(load_model(*m, dir.file("short.dat")), 1);
  EXPECT_EQ(m->theme.str(), "x");
  EXPECT_EQ(m->n_pos, 0x0005);  // low byte from the file, high byte of 72 kept
  EXPECT_EQ(m->cur_pos, 0);
}

TEST(ModelFile, LongFileReadsTheFirstImage) {
  TempDir dir;
  auto other = std::make_unique<MODEL>();
  other->angle.graf[5].ky = 2.5;  // the very last field
  write_bytes(dir.file("long.dat"), image_of(*other) + std::string(100, '\x7F'));
  auto m = std::make_unique<MODEL>();
  ASSERT_EQ(load_model(*m, dir.file("long.dat")), 1);
  EXPECT_EQ(image_of(*m), image_of(*other));
}

TEST(ModelFile, MissingFileLeavesTheModel) {
  TempDir dir;
  auto m = std::make_unique<MODEL>();
  m->n_pos = 7;
  EXPECT_EQ(load_model(*m, dir.file("none.dat")), 0);
  EXPECT_EQ(m->n_pos, 7);
}

TEST(LawFile, RoundTripShortAndLongFiles) {
  TempDir dir;
  Law_14 law;
  law.law_n = 10;
  law.law_vec = 4;
  law.law_so = 0.2;
  law.law_l0 = 0.5;
  law.law_to = 1;
  law.law_a = -0.25;
  ASSERT_EQ(save_law(law, dir.file("L14.L14")), 1);
  std::string bytes = file_bytes(dir.file("L14.L14"));
  ASSERT_EQ(bytes.size(), 36u);
  EXPECT_EQ(i16_at(bytes, 0), 10);
  EXPECT_EQ(f64_at(bytes, 28), -0.25);

  Law_14 back;
  ASSERT_EQ(load_law(back, dir.file("L14.L14")), 1);
  EXPECT_EQ(to_image(back), to_image(law));

  // Four bytes: the two counts only.
  write_bytes(dir.file("short"), bytes.substr(0, 4));
  Law_14 partial;
  partial.law_to = 3;
  ASSERT_EQ(load_law(partial, dir.file("short")), 1);
  EXPECT_EQ(partial.law_n, 10);
  EXPECT_EQ(partial.law_vec, 4);
  EXPECT_EQ(partial.law_so, 0);
  EXPECT_EQ(partial.law_to, 3);

  write_bytes(dir.file("long"), bytes + "tail");
  Law_14 longer;
  ASSERT_EQ(load_law(longer, dir.file("long")), 1);
  EXPECT_EQ(to_image(longer), to_image(law));

  EXPECT_EQ(load_law(longer, dir.file("missing")), 0);
}

}  // namespace
}  // namespace arkn
