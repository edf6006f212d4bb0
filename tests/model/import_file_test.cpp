// The reader of the older version's text models: hand-written files of the
// format, and the malformed ones, which leave the model as it was.
#include "model/import_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "model/byte_image.h"
#include "model/cp866.h"

namespace arkn {
namespace {

// The two text blocks: author and theme padded to their fixed lengths.
std::string blocks(const std::string& author, const std::string& theme) {
  // resize pads a short text and cuts a long one, so the numbers start at the same offset whatever
  // the texts are. The author is filled with spaces and the theme with NULs, and the reader must
  // strip both.
  std::string a = author, t = theme;
  a.resize(kImportAuthorBlock, ' ');
  t.resize(kImportThemeBlock, '\0');
  return a + t;
}

// A crank-slider: one contour, the crank angle the argument over 36 positions.
const std::string kCrankSlider = blocks("Petrov", "Crank slider") +
                                 "0 0\n"
                                 "36 2.0\n"
                                 "1  1 2 0 6.283185\n"
                                 "1\n"
                                 "0 0 3  3 1  2 2  1\n"
                                 "  1 0.1,0  2 0.4,0.0  3 0.5,3.14159\n"
                                 "0\n"
                                 "0\n"
                                 "0.01 0.02 0\n"
                                 "0 0 2 0 2 0\n";

// Two contours solved in the order 3, 1 (records 3 and 1), two arguments, a
// link on an argument's parameter (two items only) and a link with Delta.
const std::string kTwoContours = blocks("Sidorov", "Six bar, two loops") +
                                 "5 7\n"
                                 "72 1.5\n"
                                 "2  1 2 0 6.28  6 1 0.2 0.3\n"
                                 "2\n"
                                 "2 0 2  2 1  4 2  2\n"
                                 "  4 0.3,1.0  5 0.2,-1.0\n"
                                 "2  6 1   5 2 4 1 0.25\n"
                                 "0 9 4  1 1  3 2  1\n"
                                 "  1 0.1,0  2 0.4,0.5  3 0.35,2.0  6 0.3,3.1\n"
                                 "0\n"
                                 "2  1 2 3 7 8 9  4 4 0\n"
                                 "1 2 3  0.5 0.6 0.7\n"
                                 "1 0 1 2 0 1\n";

struct Import : ::testing::Test {
  // gtest builds a new fixture for each test, so changes to the model do not carry over from one
  // test to the next.
  std::unique_ptr<MODEL> m = std::make_unique<MODEL>();
};

TEST_F(Import, ACrankSliderFillsWhatTheFormatHolds) {
  m->dinam.forces[0].value[5] = 123;  // not in the format: kept
  m->vectors[3].par[2] = 0.7;         // B: kept
  const ImportStatus s = import_older_text(*m, kCrankSlider);
  ASSERT_TRUE(s.ok()) << import_error_text(s);
  EXPECT_EQ(m->author.str(), "Petrov");
  EXPECT_EQ(m->author.bytes[24], '\0') << "the rest of the field is NULs";
  EXPECT_EQ(m->theme.str(), "Crank slider");
  EXPECT_EQ(m->n_pos, 36);
  // The 36 positions use indices 0 to 35, so the file's time of 2.0 lands in entry 35 and entry 0
  // gets 0.
  EXPECT_EQ(m->time_arg.value[35], 2.0);
  EXPECT_EQ(m->time_arg.value[0], 0.0);
  // Adding the two flags and expecting 2 checks both ends at once, as long as a flag is 0 or 1.
  EXPECT_EQ(m->time_arg.given[0] + m->time_arg.given[35], 2);
  EXPECT_EQ(m->time_arg.given[10] + m->time_arg.given[71], 0) << "only the two ends are given";
  EXPECT_EQ(m->n_arg, 1);
  EXPECT_EQ(m->args[0].vec, 1);
  // The file counts parameters from 1 and the model from 0: the item "1 2 0 6.283185" is vector 1,
  // parameter index 1, running from 0 to 6.283185.
  EXPECT_EQ(m->args[0].par, 1);
  EXPECT_DOUBLE_EQ(m->args[0].value[35], 6.283185);
  EXPECT_EQ(m->n_contur, 1);
  EXPECT_EQ(m->contur_order[0], 1) << "the number read plus one";
  const CONTUR& c = m->conturs[1];
  EXPECT_EQ(c.n_vec, 3);
  // The three numbers are packed as decimal digits, 1*100 + 2*10 + 3 = 123, so one comparison
  // checks the vectors and their order.
  EXPECT_EQ(c.vec[0] * 100 + c.vec[1] * 10 + c.vec[2], 123);
  // The unknowns are read as pairs "3 1" and "2 2": vector 3 with parameter index 0, then vector 2
  // with parameter index 1.
  EXPECT_EQ(c.unk_vec[0], 3);
  EXPECT_EQ(c.unk_par[0], 0);
  EXPECT_EQ(c.unk_vec[1], 2);
  EXPECT_EQ(c.unk_par[1], 1);
  EXPECT_EQ(c.variant[0], 1);
  EXPECT_NE(c.module, 0) << "the modules are recognised";
  EXPECT_DOUBLE_EQ(m->vectors[2].par[0], 0.4);
  EXPECT_DOUBLE_EQ(m->vectors[3].par[1], 3.14159);
  EXPECT_EQ(m->vectors[3].par[2], 0.7);
  EXPECT_DOUBLE_EQ(c.xo, 0.01);
  EXPECT_DOUBLE_EQ(c.yo, 0.02);
  EXPECT_EQ(m->units.u_len, 0);
  EXPECT_EQ(m->units.u_lvel, 2);
  EXPECT_EQ(m->dinam.forces[0].value[5], 123);
}

TEST_F(Import, SeveralContoursArgumentsAndLinksInASpatialModel) {
  // The mode is set beforehand because the import does not set it; the last check expects it
  // unchanged.
  m->space_mode = 1;
  const ImportStatus s = import_older_text(*m, kTwoContours);
  ASSERT_TRUE(s.ok()) << import_error_text(s);
  EXPECT_EQ(m->n_arg, 2);
  EXPECT_EQ(m->args[1].vec, 6);
  EXPECT_EQ(m->args[1].par, 0);
  EXPECT_DOUBLE_EQ(m->args[1].value[0], 0.2);
  // With 72 positions the last index is 71, so the second argument's end value 0.3 is stored
  // there.
  EXPECT_DOUBLE_EQ(m->args[1].value[71], 0.3);
  EXPECT_EQ(m->n_contur, 2);
  // The contours are stored in the file in solving order, with record numbers 2 and 0; plus one
  // they give 3 and 1.
  EXPECT_EQ(m->contur_order[0], 3);
  EXPECT_EQ(m->contur_order[1], 1);
  EXPECT_EQ(m->conturs[3].n_vec, 2);
  EXPECT_EQ(m->conturs[1].n_vec, 4);
  EXPECT_EQ(m->conturs[1].vec[3], 6);
  // Vector 6's length is argument 2: its link takes only the target items.
  EXPECT_EQ(m->vectors[6].link_par[0], kNoPar);
  // The link "5 2 4 1 0.25" ties parameter index 1 of vector 5 to parameter index 0 of vector 4,
  // with 0.25 as its coefficient. If the two-item link before it were read as a full one, these
  // numbers would shift.
  EXPECT_EQ(m->vectors[5].link_vec[1], 4);
  EXPECT_EQ(m->vectors[5].link_par[1], 0);
  EXPECT_EQ(m->vectors[5].link_op[1], 0);
  EXPECT_DOUBLE_EQ(m->vectors[5].link_k[1], 0.25);
  // The start points go to the contours in solving order.
  EXPECT_EQ(m->conturs[3].xo, 1);
  EXPECT_EQ(m->conturs[3].zo, 3);
  EXPECT_DOUBLE_EQ(m->conturs[1].yo, 0.6);
  EXPECT_EQ(m->units.u_len, 1);
  EXPECT_EQ(m->units.u_aacc, 1);
  EXPECT_EQ(m->space_mode, 1);
}

// Every malformed file gives its own error and leaves the model's bytes.
struct Bad {
  const char* what;
  std::string text;
  ImportError error;
};

std::string replaced(std::string s, const std::string& from, const std::string& to) {
  // Only the first occurrence changes. The pattern must be present: a failed find gives npos, and
  // replace then throws std::out_of_range, so a case that no longer matches its sample cannot pass
  // unnoticed.
  s.replace(s.find(from), from.size(), to);
  return s;
}

std::vector<Bad> bad_files() {
  const std::string head = blocks("A", "B");
  std::string junk;
  // The factor 37 is odd, so 256 steps run through all byte values, and 400 steps surely include
  // bytes that no text file holds. The sequence is the same on each run.
  for (int i = 0; i < 400; ++i) junk += static_cast<char>((i * 37 + 11) & 0xFF);
  MODEL binary;
  const std::vector<std::uint8_t> image = to_image(binary);
  // Each edited case changes one item of a good file, so the error can come only from that item.
  // Record 6 is written as 5, since the reader adds one. Cutting four characters off the end
  // leaves four of the six units. A count too large for an integer and a real such as 1e999 are
  // numbers out of range, while "36.0" in place of a count is a bad number.
  return {
      {"empty", "", ImportError::kTruncated},
      {"text blocks only", head, ImportError::kTruncated},
      {"cut in the vectors", kCrankSlider.substr(0, kCrankSlider.find("3 0.5")),
       ImportError::kTruncated},
      {"cut before the units", kCrankSlider.substr(0, kCrankSlider.size() - 4),
       ImportError::kTruncated},
      {"a model file", std::string(image.begin(), image.end()), ImportError::kNotText},
      {"binary junk", head + junk, ImportError::kNotText},
      {"73 positions", replaced(kCrankSlider, "36 2.0", "73 2.0"), ImportError::kOutOfRange},
      {"no argument", replaced(kCrankSlider, "1  1 2 0", "0  1 2 0"), ImportError::kOutOfRange},
      {"contour record 6", replaced(kCrankSlider, "0 0 3  3 1", "5 0 3  3 1"),
       ImportError::kOutOfRange},
      {"11 vectors", replaced(kCrankSlider, "0 0 3  3 1", "0 0 11  3 1"),
       ImportError::kOutOfRange},
      {"vector 51", replaced(kCrankSlider, "  1 0.1,0", "  51 0.1,0"), ImportError::kOutOfRange},
      {"unit 3", replaced(kCrankSlider, "0 0 2 0 2 0", "0 0 2 0 2 3"), ImportError::kOutOfRange},
      {"huge count", replaced(kCrankSlider, "36 2.0", "99999999999999999999 2.0"),
       ImportError::kOutOfRange},
      {"letters", replaced(kCrankSlider, "36 2.0", "3x 2.0"), ImportError::kBadNumber},
      {"a real for a count", replaced(kCrankSlider, "36 2.0", "36.0 2.0"),
       ImportError::kBadNumber},
      {"no comma in a pair", replaced(kCrankSlider, "2 0.4,0.0", "2 0.4;0.0"),
       ImportError::kBadNumber},
      {"not a finite time", replaced(kCrankSlider, "36 2.0", "36 inf"), ImportError::kBadNumber},
      {"a real beyond double", replaced(kCrankSlider, "36 2.0", "36 1e999"),
       ImportError::kOutOfRange},
  };
}

TEST_F(Import, MalformedFilesSayWhyAndLeaveTheModelByteForByte) {
  // The values differ from the sample's 36 positions and "Petrov", so an import that stores items
  // before it has checked the whole file is caught.
  m->n_pos = 12;
  m->author.set("Keep");
  const std::vector<std::uint8_t> before = to_image(*m);
  // One model serves all the cases, and any change made by an earlier case would also fail the
  // later comparisons.
  for (const Bad& b : bad_files()) {
    const ImportStatus s = import_older_text(*m, b.text);
    EXPECT_EQ(s.error, b.error) << b.what;
    EXPECT_FALSE(import_error_text(s).empty()) << b.what;
    EXPECT_TRUE(to_image(*m) == before) << b.what << ": the model changed";
  }
}

TEST_F(Import, TheMessageNamesTheItem) {
  const ImportStatus s = import_older_text(*m, replaced(kCrankSlider, "36 2.0", "73 2.0"));
  // Items count from 1 and start after the text blocks: the line "0 0" holds items 1 and 2, so the
  // position count is item 3.
  EXPECT_EQ(s.item, 3);
  EXPECT_EQ(cp866_to_utf8(import_error_text(s)),
            " Файл ARK6_6 не считан: значение вне пределов, число 3 ");
}

TEST_F(Import, FilesThatCannotBeReadOrAreTooLarge) {
  testing::TempDir dir;
  const std::vector<std::uint8_t> before = to_image(*m);
  EXPECT_EQ(import_older(*m, dir.file("missing.txt")).error, ImportError::kNotOpened);
  // A 2 GB file (sparse) is refused after its first megabyte.
  const std::string big = dir.file("big.txt");
  std::FILE* f = std::fopen(big.c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fclose(f);
  // resize_file needs an existing file, hence the empty one made above. The shift gives 2147483648
  // bytes.
  std::filesystem::resize_file(big, std::uintmax_t{2} << 30);
  EXPECT_EQ(import_older(*m, big).error, ImportError::kTooLarge);
  EXPECT_EQ(import_older(*m, dir.path().string()).error, ImportError::kNotOpened)
      << "a directory";
  EXPECT_TRUE(to_image(*m) == before);
  testing::write_bytes(dir.file("crank.txt"), kCrankSlider);
  // The same model accepts a good file after three refusals.
  EXPECT_TRUE(import_older(*m, dir.file("crank.txt")).ok());
  EXPECT_EQ(m->n_pos, 36);
}

}  // namespace
}  // namespace arkn
