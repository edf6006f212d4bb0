// The batch tool's ui subcommand: how a script's run ends, and the screen's
// text as a script reads it.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include "model/model_file.h"
#include "shell_fixture.h"

namespace arkn::shell {
namespace {

namespace fs = std::filesystem;

// The names in the test's directory but the script's own files.
std::set<std::string> names_in(const fs::path& dir) {
  std::set<std::string> out;
  for (const auto& e : fs::directory_iterator(dir)) out.insert(e.path().filename().string());
  for (const char* made : {"keys.txt", "end.txt", "last.txt", "dialog.txt", "out.txt", "err.txt"})
    out.erase(made);
  return out;
}

// Characters (not bytes) of a UTF-8 line.
std::size_t chars_of(const std::string& line) {
  std::size_t n = 0;
  for (unsigned char ch : line) n += (ch & 0xC0) != 0x80;
  return n;
}

class UiScript : public ShellTest {
 protected:
  // A model in a directory of its own, as the user keeps models.
  void SetUp() override {
    ShellTest::SetUp();
    fs::create_directory(at("models"));
    ASSERT_EQ(save_model(MODEL{}, at("models/m.dat").string(), ""), 1);
    model_time_ = fs::last_write_time(at("models/m.dat"));
  }
  // Plays `script` on the model (or on `model`); the screen's text at the end
  // goes to end.txt.
  void play_script(const std::string& script, const std::string& model = "models/m.dat") {
    std::ofstream(at("keys.txt")) << script;
    ASSERT_EQ(batch("ui " + model + " --keys keys.txt --shot end.txt"), 0)
        << read_text(at("err.txt"));
  }
  // The last text row of the screen at the end.
  std::string end_bottom_row() {
    const std::string end = read_text(at("end.txt"));
    const std::size_t last = end.rfind('\n', end.size() - 2);
    return end.substr(last + 1);
  }
  fs::file_time_type model_time_;
};

TEST_F(UiScript, AScriptThatEndsInAMenuOrADialogChoosesNothingAndWritesNothing) {
  struct Case {
    const char* script;
    const char* shown_at_end;  // what the screen still shows
  };
  const Case cases[] = {
      // The File pull-down on its Save item, a picture of it the last line.
      {"key Alt+A\nkey Down\nkey Down\nshot last.txt\n", "3. Сохранить"},
      // The save dialog open.
      {"key Alt+A\nkey Alt+3\nshot last.txt\n", "Записать файл"},
      // The exit menu on its item that saves and leaves.
      {"key Alt+A\nkey Alt+6\nkey Down\nshot last.txt\n", "Записать  и выйти"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const std::set<std::string> before = names_in(at("."));
    play_script(c.script);
    EXPECT_EQ(names_in(at(".")), before) << "no file written";
    EXPECT_EQ(fs::last_write_time(at("models/m.dat")), model_time_) << "the model not saved";
    const std::string end = read_text(at("end.txt"));
    EXPECT_NE(end.find(c.shown_at_end), std::string::npos) << end;
  }
}

TEST_F(UiScript, SaveWritesBackToTheFileTheModelWasReadFrom) {
  const std::string clear_field = clear_text_field();
  struct Case {
    std::string model;  // on the command line
    std::string script;
  };
  const Case cases[] = {
      {"models/m.dat", "key Alt+A\nkey Alt+3\nkey Enter\n"},
      // Open in the dialog, then Save.
      {"", "key Alt+A\nkey Alt+2\n" + clear_field + "text models/m.dat\nkey Enter\n" +
               "key Alt+A\nkey Alt+3\nkey Enter\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(24);
    fs::last_write_time(at("models/m.dat"), long_ago);
    const std::set<std::string> before = names_in(at("."));
    play_script(c.script, c.model);
    EXPECT_GT(fs::last_write_time(at("models/m.dat")), long_ago) << "the file read is written";
    EXPECT_EQ(names_in(at(".")), before) << "nothing new in the current directory";
    EXPECT_NE(end_bottom_row().find("Записан файл:    models/m.dat"), std::string::npos)
        << end_bottom_row();
  }
}

TEST_F(UiScript, AModelReadUnderANameTooLongForItKeepsItsStoredNameAndSaysBoth) {
  const std::string dir = "models/a-directory-with-a-rather-long-name";
  fs::create_directory(at(dir));
  fs::copy_file(at("models/m.dat"), at(dir + "/m.dat"));
  play_script("key Alt+A\nkey Alt+3\nshot dialog.txt\nkey Esc\n", dir + "/m.dat");
  // The long name gives up its beginning to the stored one.
  EXPECT_NE(end_bottom_row().find("Считан файл:     ...th-a-rather-long-name/m.dat (имя в "
                                  "модели: 14-1p.dat)"),
            std::string::npos)
      << end_bottom_row();
  EXPECT_NE(read_text(at("dialog.txt")).find(" Имя файла: 14-1p.dat "), std::string::npos);
}

TEST_F(UiScript, AShotNamedTxtWritesTheScreensTextRowByRow) {
  play_script("key Alt+A\nshot file.txt\nkey Esc\n");
  std::ifstream f(at("file.txt"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(f, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 30u) << "one line per text row of the 640 x 480 screen";
  for (const std::string& line : lines) EXPECT_EQ(chars_of(line), 80u) << line;
  EXPECT_EQ(lines[0].rfind(" Файл ", 0), 0u) << lines[0];
  EXPECT_NE(lines[1].find(" 1. Новый"), std::string::npos) << lines[1];
  // The picture at the end is the screen without the pull-down.
  EXPECT_EQ(read_text(at("end.txt")).find(" 1. Новый"), std::string::npos);
}

}  // namespace
}  // namespace arkn::shell
