/*
 * Checks how the root record travels to and from ark8.cfg as a raw byte image. Most tests build a
 * record, write its image or let write_config_file do it, read it into a fresh record and compare
 * whole images or chosen fields. The file name is relative, so a test that touches the file first
 * enters its own temporary directory; otherwise a file left elsewhere could decide the result.
 */
#include "app/root_file.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/byte_image.h"
#include "../support/le_bytes.h"
#include "../support/temp_dir.h"

namespace arkn {
namespace {

using testing::f64_at;
using testing::file_bytes;
using testing::i16_at;
using testing::InDirectory;
using testing::TempDir;
using testing::write_bytes;

std::string image_of(const SPASE_DAT& r) {
  auto v = to_image(r);
  return std::string(v.begin(), v.end());
}

// A root record that differs from a new one in the model, the diagrams and the law.
std::unique_ptr<SPASE_DAT> changed_root() {
  // Values checked after a read must differ from the defaults, or a read that changed nothing
  // would pass: a new record has n_pos 72 and vga 1.
  auto r = std::make_unique<SPASE_DAT>();
  r->n_windows = 2;
  r->window_list[0] = 18;
  r->window_list[1] = 1000;
  r->config.vga = 0;
  r->model.file_name.set("crank.dat");
  r->model.n_pos = 36;
  r->dvs[2].bore = 0.08;
  r->law_14.law_to = 2.5;
  return r;
}

TEST(ConfigFile, NewRootImageHoldsTheDiagramAndLawDefaults) {
  auto r = std::make_unique<SPASE_DAT>();
  std::string b = image_of(*r);
  ASSERT_EQ(b.size(), 49864u);
  EXPECT_EQ(i16_at(b, 2), 1);  // n_dvs
  for (std::size_t k = 0; k < 3; ++k) {
    // Records of 112 bytes start at 49492, 49604 and 49716; the last ends at 49828, where the
    // 36-byte tail begins.
    const std::size_t d = 49492 + 112 * k;
    EXPECT_EQ(i16_at(b, d + 2), 1) << k;  // force_no
    EXPECT_EQ(f64_at(b, d + 88), 101000.0) << k;
    EXPECT_EQ(f64_at(b, d + 96), 1.4) << k;
    EXPECT_EQ(f64_at(b, d + 104), 1.33) << k;
  }
  EXPECT_EQ(b.substr(49828), std::string(36, '\0'));
}

TEST(ConfigFile, FullFileRestoresTheWholeRootRecord) {
  TempDir cwd;
  InDirectory in(cwd.path());
  auto saved = changed_root();
  write_bytes("ark8.cfg", image_of(*saved));
  auto r = std::make_unique<SPASE_DAT>();
  ASSERT_EQ(read_config_file(*r), 1);
  EXPECT_EQ(image_of(*r), image_of(*saved));
  EXPECT_EQ(r->model.file_name.str(), "crank.dat");
}

TEST(ConfigFile, ProgramDirectoryIsTheSecondPlace) {
  TempDir cwd, prog;
  InDirectory in(cwd.path());
  auto saved = changed_root();
  write_bytes(prog.file("ark8.cfg"), image_of(*saved));
  auto r = std::make_unique<SPASE_DAT>();
  // The current directory is empty, so only this path can lead to the file.
  r->config.prog_dir.set(prog.dir());
  ASSERT_EQ(read_config_file(*r), 1);
  EXPECT_EQ(r->model.n_pos, 36);
  EXPECT_EQ(r->law_14.law_to, 2.5);

  // A file in the current directory comes first.
  auto other = std::make_unique<SPASE_DAT>();
  // 5 against the 36 in the program directory tells which file was read.
  other->model.n_pos = 5;
  write_bytes("ark8.cfg", image_of(*other));
  r->config.prog_dir.set(prog.dir());  // the file read above brought its own, empty one
  ASSERT_EQ(read_config_file(*r), 1);
  EXPECT_EQ(r->model.n_pos, 5);
}

TEST(ConfigFile, ShortFileOverwritesOnlyItsLength) {
  TempDir cwd;
  InDirectory in(cwd.path());
  auto saved = changed_root();
  // Through the window list and the first byte of Control.
  write_bytes("ark8.cfg", image_of(*saved).substr(0, 105));
  auto r = std::make_unique<SPASE_DAT>();
  // The list's 50 two-byte entries start at offset 4 and end before 104, so 105 bytes reach just
  // one byte into Control and this field is the first one kept.
  r->control.shift_up = 1;  // offset 105: beyond the file
  ASSERT_EQ(read_config_file(*r), 1);
  EXPECT_EQ(r->n_windows, 2);
  EXPECT_EQ(r->window_list[1], 1000);
  EXPECT_EQ(r->control.shift_up, 1);
  // Still the defaults, although the saved record held 36 and 0.
  EXPECT_EQ(r->model.n_pos, 72);
  EXPECT_EQ(r->config.vga, 1);
}

TEST(ConfigFile, NoFileLeavesTheDefaults) {
  TempDir cwd, prog;
  InDirectory in(cwd.path());
  auto r = std::make_unique<SPASE_DAT>();
  r->config.prog_dir.set(prog.dir());
  // Taken after prog_dir is set, since that directory is part of the image too.
  std::string before = image_of(*r);
  EXPECT_EQ(read_config_file(*r), 0);
  EXPECT_EQ(image_of(*r), before);
}

TEST(ConfigFile, StoreWritesTheWindowListAndTheWholeImage) {
  TempDir cwd;
  InDirectory in(cwd.path());
  auto r = changed_root();
  // The 0 in the middle must be stored like any other entry, not end the list.
  const std::vector<std::int16_t> windows = {8, 0, 18};
  ASSERT_EQ(write_config_file(*r, windows), 1);
  // Writing also updates the record in memory, replacing the two windows it had.
  EXPECT_EQ(r->n_windows, 3);
  EXPECT_EQ(r->window_list[2], 18);
  std::string bytes = file_bytes("ark8.cfg");
  ASSERT_EQ(bytes.size(), 49864u);
  EXPECT_EQ(bytes, image_of(*r));
  // The explicit length 10 is needed because the literal contains zero bytes. Low byte first, it
  // reads 3 windows, n_dvs 1, then 8, 0 and 18 (0x12).
  EXPECT_EQ(bytes.substr(0, 10), std::string("\x03\x00\x01\x00\x08\x00\x00\x00\x12\x00", 10));

  auto back = std::make_unique<SPASE_DAT>();
  ASSERT_EQ(read_config_file(*back), 1);
  EXPECT_EQ(image_of(*back), bytes);
}

TEST(ConfigFile, StoreKeepsAtMostFiftyWindows) {
  TempDir cwd;
  InDirectory in(cwd.path());
  auto r = std::make_unique<SPASE_DAT>();
  // Ten more than the list can hold: the surplus is dropped and the write still succeeds.
  std::vector<std::int16_t> windows(60, 9);
  ASSERT_EQ(write_config_file(*r, windows), 1);
  EXPECT_EQ(r->n_windows, 50);
}

}  // namespace
}  // namespace arkn
