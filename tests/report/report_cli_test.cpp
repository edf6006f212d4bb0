// arkn-batch report and dxf run as programs on the default model and on every
// example: exit codes, the encodings, and the files written.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/run_program.h"
#include "../support/temp_dir.h"
#include "dynamics/dvs_file.h"
#include "model/cp866.h"

extern char** environ;

namespace arkn {
namespace {

namespace fs = std::filesystem;
using testing::file_bytes;
using testing::Outcome;
using testing::TempDir;

// Runs the program args[0] (no shell), its output kept in files of `dir`.
Outcome spawn(const TempDir& dir, std::vector<std::string> args) {
  const std::string out = dir.file("stdout"), err = dir.file("stderr");
  // The pointers refer to the strings in args, which this function owns and leaves alone until the
  // child has been waited for. The list must end with a null pointer.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptors 1 and 2 of the child are opened on the two files. O_TRUNC drops the output of an
  // earlier run in the same directory, so an Outcome holds that of one run.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  Outcome r;
  // posix_spawn does not search PATH, so args[0] has to be a path. If the start fails, code keeps
  // the value Outcome gives it.
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A program ended by a signal has no exit code and is reported as -1.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  posix_spawn_file_actions_destroy(&actions);
  // Read after waitpid, when the child has written everything.
  r.out = file_bytes(out);
  r.err = file_bytes(err);
  return r;
}

// Runs arkn-batch with `args`.
Outcome batch(const TempDir& dir, std::vector<std::string> args) {
  args.insert(args.begin(), ARKN_BINARY_DIR "/arkn-batch");
  return spawn(dir, std::move(args));
}

// Runs arkn-batch where no file may grow past 16 KiB, as on a disk that
// fills: a write beyond fails.
Outcome batch_on_full_disk(const TempDir& dir, std::vector<std::string> args) {
  // The limit counts blocks of 512 bytes: 32 * 512 = 16384. Ignoring XFSZ survives exec, so a
  // write past the limit returns an error to the program where the signal would otherwise kill it.
  // The program path after the script becomes $0 and the arguments become "$@".
  args.insert(args.begin(), {"/bin/sh", "-c", "ulimit -f 32; trap '' XFSZ; exec \"$0\" \"$@\"",
                             ARKN_BINARY_DIR "/arkn-batch"});
  return spawn(dir, std::move(args));
}

// The default model and every example model of the build.
std::vector<std::string> models(const TempDir& dir) {
  std::vector<std::string> list = {dir.file("default.dat")};
  EXPECT_EQ(batch(dir, {"new", list[0]}).code, 0);
  const fs::path examples = fs::path(ARKN_BINARY_DIR) / "examples";
  std::error_code ec;
  // With an error code passed, a directory that cannot be opened yields an empty range and no
  // exception. The list then holds the default model alone.
  for (const auto& e : fs::directory_iterator(examples, ec))
    if (e.path().extension() == ".dat") list.push_back(e.path().string());
  return list;
}

TEST(ReportCommand, AllSectionsOfEveryModelInBothEncodings) {
  TempDir dir;
  for (const std::string& model : models(dir)) {
    SCOPED_TRACE(model);
    const Outcome utf8 = batch(dir, {"report", model, "--sections", "all"});
    ASSERT_EQ(utf8.code, 0) << utf8.err;
    EXPECT_NE(utf8.out.find("PACЧETHAЯ  ФOPMУЛA  MOДEЛИ"), std::string::npos);
    const std::string file = dir.file("report.rep");
    const Outcome cp = batch(dir, {"report", model, "--sections", "all", "--encoding", "cp866", "-o", file});
    ASSERT_EQ(cp.code, 0) << cp.err;
    EXPECT_TRUE(cp.out.empty());
    // The same report, byte for byte: the cycle is deterministic.
    EXPECT_EQ(cp866_to_utf8(file_bytes(file)), utf8.out);
  }
}

TEST(ReportCommand, SectionsOfTheModelByDefaultAndBadOptionsRefused) {
  TempDir dir;
  const std::string model = dir.file("m.dat");
  ASSERT_EQ(batch(dir, {"new", model}).code, 0);
  // A new model chooses no section.
  const Outcome none = batch(dir, {"report", model});
  EXPECT_EQ(none.code, 0);
  EXPECT_EQ(none.out, "");
  const Outcome header = batch(dir, {"report", model, "--sections", "model,args"});
  // The header shows the name stored inside the new model, not the name of the file it was saved
  // to.
  EXPECT_TRUE(header.out.starts_with("\n  Файл : 14-1p.dat"));
  EXPECT_NE(header.out.find("\n АРГУМЕНТЫ МОДЕЛИ"), std::string::npos);
  for (std::vector<std::string> bad : {std::vector<std::string>{"--sections", "model,nope"},
                                       {"--sections", ""},
                                       {"--encoding", "koi8"}}) {
    // After the insertion the list is report, model, option, value, so bad[3] below is the refused
    // value.
    bad.insert(bad.begin(), {"report", model});
    const Outcome r = batch(dir, bad);
    EXPECT_EQ(r.code, 2) << bad[3];
    EXPECT_FALSE(r.err.empty());
  }
  EXPECT_EQ(batch(dir, {"report", dir.file("missing.dat")}).code, 2);
}

// An engine diagram applied first puts its gas force into the force it names.
TEST(ReportCommand, EngineDiagramsAreAppliedBeforeTheReport) {
  TempDir dir;
  const std::string model = ARKN_BINARY_DIR "/examples/crank_slider.dat";
  std::array<DVS, kMaxDvs> dvs{};
  dvs[0].strokes = 1;
  // The diagram acts on force 1 and names vector 3 as the piston. The report must then show that
  // force applied to vector 3.
  dvs[0].force_no = 1;
  dvs[0].crank_vec = 1;
  dvs[0].piston_vec = 3;
  dvs[0].bore = 0.08;
  dvs[0].compr = 9;
  dvs[0].p_rise = 3;
  const std::string file = dir.file("engine.dvs");
  ASSERT_EQ(save_dvs(file, 1, dvs), 1);
  const Outcome plain = batch(dir, {"report", model, "--sections", "forces"});
  const Outcome gas = batch(dir, {"report", model, "--sections", "forces", "--dvs", file});
  ASSERT_EQ(gas.code, 0) << gas.err;
  // The same section without the diagram serves as the baseline. Equal texts would mean that the
  // option had no effect.
  EXPECT_NE(gas.out, plain.out);
  EXPECT_NE(gas.out.find("\n Вектор приложения силы: 3   "), std::string::npos);
  EXPECT_EQ(batch(dir, {"table", model, "--dvs", file}).code, 0);
  for (const char* cmd : {"report", "table"})
    EXPECT_EQ(batch(dir, {cmd, model, "--dvs", dir.file("missing.dvs")}).code, 2) << cmd;
}

TEST(DxfCommand, WritesBothFilesOfEveryModelIntoTheDirectory) {
  TempDir dir;
  for (const std::string& model : models(dir)) {
    SCOPED_TRACE(model);
    // Both names are the same for every model, so files left by the previous one would otherwise
    // satisfy the checks.
    fs::remove(dir.file("ark_dxf.dxf"));
    fs::remove(dir.file("ark_gr.dxf"));
    const Outcome r = batch(dir, {"dxf", model, "--dir", dir.path().string()});
    ASSERT_EQ(r.code, 0) << r.err;
    // The list of written files goes to the error stream even on success.
    EXPECT_EQ(r.err, "Записаны файлы: ark_dxf.dxf, ark_gr.dxf\n");
    EXPECT_TRUE(file_bytes(dir.file("ark_dxf.dxf")).ends_with("ENDSEC\n  0\nEOF\n"));
    EXPECT_TRUE(file_bytes(dir.file("ark_gr.dxf")).ends_with("ENDSEC\n  0\nEOF\n"));
  }
  // The target directory does not exist, and the command reports this instead of creating it.
  const Outcome missing = batch(dir, {"dxf", models(dir)[0], "--dir", dir.file("none")});
  EXPECT_EQ(missing.code, 2);
  EXPECT_NE(missing.err.find("cannot write the DXF files"), std::string::npos);
}

TEST(ReportCommand, AWriteThatFailsKeepsThePreviousOutputAndSaysWhy) {
  TempDir dir;
  const std::string model = models(dir).back();
  const Outcome full = batch(dir, {"report", model, "--sections", "all"});
  ASSERT_EQ(full.code, 0);
  // The test means something only if the report is larger than the limit of 16 * 1024 = 16384
  // bytes. A smaller one would be written without an error.
  ASSERT_GT(full.out.size(), 16u << 10);
  testing::write_bytes(dir.file("out.txt"), "the previous report");
  const Outcome r = batch_on_full_disk(dir, {"report", model, "--sections", "all", "-o", dir.file("out.txt")});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("out.txt: cannot write: File too large"), std::string::npos) << r.err;
  // The old content survives only if the target is left untouched until the new report is
  // complete. Opening it for truncation at the start would already lose it.
  EXPECT_EQ(file_bytes(dir.file("out.txt")), "the previous report");
  // Written where there is room, the report is the whole one.
  ASSERT_EQ(batch(dir, {"report", model, "--sections", "all", "-o", dir.file("out.txt")}).code, 0);
  EXPECT_EQ(file_bytes(dir.file("out.txt")), full.out);
}

TEST(DxfCommand, AWriteThatFailsKeepsThePreviousPairAndSaysWhy) {
  TempDir dir;
  const std::string model = models(dir).back();
  testing::write_bytes(dir.file("ark_dxf.dxf"), "old drawing");
  testing::write_bytes(dir.file("ark_gr.dxf"), "old graphs");
  const Outcome r = batch_on_full_disk(dir, {"dxf", model, "--dir", dir.path().string()});
  EXPECT_EQ(r.code, 2);
  EXPECT_NE(r.err.find("cannot write the DXF files: File too large"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("Записаны файлы"), std::string::npos) << r.err;
  // The two files are replaced together or not at all. A drawing that fits under the limit must
  // not replace its old file when the other one fails.
  EXPECT_EQ(file_bytes(dir.file("ark_dxf.dxf")), "old drawing");
  EXPECT_EQ(file_bytes(dir.file("ark_gr.dxf")), "old graphs");
}

}  // namespace
}  // namespace arkn
