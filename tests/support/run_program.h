#pragma once
// The build's programs run by the tests: a fresh directory of the build for
// each test, and what a run leaves (its exit code, its stdout and stderr).
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "temp_dir.h"

namespace arkn::testing {

struct Outcome {
  int code = -1;
  std::string out;
  std::string err;
};

// Runs `cmd` through the shell with its stdout and stderr sent to the files
// `out` and `err`; the exit code is -1 when the program did not exit.
inline Outcome run_shell(const std::string& cmd, const std::filesystem::path& out,
                         const std::filesystem::path& err) {
  const int status = std::system((cmd + " >'" + out.string() + "' 2>'" + err.string() + "'").c_str());
  return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, file_bytes(out), file_bytes(err)};
}

// test-output/<group>/<test name> in the build, emptied, so that ctest can
// run the tests side by side and what they write stays to be looked at.
inline std::filesystem::path test_output_dir(const std::string& group) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  const std::filesystem::path dir =
      std::filesystem::path(ARKN_BINARY_DIR) / "test-output" / group / info->name();
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

}  // namespace arkn::testing
