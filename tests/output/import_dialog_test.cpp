// The import dialog of the File menu on older-version text files.
#include <filesystem>
#include <string>

#include "model/byte_image.h"
#include "shell_fixture.h"
#include "support/run_program.h"

namespace arkn::shell {
namespace {

namespace fs = std::filesystem;

const char* kOld = ARKN_SOURCE_DIR "/fuzz/corpus/import/crank_slider.txt";

class ImportDialog : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    fs::copy_file(kOld, at("old.txt"));
    start();
  }
  // Opens the dialog and types `name` over the model's file name.
  void import(const std::string& name) {
    play("key Alt+A\nkey Alt+5\n" + clear_text_field(42) + "text " + name + "\nkey Enter");
  }
  std::string bottom(int n) { return cells(root().control.rows - 1, 2, n); }
};

TEST_F(ImportDialog, ReadsTheOlderFileAndReopensEveryWindow) {
  play("key Alt+A\nkey Alt+5");
  ASSERT_EQ(stack(), (std::vector<int>{102, 0, 23}));
  EXPECT_NE(row(3).find(" Файл из ARK6_6"), std::string::npos);
  EXPECT_EQ(cells(4, 3, 21), " Имя файла: 14-1p.dat");
  play("key Esc");
  import("old.txt");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  EXPECT_EQ(bottom(29), "Считан файл из ARK6_6:old.txt");
  EXPECT_EQ(root().model.n_pos, 36);
  EXPECT_EQ(root().model.author.str(), "Petrov");
  EXPECT_EQ(root().model.file_name.str(), "old.dat") << "Save must not write over the text";
}

// A file that is cut short, a model file and a missing one: each says so on
// the bottom row, the dialog stays and the model keeps every byte.
TEST_F(ImportDialog, AFileThatDoesNotFitLeavesTheModelAndTheDialog) {
  std::string cut = testing::file_bytes(at("old.txt"));
  cut.resize(cut.size() - 8);
  testing::write_bytes(at("cut.txt").string(), cut);
  fs::copy_file(ARKN_BINARY_DIR "/examples/crank_slider.dat", at("model.dat"));
  const std::vector<std::uint8_t> before = to_image(root().model);
  struct Case {
    const char* file;
    const char* message;
  };
  const Case cases[] = {
      {"cut.txt", " Файл ARK6_6 не считан: файл оборван"},
      {"model.dat", " Файл ARK6_6 не считан: не текстовый файл"},
      {"none.txt", "Не найден файл:       none.txt"},
  };
  for (const Case& c : cases) {
    import(c.file);
    EXPECT_EQ(stack(), (std::vector<int>{102, 0, 23})) << c.file;
    const std::string want = c.message;
    int chars = 0;
    for (unsigned char ch : want) chars += (ch & 0xC0) != 0x80;
    EXPECT_EQ(bottom(chars), want) << c.file;
    EXPECT_TRUE(to_image(root().model) == before) << c.file;
    play("key Esc");
  }
}

}  // namespace
}  // namespace arkn::shell
