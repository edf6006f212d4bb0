/*
 * Checks the binary file of DVS records: a two-byte count followed by the record images one after
 * another. Expected files are built from bytes by the helpers here, so saving and loading are each
 * checked against the layout and not only against each other. Loading overwrites the caller's
 * count and array in place, which is why the tests start them from known values and look at what
 * stayed.
 */
#include "dynamics/dvs_file.h"

#include <gtest/gtest.h>

#include <string>

#include "model/byte_image.h"
#include "../support/temp_dir.h"

namespace arkn {
namespace {

using testing::file_bytes;
using testing::TempDir;
using testing::write_bytes;

// Low byte first: 3 becomes 03 00, and -2 becomes FE FF.
std::string count_bytes(std::int16_t n) {
  return std::string{static_cast<char>(n & 0xFF), static_cast<char>((n >> 8) & 0xFF)};
}

std::string record_bytes(const DVS& d) {
  auto v = to_image(d);
  return std::string(v.begin(), v.end());
}

// The fields set here differ from a new record's, except force_no for k = 0, so a loaded record
// can be told from an untouched one.
DVS sample(int k) {
  DVS d;
  d.strokes = 1;
  d.force_no = static_cast<std::int16_t>(k + 1);
  d.bore = 0.1 * (k + 1);
  d.k_down = 1.25;
  return d;
}

TEST(DvsRecord, NewDiagramDefaults) {
  std::string b = record_bytes(DVS{});
  ASSERT_EQ(b.size(), kDvsRecordSize);
  DVS d;
  EXPECT_EQ(d.force_no, 1);
  EXPECT_EQ(d.p_work, 101000);
  EXPECT_EQ(d.k_up, 1.4);
  EXPECT_EQ(d.k_down, 1.33);
  EXPECT_EQ(b.substr(0, 2), count_bytes(0));
  EXPECT_EQ(b.substr(2, 2), count_bytes(1));
}

TEST(DvsFile, CountAndRecordsRoundTrip) {
  TempDir dir;
  std::array<DVS, kMaxDvs> dvs{sample(0), sample(1), sample(2)};
  ASSERT_EQ(save_dvs(dir.file("dvs.dvs"), 2, dvs), 1);
  std::string bytes = file_bytes(dir.file("dvs.dvs"));
  EXPECT_EQ(bytes, count_bytes(2) + record_bytes(dvs[0]) + record_bytes(dvs[1]));

  std::array<DVS, kMaxDvs> back{};
  std::int16_t n = 1;
  ASSERT_EQ(load_dvs(dir.file("dvs.dvs"), n, back), 1);
  EXPECT_EQ(n, 2);
  EXPECT_EQ(to_image(back[1]), to_image(dvs[1]));
  EXPECT_EQ(to_image(back[2]), to_image(DVS{}));  // beyond the count: unchanged
}

TEST(DvsFile, CountOutsideTheRecordsIsClamped) {
  TempDir dir;
  // A fourth record follows the three that fit, so a count of 7 finds more data than the array can
  // take.
  const std::string three = record_bytes(sample(0)) + record_bytes(sample(1)) +
                            record_bytes(sample(2)) + record_bytes(sample(3));
  struct Case {
    std::int16_t count;
    std::int16_t kept;
  };
  for (Case c : {Case{7, 3}, Case{-2, 0}, Case{3, 3}, Case{0, 0}}) {
    write_bytes(dir.file("x.dvs"), count_bytes(c.count) + three);
    std::array<DVS, kMaxDvs> dvs{};
    std::int16_t n = 1;
    ASSERT_EQ(load_dvs(dir.file("x.dvs"), n, dvs), 1);
    EXPECT_EQ(n, c.kept) << c.count;
    // The third record carries force number 3 when it is read; otherwise the default 1 remains.
    EXPECT_EQ(dvs[2].force_no, c.kept == 3 ? 3 : 1) << c.count;
  }
}

TEST(DvsFile, ShortFileReplacesOnlyWhatItHolds) {
  TempDir dir;
  // Three announced, one and a half present.
  std::string second = record_bytes(sample(1));
  // Four bytes of the second record cover just strokes and force_no, so its bore keeps the default
  // 0.
  write_bytes(dir.file("s.dvs"), count_bytes(3) + record_bytes(sample(0)) + second.substr(0, 4));
  std::array<DVS, kMaxDvs> dvs{};
  std::int16_t n = 1;
  ASSERT_EQ(load_dvs(dir.file("s.dvs"), n, dvs), 1);
  // The announced count stands even though the records run out.
  EXPECT_EQ(n, 3);
  EXPECT_EQ(dvs[0].bore, 0.1);
  EXPECT_EQ(dvs[1].strokes, 1);    // in the file
  EXPECT_EQ(dvs[1].force_no, 2);   // in the file
  EXPECT_EQ(dvs[1].bore, 0);       // beyond it
  EXPECT_EQ(dvs[2].k_down, 1.33);  // beyond it
}

TEST(DvsFile, SavingAnOversizedCountWritesTheThreeRecords) {
  TempDir dir;
  std::array<DVS, kMaxDvs> dvs{sample(0), sample(1), sample(2)};
  ASSERT_EQ(save_dvs(dir.file("o.dvs"), 12, dvs), 1);
  std::string bytes = file_bytes(dir.file("o.dvs"));
  EXPECT_EQ(bytes.size(), 2 + 3 * kDvsRecordSize);
  // The count written is the clamped 3, not 12, so it agrees with the records that follow.
  EXPECT_EQ(bytes.substr(0, 2), count_bytes(3));
}

TEST(DvsFile, MissingFileChangesNothing) {
  TempDir dir;
  std::array<DVS, kMaxDvs> dvs{};
  std::int16_t n = 2;
  EXPECT_EQ(load_dvs(dir.file("none.dvs"), n, dvs), 0);
  // The return value 0 is the only sign of failure; the caller's count stays 2.
  EXPECT_EQ(n, 2);
}

}  // namespace
}  // namespace arkn
