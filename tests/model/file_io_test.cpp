// Whole-file reads and writes: what is refused, what a failed write leaves,
// how the replaced file keeps its bits and links, and the temporary files.
#include "model/file_io.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../support/temp_dir.h"
#include "model/model.h"
#include "model/model_file.h"

namespace arkn {
namespace {

namespace fs = std::filesystem;
using testing::file_bytes;
using testing::TempDir;
using testing::write_bytes;

// The names in the directory, sorted.
std::vector<std::string> names_in(const TempDir& dir) {
  std::vector<std::string> names;
  // Directory iteration has no defined order, so the names are sorted before tests compare whole
  // lists.
  for (const auto& e : fs::directory_iterator(dir.path())) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The permission bits of a file.
mode_t mode_of(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  // The mask drops the file type bits and keeps the permissions together with the setuid, setgid
  // and sticky bits.
  return st.st_mode & 07777;
}

// Sets the modification time of `path` `seconds` into the past.
void age(const std::string& path, int seconds) {
  const timeval t[2] = {{::time(nullptr) - seconds, 0}, {::time(nullptr) - seconds, 0}};
  ASSERT_EQ(::utimes(path.c_str(), t), 0);
}

// Ends the injected fault however the test ends.
struct NoFaultAfter {
  // The injected fault is state outside the test, so a failed ASSERT that returns early would
  // otherwise leave later writes failing.
  ~NoFaultAfter() { inject_write_fault(0); }
};

struct ReadCase {
  const char* name;
  std::string path;  // "@x": file x of the test's directory
  int error;
};

TEST(ReadFileBytes, OnlyRegularFilesAreReadAndReadErrorsAreErrors) {
  TempDir dir;
  // Nobody opens this FIFO for writing, so a plain blocking open for reading would hang the test
  // instead of failing it.
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
  const ReadCase kCases[] = {
      {"a FIFO is refused at once, not waited on", "@fifo", kErrNotRegular},
      {"a directory", "@", EISDIR},
      {"a device", "/dev/null", kErrNotRegular},
      {"a file whose read fails", "/proc/self/mem", EIO},
      {"a missing file", "@missing", ENOENT},
  };
  for (const ReadCase& c : kCases) {
    SCOPED_TRACE(c.name);
    // The buffer starts non-empty so that a refused read is seen to clear it, and a caller cannot
    // take old bytes for the file's contents.
    std::string bytes = "left over";
    const std::string path = c.path.starts_with('@') ? dir.file(c.path.substr(1)) : c.path;
    const FileStatus s = read_file_bytes(path, 1000, bytes);
    EXPECT_EQ(s.error, c.error) << file_error_text(s.error);
    EXPECT_EQ(s.missing(), c.error == ENOENT);
    EXPECT_EQ(bytes, "");
  }
}

TEST(ReadFileBytes, ReadsPastAZeroSizeAndStopsAtTheLimit) {
  TempDir dir;
  std::string bytes;
  // Files under /proc say they are empty and are not.
  ASSERT_TRUE(read_file_bytes("/proc/self/status", 1 << 20, bytes));
  // A reader that trusted the reported size of zero would return nothing here; it has to read
  // until the end of the file.
  EXPECT_NE(bytes.find("Pid:"), std::string::npos);
  // The file has 10004 bytes and the limit is 10000: the call succeeds and drops "tail". Reaching
  // the limit is no error, so a caller that must notice longer files has to ask for more than it
  // accepts.
  write_bytes(dir.file("f"), std::string(10000, 'x') + "tail");
  ASSERT_TRUE(read_file_bytes(dir.file("f"), 10000, bytes));
  EXPECT_EQ(bytes, std::string(10000, 'x'));
}

TEST(WriteFileAtomically, AFailedWriteLeavesTheOldFileAndNoTemporaryOne) {
  TempDir dir;
  NoFaultAfter restore;
  write_bytes(dir.file("out"), "the old contents");
  // The three thresholds make the write fail at the start, after a few bytes and well into the
  // data. All are below the 10000 bytes written, so no attempt can finish.
  for (std::size_t after : {std::size_t{0}, std::size_t{3}, std::size_t{4096}}) {
    SCOPED_TRACE(after);
    inject_write_fault(ENOSPC, after);
    const FileStatus s = write_file_atomically(dir.file("out"), std::string(10000, 'n'));
    EXPECT_EQ(s.error, ENOSPC);
    EXPECT_EQ(file_error_text(s.error), "No space left on device");
    EXPECT_EQ(file_bytes(dir.file("out")), "the old contents");
    EXPECT_EQ(names_in(dir), std::vector<std::string>{"out"});
  }
  // With the fault switched off the same target can be saved again, so the failures left nothing
  // behind that blocks a later save.
  inject_write_fault(0);
  EXPECT_TRUE(write_file_atomically(dir.file("out"), "new"));
  EXPECT_EQ(file_bytes(dir.file("out")), "new");
}

TEST(WriteFileAtomically, TheTargetKeepsItsBitsAndASymlinkIsWrittenThrough) {
  TempDir dir;
  // Mode 0400 shows that a target without write permission is still replaced. The new file has to
  // take over the old one's bits, or a save would quietly change who can read the model.
  for (mode_t mode : {0400, 0640, 0600, 0755}) {
    SCOPED_TRACE(mode);
    const std::string f = dir.file("m" + std::to_string(mode));
    write_bytes(f, "old");
    ASSERT_EQ(::chmod(f.c_str(), mode), 0);
    ASSERT_TRUE(write_file_atomically(f, "new"));
    EXPECT_EQ(mode_of(f), mode);
    EXPECT_EQ(file_bytes(f), "new");
  }
  // A link to a file in another directory, through a relative link.
  fs::create_directory(dir.path() / "real");
  write_bytes(dir.file("real/model.dat"), "old");
  fs::create_symlink("real/model.dat", dir.path() / "hop");
  fs::create_symlink("hop", dir.path() / "link.dat");
  // The path goes link.dat to hop to real/model.dat, so resolving one link is not enough.
  // Replacing link.dat itself would turn the link into a plain file and leave the real model old.
  ASSERT_TRUE(write_file_atomically(dir.file("link.dat"), "through"));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.dat"));
  EXPECT_EQ(file_bytes(dir.file("real/model.dat")), "through");
  // The names carry the modes in decimal, as std::to_string prints them: 0400 is 256, 0600 is 384,
  // 0640 is 416 and 0755 is 493. The exact list also shows that no temporary file remains.
  EXPECT_EQ(names_in(dir), (std::vector<std::string>{"hop", "link.dat", "m256", "m384", "m416",
                                                      "m493", "real"}));
}

TEST(WriteFileAtomically, APlantedLinkIsNotFollowedAndOnlyFilesAreReplaced) {
  TempDir dir;
  write_bytes(dir.file("victim"), "precious");
  write_bytes(dir.file("m.dat"), "old");
  // Where the temporary file of a save of m.dat by this process used to go.
  fs::create_symlink(dir.file("victim"), dir.file("m.dat.tmp" + std::to_string(::getpid())));
  MODEL m;
  // The save must not write through a name that already exists: opening the link for writing would
  // put the model's bytes into victim.
  ASSERT_EQ(save_model(m, dir.file("m.dat"), ""), 1);
  EXPECT_EQ(file_bytes(dir.file("victim")), "precious");
  EXPECT_EQ(file_bytes(dir.file("m.dat")).size(), kModelFileSize);
  // A FIFO or a directory in the place of the target stays what it is.
  ASSERT_EQ(::mkfifo(dir.file("fifo").c_str(), 0600), 0);
  EXPECT_EQ(write_file_atomically(dir.file("fifo"), "x").error, kErrNotRegular);
  EXPECT_TRUE(fs::is_fifo(dir.path() / "fifo"));
  fs::create_directory(dir.path() / "sub");
  EXPECT_EQ(write_file_atomically(dir.file("sub"), "x").error, EISDIR);
}

TEST(WriteFileAtomically, NamesUpToTheSystemLimitAreSavedAndLongerOnesSayWhy) {
  TempDir dir;
  // The names are 246, 250 and 255 bytes long with ".dat" counted. A temporary name made by adding
  // a suffix to the longest would pass the 255-byte limit, so the temporary name cannot simply
  // extend the target's.
  for (std::size_t n : {246u, 250u, 255u}) {
    const std::string name = dir.file(std::string(n - 4, 'a') + ".dat");
    EXPECT_TRUE(write_file_atomically(name, "model")) << n;
    EXPECT_EQ(file_bytes(name), "model") << n;
  }
  const FileStatus s = write_file_atomically(dir.file(std::string(256, 'a')), "x");
  EXPECT_EQ(s.error, ENAMETOOLONG);
  EXPECT_EQ(file_error_text_ru(s.error), "слишком длинное имя");
}

// The names of the directory that are not `keep`.
std::vector<std::string> leftovers(const TempDir& dir, const std::string& keep) {
  std::vector<std::string> names = names_in(dir);
  std::erase(names, keep);
  return names;
}

TEST(WriteFileAtomically, ASaveRemovesTheStaleTemporaryFilesOfKilledSaves) {
  TempDir dir;
  const std::string target = dir.file("m.dat");
  // A save killed between its first write and its rename.
  for (int i = 0; i < 3; ++i) {
    // The child opens and writes but does not commit. Leaving through _exit skips the destructor
    // that would otherwise have a chance to clean up.
    const pid_t child = ::fork();
    if (child == 0) {
      AtomicFile f;
      if (!f.open(target) || !f.write("partial")) ::_exit(1);
      ::_exit(0);  // no destructors: as a SIGKILL leaves it
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit status 0 means the child did open and write its file; without this check a failed child
    // would show up only as a wrong count below.
    ASSERT_EQ(WEXITSTATUS(status), 0);
  }
  std::vector<std::string> stale = leftovers(dir, "m.dat");
  ASSERT_EQ(stale.size(), 3u);
  // One of them is recent: it could belong to a save still running.
  age(dir.file(stale[0]), 2 * kStaleTempSeconds);
  age(dir.file(stale[1]), 2 * kStaleTempSeconds);
  ASSERT_TRUE(write_file_atomically(target, "saved"));
  // The first two are twice the stale age and go; the third is new and stays, although its process
  // has ended too.
  EXPECT_EQ(leftovers(dir, "m.dat"), std::vector<std::string>{stale[2]});
}

TEST(WriteFileAtomically, ASaveInProgressIsNotTakenForStaleAndBothEndWell) {
  TempDir dir;
  const std::string target = dir.file("m.dat");
  AtomicFile slow;
  ASSERT_TRUE(slow.open(target));
  ASSERT_TRUE(slow.write("slow "));
  const std::vector<std::string> temp = leftovers(dir, "m.dat");
  ASSERT_EQ(temp.size(), 1u);
  // The file now looks old while its save is still open, so age alone must not decide what is
  // removed. If the quick save deleted it, the commit below would have nothing to put in place.
  age(dir.file(temp[0]), 2 * kStaleTempSeconds);
  ASSERT_TRUE(write_file_atomically(target, "quick"));
  EXPECT_EQ(file_bytes(target), "quick");
  ASSERT_TRUE(slow.write("save"));
  ASSERT_TRUE(slow.commit());
  // The last commit wins as a whole: the result is the slow save's full text, with nothing of
  // "quick" mixed in.
  EXPECT_EQ(file_bytes(target), "slow save");
  EXPECT_EQ(names_in(dir), std::vector<std::string>{"m.dat"});
}

TEST(AppendFileAtomically, AppendsCreatesAndKeepsTheFileOnFailure) {
  TempDir dir;
  NoFaultAfter restore;
  const std::string f = dir.file("kinem.rep");
  ASSERT_TRUE(append_file_atomically(f, "one\n"));
  ASSERT_TRUE(append_file_atomically(f, "two\n"));
  // The joined contents would be 8 + 6 = 14 bytes, so a fault after 6 strikes partway, and the
  // first two lines must survive.
  inject_write_fault(ENOSPC, 6);
  EXPECT_EQ(append_file_atomically(f, "three\n").error, ENOSPC);
  EXPECT_EQ(file_bytes(f), "one\ntwo\n");
  EXPECT_EQ(append_file_atomically(dir.file("no/such.rep"), "x").error, ENOENT);
}

TEST(AppendFileAtomically, TwoProgramsAppendingAtOnceLoseNothing) {
  TempDir dir;
  const std::string f = dir.file("kinem.rep");
  ASSERT_TRUE(append_file_atomically(f, "start\n"));
  constexpr int kEach = 40;
  pid_t children[2];
  for (int c = 0; c < 2; ++c) {
    // One child appends lines of 'x' and the other lines of 'y', so a lost line can be counted for
    // the program that wrote it.
    children[c] = ::fork();
    if (children[c] == 0) {
      for (int i = 0; i < kEach; ++i)
        if (!append_file_atomically(f, std::string(1, static_cast<char>('x' + c)) + "\n")) ::_exit(1);
      ::_exit(0);
    }
  }
  // Both children are reaped before the file is read; otherwise the counts could be taken while
  // lines are still being added.
  for (pid_t p : children) {
    int status = 0;
    ::waitpid(p, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const std::string text = file_bytes(f);
  EXPECT_TRUE(text.starts_with("start\n"));
  // If both programs read the same old text and each put back its own longer copy, the later one
  // would erase the other's line. Full counts of 40 require the whole read-and-replace step to
  // exclude the other program.
  EXPECT_EQ(std::count(text.begin(), text.end(), 'x'), kEach);
  EXPECT_EQ(std::count(text.begin(), text.end(), 'y'), kEach);
}

}  // namespace
}  // namespace arkn
