// arkn-batch diagnose run as a program: the text for people, the JSON for
// programs, and clear words for mechanisms that cannot work.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include <nlohmann/json.hpp>

#include "mechanisms.h"
#include "model/model_file.h"
#include "../support/run_program.h"

namespace arkn::test {
namespace {

using testing::Outcome;

// Checks what a user of the diagnose command sees, by going through the whole program: a model is
// built in memory, saved to the fixture's own directory, read back by arkn-batch in a shell, and
// judged by exit code and output. SetUp must have set the directory before a model is saved.
class DiagnoseCommand : public ::testing::Test {
 protected:
  void SetUp() override { dir_ = testing::test_output_dir("diagnose"); }

  // Saves the model and runs arkn-batch diagnose on it with extra arguments.
  Outcome run(const MODEL& m, const std::string& name, const std::string& extra = "") const {
    const std::string path = (dir_ / name).string();
    EXPECT_EQ(save_model(m, path, ""), 1);
    // The path is quoted so that spaces survive, while `extra` goes in bare and may hold several
    // options; a name with a single quote in it would break the command.
    const std::string cmd = "'" ARKN_BINARY_DIR "/arkn-batch' diagnose '" + path + "' " + extra;
    return testing::run_shell(cmd, dir_ / "out.txt", dir_ / "err.txt");
  }

  std::filesystem::path dir_;
};

TEST_F(DiagnoseCommand, TextAndJsonOfTheSixBar) {
  const Outcome text = run(*six_bar(), "six_bar.dat");
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_NE(text.out.find("contour 0 (module 4)\n  assembles from 0 to 6.28318530717959 rad\n"),
            std::string::npos)
      << text.out;
  // The leading colon leaves the argument value printed before it unpinned.
  EXPECT_NE(text.out.find(": A of vector 3 stops and reverses"), std::string::npos);
  EXPECT_NE(text.out.find(": L of vector 6 stops and reverses"), std::string::npos);
  EXPECT_NE(text.out.find("  Grashof class: crank-rocker"), std::string::npos);

  const Outcome json = run(*six_bar(), "six_bar.dat", "--json");
  ASSERT_EQ(json.code, 0) << json.err;
  const auto j = nlohmann::json::parse(json.out);
  // Fatal, because indexing a const json array past its end is undefined.
  ASSERT_EQ(j["contours"].size(), 2u);
  EXPECT_EQ(j["contours"][0]["grashof"]["class"], "crank-rocker");
  EXPECT_EQ(j["contours"][1]["dead_centres"].size(), 2u);
  EXPECT_EQ(j["contours"][1]["dead_centres"][0]["kind"], "output");
  EXPECT_EQ(j["contours"][1]["dead_centres"][0]["par"], "L");
  EXPECT_EQ(j["argument"]["positions"], 72);
}

TEST_F(DiagnoseCommand, MechanismsThatCannotWorkAreSaidSo) {
  auto never = four_bar();
  // Crank, coupler and rocker reach 0.1 + 0.35 + 0.3 = 0.75 at most, far short of 10.
  never->vectors[4].par[0] = 10;
  auto zero = four_bar();
  // Without a coupler the crank's tip must meet the rocker's, which happens only at angle 0, where
  // 0.4 − 0.1 = 0.3.
  zero->vectors[2].par[0] = 0;
  auto nan = four_bar();
  nan->vectors[3].par[0] = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const MODEL* m;
    const char* name;
    const char* says;
  } cases[] = {
      {never.get(), "never.dat", "  assembles nowhere in the argument range\n"},
      {zero.get(), "zero.dat", "  assembles nowhere in the argument range\n"},
      {nan.get(), "nan.dat", "cannot diagnose: vector 3 has a parameter that is not a number\n"},
  };
  for (const auto& c : cases) {
    const Outcome o = run(*c.m, c.name);
    // A mechanism that cannot work is a finding, not a failure of the program, so the exit code
    // stays 0.
    EXPECT_EQ(o.code, 0) << c.name << o.err;
    EXPECT_NE(o.out.find(c.says), std::string::npos) << c.name << ":\n" << o.out;
  }
}

}  // namespace
}  // namespace arkn::test
