// The File menu's dialogs on real files in the test's directory.
#include <unistd.h>

#include <fstream>

#include "model/cp866.h"
#include "model/file_io.h"
#include "model/model_file.h"
#include "shell_fixture.h"

namespace arkn::shell {
namespace {

// Works the New, Open, Save and save-and-leave dialogs by keys and checks the result in three
// places: the window stack, the message on the bottom row and the files on disk. New and Open
// share window 100, and both kinds of save use window 101. What tells the saves apart is
// model.file_mode: 2 while the program is to end after a successful save, 0 otherwise. A failed
// save keeps the dialog and its mode, so the user can correct the name or press Esc, which resets
// the mode.
class FileDialogs : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
  }
  // A model file in the test directory whose author tells it apart.
  void write_model(const std::string& name, const std::string& author) {
    MODEL m;
    m.author.set(cp866(author));
    ASSERT_EQ(save_model(m, at(name).string(), ""), 1);
  }
  static std::uintmax_t size_of(const std::filesystem::path& p) {
    // file_size() throws for a missing file; 0 turns that case into an ordinary failed comparison.
    return std::filesystem::exists(p) ? std::filesystem::file_size(p) : 0;
  }
};

TEST_F(FileDialogs, SaveWritesTheModelUnderTheTypedName) {
  play("key Alt+A\nkey Alt+3");
  ASSERT_EQ(stack(), (std::vector<int>{101, 0, 23}));
  EXPECT_NE(cells(3, 3, 55).find(" Записать файл "), std::string::npos);
  // The field opens with the name the model already has, so the scripts clear it before they type
  // another.
  EXPECT_EQ(cells(4, 3, 21), " Имя файла: 14-1p.dat");
  play(clear_text_field() + "text saved.dat\nkey Enter");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  // The model file has the same length in each save of this suite, so the size shows that it was
  // written in full.
  EXPECT_EQ(size_of(at("saved.dat")), 49086u);
  const int last = root().control.rows - 1;
  EXPECT_EQ(cells(last, 2, 16), "Записан файл:   ");
  EXPECT_EQ(cells(last, 19, 9), "saved.dat");
}

// The file's author differs from that of the model in memory, which is what proves that the model
// was replaced.
TEST_F(FileDialogs, OpenReadsAFileAndEveryWindowShowsIt) {
  write_model("other.dat", "Иванов");
  play("key Alt+A\nkey Alt+2");
  ASSERT_EQ(stack(), (std::vector<int>{100, 0, 23}));
  EXPECT_NE(row(3).find(" Открыть файл "), std::string::npos);
  play(clear_text_field() + "text other.dat\nkey Enter");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  EXPECT_EQ(root().model.author.str(), cp866("Иванов"));
  const int last = root().control.rows - 1;
  EXPECT_EQ(cells(last, 2, 15), "Считан файл:   ");
  EXPECT_EQ(cells(last, 19, 9), "other.dat");
  EXPECT_EQ(cells(0, 0, 6), " Файл ") << "the bar is open again";
}

TEST_F(FileDialogs, OpenOfAMissingFileSaysSoAndStays) {
  // Taken before the attempt, so that the last check compares with the model as it was and not
  // with a default.
  const std::string author = root().model.author.str();
  play("key Alt+A\nkey Alt+2" "\n" + clear_text_field() + "text nothing.dat\nkey Enter");
  EXPECT_EQ(stack(), (std::vector<int>{100, 0, 23}));
  const int last = root().control.rows - 1;
  EXPECT_EQ(cells(last, 2, 22), "Не найден файл:       ");
  EXPECT_EQ(cells(last, 24, 11), "nothing.dat");
  EXPECT_EQ(root().model.author.str(), author) << "the model is unchanged";
  play("key Esc");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
}

TEST_F(FileDialogs, OpenOfAFileThatCannotBeReadSaysWhyAndStays) {
  std::filesystem::create_directory(at("dir.dat"));
  const std::string author = root().model.author.str();
  play("key Alt+A\nkey Alt+2" "\n" + clear_text_field() + "text dir.dat\nkey Enter");
  EXPECT_EQ(stack(), (std::vector<int>{100, 0, 23}));
  const int last = root().control.rows - 1;
  // This wording differs from the "not found" one above: the name exists but cannot be read as a
  // file.
  EXPECT_EQ(cells(last, 2, 22), "Не прочитан файл:     ");
  EXPECT_EQ(cells(last, 24, 21), "dir.dat (это каталог)");
  EXPECT_EQ(root().model.author.str(), author) << "the model is unchanged";
}

TEST_F(FileDialogs, NewEditsTheThreeTextsAndEscapeKeepsWhatWasTyped) {
  const int n_pos_before = root().model.n_pos;
  play("key Alt+A\nkey Alt+1");
  ASSERT_EQ(stack(), (std::vector<int>{100, 0, 23}));
  EXPECT_NE(row(3).find(" Новый файл "), std::string::npos);
  EXPECT_EQ(cells(5, 3, 12), " Автор    : ");
  EXPECT_EQ(cells(6, 3, 12), " Тема     : ");
  // The cursor starts on the name, so the first Down reaches the author. Home puts the typed text
  // at the front of the field, and the checks below read just that part since the old text may
  // follow it. No Enter is sent: the edits must be in the model already when Esc closes the
  // dialog.
  play("key Down\nkey Home\ntext Петров \nkey Down\nkey Down\nkey Home\ntext new\nkey Esc");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  EXPECT_EQ(root().model.author.str().substr(0, 7), cp866("Петров "));
  EXPECT_EQ(std::string(root().model.file_name.trimmed()).substr(0, 3), "new")
      << "Down wraps from the theme to the name";
  EXPECT_EQ(root().model.n_pos, n_pos_before) << "the model itself stays";
}

TEST_F(FileDialogs, SaveAndLeaveWritesTheFileAndEnds) {
  play("key Alt+A\nkey Alt+6\nkey Alt+P");
  ASSERT_EQ(stack(), (std::vector<int>{101, 0, 23}));
  // The mode is set as the dialog opens and is what makes the save below end the program.
  EXPECT_EQ(root().model.file_mode, 2);
  EXPECT_FALSE(play(clear_text_field() + "text last.dat\nkey Enter"));
  EXPECT_EQ(size_of(at("last.dat")), 49086u);
}

TEST_F(FileDialogs, EscapeInSaveAndLeaveCancelsTheLeaving) {
  play("key Alt+A\nkey Alt+6\nkey Alt+P\nkey Esc");
  EXPECT_TRUE(running());
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  // Were the mode left at 2, a later plain save could end the program.
  EXPECT_EQ(root().model.file_mode, 0);
}

TEST_F(FileDialogs, SaveAndLeaveRaisesASaveDialogAlreadyOpen) {
  // The dialog stays open below while the bar opens the exit menu.
  play("key Alt+A\nkey Alt+3\nclick 8 8\nkey Alt+6\nkey Alt+P");
  EXPECT_EQ(stack().front(), 101);
  // The dialog was opened for a plain save and keeps that mode when it is merely brought to the
  // front.
  EXPECT_EQ(root().model.file_mode, 0) << "it saves without leaving";
}

TEST_F(FileDialogs, ASaveThatCannotWriteSaysWhyKeepsTheDialogAndDoesNotLeave) {
  // A name under a regular file can be created nowhere, whoever runs the test.
  std::ofstream(at("plain")) << "not a directory";
  play("key Alt+A\nkey Alt+6\nkey Alt+P\n" + clear_text_field() + "text plain/m.dat\nkey Enter");
  EXPECT_TRUE(running()) << "the program does not end on a save that failed";
  ASSERT_EQ(stack(), (std::vector<int>{101, 0, 23})) << "the dialog stays";
  // The wish to leave survives the failure, which lets the corrected save below end the program.
  EXPECT_EQ(root().model.file_mode, 2);
  const int last = root().control.rows - 1;
  EXPECT_EQ(cells(last, 2, 22), "Не записан файл:      ");
  EXPECT_EQ(cells(last, 24, 33), "plain/m.dat (нет такого каталога)");
  // The cursor waits after the name: the user corrects it and saves.
  std::string fix;
  // "plain/m.dat" has 11 characters, 6 up to the slash and 5 after it, so 11 Backspaces empty the
  // field from its end.
  for (int i = 0; i < 11; ++i) fix += "key Backspace\n";
  EXPECT_FALSE(play(fix + "text m.dat\nkey Enter")) << "the corrected save ends the program";
  EXPECT_EQ(size_of(at("m.dat")), 49086u);
}

TEST_F(FileDialogs, ASaveOnAFullDiskSaysSoAndLeavesNothingBehind) {
  // The fault is lifted before the checks so that it touches nothing but this save.
  inject_write_fault(ENOSPC, 4096);
  play("key Alt+A\nkey Alt+6\nkey Alt+P\n" + clear_text_field() + "text m.dat\nkey Enter");
  inject_write_fault(0);
  EXPECT_TRUE(running());
  EXPECT_EQ(stack(), (std::vector<int>{101, 0, 23}));
  EXPECT_EQ(cells(root().control.rows - 1, 24, 26), "m.dat (нет места на диске)");
  // This test creates no file itself, so whatever entry is found, a partial or a temporary one,
  // comes from the failed save.
  for (const auto& e : std::filesystem::directory_iterator(at(".")))
    ADD_FAILURE() << "left behind: " << e.path();
}

TEST_F(FileDialogs, EscapeAfterAFailedSaveGoesBackToWork) {
  std::ofstream(at("plain")) << "not a directory";
  // The same failure as above, but Esc follows it: the dialog closes, the program runs on and the
  // mode returns to 0.
  play("key Alt+A\nkey Alt+6\nkey Alt+P\n" + clear_text_field() + "text plain/m.dat\nkey Enter\nkey Esc");
  EXPECT_TRUE(running());
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  EXPECT_EQ(root().model.file_mode, 0);
}

TEST_F(FileDialogs, ASaveThatFallsBackToTheProgramDirectorySaysWhereTheFileWent) {
  std::filesystem::create_directory(at("taken.dat"));  // the name is a directory here
  std::filesystem::create_directory(at("prog"));
  // Set after start(), which fills in the real program directory. The slash at the end is needed
  // as the file name follows it directly.
  root().config.prog_dir.set("prog/");
  play("key Alt+A\nkey Alt+3\n" + clear_text_field() + "text taken.dat\nkey Enter");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  EXPECT_EQ(size_of(at("prog/taken.dat")), 49086u);
  const int last = root().control.rows - 1;
  // The label fills 17 cells from column 2, so the path starts at column 19 like the name after an
  // ordinary save, and it shows the directory really used.
  EXPECT_EQ(cells(last, 2, 31), "Записан файл:    prog/taken.dat");
}

TEST_F(FileDialogs, ASaveIntoAReadOnlyDirectoryNamesTheMissingRight) {
  if (::geteuid() == 0) GTEST_SKIP() << "as root a directory without write permission still takes files";
  std::filesystem::create_directory(at("locked"));
  // Read and search rights remain, so the directory can be entered and what fails is creating a
  // file in it.
  std::filesystem::permissions(at("locked"), std::filesystem::perms::owner_read |
                                                 std::filesystem::perms::owner_exec);
  play("key Alt+A\nkey Alt+3\n" + clear_text_field() + "text locked/m.dat\nkey Enter");
  // The rights are given back before the checks, so the directory can be removed afterwards
  // whether or not they pass.
  std::filesystem::permissions(at("locked"), std::filesystem::perms::owner_all);
  EXPECT_EQ(stack(), (std::vector<int>{101, 0, 23}));
  EXPECT_EQ(cells(root().control.rows - 1, 24, 26), "locked/m.dat (нет доступа)");
}

}  // namespace
}  // namespace arkn::shell
