// arkn-batch run as a program: exit codes, files written or not, and the
// examples built from their JSON.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "json/model_json.h"
#include "model/byte_image.h"
#include "model/model.h"
#include "../support/run_program.h"

namespace arkn {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

using testing::file_bytes;
using testing::Outcome;

Bytes read_bytes(const fs::path& p) {
  std::string s = file_bytes(p);
  return {s.begin(), s.end()};
}

// The temporary stream closes at the end of the statement, so the bytes are on disk before a
// program is started to read them.
void write_all(const fs::path& p, const std::string& s) { std::ofstream(p, std::ios::binary) << s; }

void write_bytes(const fs::path& p, const Bytes& b) { write_all(p, std::string(b.begin(), b.end())); }

// A directory of its own for every test, so that ctest can run them side by side.
class BatchTool : public ::testing::Test {
 protected:
  // The directory is emptied first, so an out.dat left by an earlier run cannot upset the checks
  // that a failed command wrote no file.
  void SetUp() override {
    dir_ = testing::test_output_dir("batch");
  }

  fs::path at(const std::string& name) const { return dir_ / name; }

  // Runs arkn-batch with the given arguments, each quoted for the shell.
  Outcome run(const std::vector<std::string>& args) const {
    std::string cmd = "'" ARKN_BINARY_DIR "/arkn-batch'";
    // Single quotes keep blanks and shell signs literal, but an argument must not hold a single
    // quote itself.
    for (const std::string& a : args) cmd += " '" + a + "'";
    // Each run overwrites the same two capture files. The Outcome holds their contents, so earlier
    // results stay valid after another run.
    return testing::run_shell(cmd, at("stdout"), at("stderr"));
  }

  // dump of an image file, then load of that JSON: the bytes that come back.
  Bytes dump_and_load(const Bytes& image) const {
    write_bytes(at("in.dat"), image);
    Outcome d = run({"dump", at("in.dat")});
    // EXPECT is used because gtest's ASSERT macros need a function that returns void. After a
    // failure the helper goes on, and the caller's comparison fails as well.
    EXPECT_EQ(d.code, 0) << d.err;
    write_all(at("in.json"), d.out);
    Outcome l = run({"load", at("in.json"), at("back.dat")});
    EXPECT_EQ(l.code, 0) << l.err;
    return read_bytes(at("back.dat"));
  }

  fs::path dir_;
};

TEST_F(BatchTool, NewWritesTheDefaultModel) {
  Outcome r = run({"new", at("new.dat")});
  ASSERT_EQ(r.code, 0) << r.err;
  EXPECT_EQ(read_bytes(at("new.dat")), to_image(MODEL{}));
  EXPECT_EQ(r.out + r.err, "");
}

TEST_F(BatchTool, DumpAndLoadGiveBackTheFile) {
  // The fixed seed makes a failure repeatable.
  std::mt19937_64 rng(99);
  Bytes random(kModelFileSize);
  for (auto& b : random) b = static_cast<std::uint8_t>(rng());
  EXPECT_EQ(dump_and_load(random), random);
  Bytes ones(kModelFileSize, 0xFF);  // NaN payloads everywhere, no text anywhere
  EXPECT_EQ(dump_and_load(ones), ones);
  EXPECT_EQ(dump_and_load(to_image(MODEL{})), to_image(MODEL{}));
}

TEST_F(BatchTool, ShortFileReadsOverTheDefaults) {
  Bytes expected = to_image(MODEL{});
  Bytes head(expected.begin(), expected.begin() + 301);  // ends inside a field
  for (std::size_t i = 0; i < head.size(); i += 7) head[i] = static_cast<std::uint8_t>(i);
  // The expected image is the default one with its first 301 bytes replaced, so a field cut in two
  // takes its first bytes from the file and the rest from the default. The pattern changes every
  // seventh byte to its own offset modulo 256; offset 259, for example, gets 3.
  std::copy(head.begin(), head.end(), expected.begin());
  EXPECT_EQ(dump_and_load(head), expected);
  // An empty file is the extreme case: nothing is replaced and the whole default model comes back.
  EXPECT_EQ(dump_and_load({}), to_image(MODEL{}));
}

struct Failure {
  std::vector<std::string> args;  // "@name" is a file of the test's directory
  const char* message;            // part of the standard error
};

// Each row must exit with 2, print nothing on stdout and name its reason on stderr. out.dat must
// never appear, and kept.dat, which serves as an output in one row and as an input in others, must
// keep its contents.
TEST_F(BatchTool, FailuresExitWithTwoAndWriteNothing) {
  write_all(at("bad.json"), R"({"conturs": [{}, {}, {"vec": [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11]}]})");
  write_all(at("broken.json"), "{\"n_pos\": ");
  write_all(at("kept.dat"), "previous contents");
  // Opening a fifo for reading normally blocks until a writer comes, and none does here. A tool
  // that failed to refuse it would hang the test.
  ASSERT_EQ(::mkfifo(at("fifo").c_str(), 0600), 0);
  const Failure kFailures[] = {
      {{"load", "@bad.json", "@out.dat"}, "conturs[2].vec: has 11 entries, the table holds 10"},
      {{"load", "@bad.json", "@kept.dat"}, "conturs[2].vec"},
      {{"load", "@broken.json", "@out.dat"}, "parse error"},
      {{"load", "@missing.json", "@out.dat"}, "missing.json: cannot read: No such file or directory"},
      {{"load", "@", "@out.dat"}, "cannot read: Is a directory"},
      {{"load", "@bad.json"}, "OUT.dat is required"},
      {{"dump", "@missing.dat"}, "missing.dat: cannot read: No such file or directory"},
      {{"dump", "@"}, "cannot read: Is a directory"},
      {{"dump", "@kept.dat", "@kept.dat"}, "not expected"},
      // Inputs that are not regular files are refused at once, read errors are errors.
      {{"dump", "@fifo"}, "fifo: cannot read: not a regular file"},
      {{"load", "@fifo", "@out.dat"}, "fifo: cannot read: not a regular file"},
      {{"report", "@kept.dat", "--dvs", "@fifo"}, "fifo: cannot read: not a regular file"},
      {{"report", "@kept.dat", "--dvs", "@"}, "cannot read: Is a directory"},
      {{"table", "@kept.dat", "--dvs", "@fifo"}, "fifo: cannot read: not a regular file"},
#ifdef ARKN_BATCH_UI
      {{"ui", "--keys", "@fifo"}, "fifo: cannot read: not a regular file"},
#endif
      {{"dump", "/proc/self/mem"}, "/proc/self/mem: cannot read: Input/output error"},
      {{"new", "@no/such/dir/out.dat"}, "cannot write: No such file or directory"},
      {{"new"}, "OUT.dat is required"},
      {{"frob"}, ""},
      {{}, "A subcommand is required"},
  };
  for (const Failure& f : kFailures) {
    std::vector<std::string> args;
    std::string line;
    for (const std::string& a : f.args) {
      // "@out.dat" becomes a path in the test's directory. A bare "@" leaves an empty name, which
      // gives the directory itself and serves the rows that expect "Is a directory".
      args.push_back(a[0] == '@' ? at(a.substr(1)).string() : a);
      line += a + " ";
    }
    Outcome r = run(args);
    EXPECT_EQ(r.code, 2) << line;
    EXPECT_EQ(r.out, "") << line;
    EXPECT_NE(r.err.find(f.message), std::string::npos) << line << "\n  gave: " << r.err;
    EXPECT_FALSE(fs::exists(at("out.dat"))) << line;
    EXPECT_EQ(file_bytes(at("kept.dat")), "previous contents") << line;
  }
  // Nothing left behind by the failed writes either.
  for (const auto& e : fs::directory_iterator(dir_))
    EXPECT_FALSE(e.path().filename().string().starts_with(".~")) << e.path();
}

TEST_F(BatchTool, ImportReadsAnOlderTextModelAndRefusesABadOne) {
  const std::string old = ARKN_SOURCE_DIR "/fuzz/corpus/import/crank_slider.txt";
  Outcome o = run({"import", old, at("crank.dat")});
  ASSERT_EQ(o.code, 0) << o.err;
  auto m = std::make_unique<MODEL>();
  const Bytes image = read_bytes(at("crank.dat"));
  // The size is asserted before decoding, so an import that wrote too little stops here and not in
  // from_image.
  ASSERT_EQ(image.size(), 49086u);
  from_image(*m, image);
  EXPECT_EQ(m->n_pos, 36);
  EXPECT_EQ(m->contur_order[0], 1);
  // The stored name equals the bare name of the output file, without its directory.
  EXPECT_EQ(m->file_name.str(), "crank.dat");
  std::string bad = file_bytes(old);
  // Dropping the last eight bytes makes the text end early. The import must then report a cut-off
  // file and create no output.
  bad.resize(bad.size() - 8);
  write_all(at("cut.txt"), bad);
  o = run({"import", at("cut.txt"), at("cut.dat")});
  EXPECT_EQ(o.code, 2);
  EXPECT_NE(o.err.find("файл оборван"), std::string::npos) << o.err;
  EXPECT_FALSE(fs::exists(at("cut.dat")));
}

TEST_F(BatchTool, EverySubcommandHasHelp) {
  for (const char* cmd : {"new", "dump", "load"}) {
    Outcome r = run({cmd, "--help"});
    EXPECT_EQ(r.code, 0) << cmd;
    // Help that was asked for is a success: it goes to stdout with exit code 0, whereas a usage
    // mistake exits with 2.
    EXPECT_NE(r.out.find(std::string("Usage: arkn-batch ") + cmd), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "") << cmd;
  }
}

// Every examples/*.json is built into build/examples/<name>.dat with the defaults elsewhere.
TEST(Examples, AreBuiltFromTheirJson) {
  // Counting the JSON files tells a directory without examples, which is reported as skipped, from
  // one whose examples all passed.
  int seen = 0;
  for (const auto& e : fs::directory_iterator(fs::path(ARKN_SOURCE_DIR) / "examples")) {
    if (e.path().extension() != ".json") continue;
    ++seen;
    SCOPED_TRACE(e.path().filename().string());
    MODEL m;
    std::string error;
    ASSERT_TRUE(model_from_json(file_bytes(e.path()), m, error)) << error;
    // The stem drops ".json", so examples/a.json is compared with examples/a.dat in the build
    // directory. That file must have been built before the test runs, since a missing one reads as
    // empty and fails the comparison.
    fs::path dat = fs::path(ARKN_BINARY_DIR) / "examples" / e.path().stem();
    EXPECT_EQ(read_bytes(dat.replace_extension(".dat")), to_image(m));
  }
  if (seen == 0) GTEST_SKIP() << "no examples/*.json yet";
}

}  // namespace
}  // namespace arkn
