// The piston-stroke law editor and its file dialogs, end to end.
#include <cstring>
#include <filesystem>
#include <fstream>

#include "model/byte_image.h"
#include "model/law_file.h"
#include "shell_fixture.h"

namespace arkn::shell {
namespace {

// The fixture drives the law editor with scripted keys and checks it from three sides: the window
// stack, the text cells on screen and the model's bytes. SetUp starts the shell, so a test changes
// root() in place and then opens a menu item. type_law only fills the fields; the test itself
// presses the button that accepts or cancels.
class LawEditor : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
  }
  // The Law-14 menu's item k (1 open, 2 save, 3 edit).
  void open_item(int k) { play("key Alt+P\nkey Alt+1\nkey Alt+" + std::to_string(k)); }
  std::vector<std::uint8_t> model_image() { return to_image(root().model); }
  // Types the six numbers of the law, one per field.
  void type_law(const std::string& n, const std::string& vec, const std::string& so,
                const std::string& l0, const std::string& to, const std::string& a) {
    std::string s;
    for (const std::string* v : {&n, &vec, &so, &l0, &to, &a})
      s += "key Del\nkey Del\ntext " + *v + "\nkey Down\n";
    // The last Down leaves the sixth field for the accept button, so a test can press Enter at
    // once, and one more Down reaches cancel.
    play(s);
  }
  void write_bytes(const std::string& name, std::size_t n) {
    std::ofstream(at(name), std::ios::binary) << std::string(n, '\x01');
  }
  static constexpr int kRow = 4;  // first body row of the editor
};

TEST_F(LawEditor, AcceptFillsTheModelFromTheLawInDisplayUnits) {
  root().model.units.u_len = 0;  // millimetres
  open_item(3);
  ASSERT_EQ(stack().front(), 29);
  EXPECT_EQ(cells(kRow + 6, 3, 38), " Ход поршня (So), мм       0          ");
  type_law("10", "3", "100", "50", "1", "0");
  EXPECT_DOUBLE_EQ(root().law_14.law_so, 0.1);
  EXPECT_DOUBLE_EQ(root().law_14.law_l0, 0.05);
  EXPECT_EQ(cells(kRow + 6, 3, 38), " Ход поршня (So), мм       100        ");
  play("key Enter");  // on "Принять"
  const MODEL& m = root().model;
  EXPECT_EQ(m.n_pos, 10);
  EXPECT_EQ(m.n_arg, 3);
  EXPECT_EQ(m.args[0].vec, 3);
  // Ten positions span the stroke: index 0 holds l0 = 0.05, index 9 holds l0 + so = 0.05 + 0.1 =
  // 0.15, and time reaches 1 at the same index.
  EXPECT_DOUBLE_EQ(m.args[0].value[0], 0.05);
  EXPECT_DOUBLE_EQ(m.args[0].value[9], 0.15);
  EXPECT_DOUBLE_EQ(m.time_arg.value[9], 1.0);
  EXPECT_EQ(stack().front(), 29) << "the editor stays for another try";
}

TEST_F(LawEditor, CancelAndEscapeLeaveTheModelAsItWas) {
  const auto before = model_image();
  open_item(3);
  type_law("10", "3", "100", "50", "1", "0");
  play("key Down\nkey Enter");  // "Отменить"
  EXPECT_EQ(model_image(), before);
  EXPECT_EQ(root().law_14.law_n, 10) << "the law keeps what was typed";
  play("key Esc");
  EXPECT_EQ(model_image(), before);
}

TEST_F(LawEditor, ALawTheTablesCannotHoldIsRefusedAndTheModelStays) {
  open_item(3);
  for (const char* n : {"1", "72"}) {
    // The upper case is a pair, 72 positions with zero_pos at 1; the lower case is a single
    // position with zero_pos at 0.
    root().model.zero_pos = std::string(n) == "72" ? 1 : 0;
    // Taken after zero_pos is set, because that write changes the image too.
    const auto now = model_image();
    type_law(n, "3", "100", "50", "1", "0");
    play("key Enter");
    EXPECT_EQ(model_image(), now) << n << " positions";
    EXPECT_EQ(stack().front(), 29);
    EXPECT_EQ(cells(kRow + 4, 33, static_cast<int>(std::strlen(n))), n);
  }
}

TEST_F(LawEditor, TheLawIsSavedAndReadBackThroughTheDialogs) {
  root().law_14.law_n = 12;
  root().law_14.law_to = 2.5;
  open_item(2);
  ASSERT_EQ(stack().front(), 711);
  EXPECT_EQ(cells(4, 3, 20), " Имя файла: L14.L14 ");
  play("key Enter");
  EXPECT_EQ(std::filesystem::file_size(at("L14.L14")), kLawFileSize);
  const int last = root().control.rows - 1;
  EXPECT_EQ(cells(last, 2, 16), "Записан файл:   ");
  EXPECT_EQ(cells(last, 19, 7), "L14.L14");
  // Wiping the law makes the checks below depend on the file; otherwise the values still in memory
  // would satisfy them.
  root().law_14 = {};
  open_item(1);
  ASSERT_EQ(stack().front(), 710);
  play("key Enter");
  EXPECT_EQ(root().law_14.law_n, 12);
  EXPECT_DOUBLE_EQ(root().law_14.law_to, 2.5);
  EXPECT_EQ(cells(last, 2, 15), "Считан файл:   ");
  EXPECT_EQ(stack().front(), 0) << "every window opened again, the dialog gone";
}

TEST_F(LawEditor, ASaveThatFailsSaysSoAndClosesTheDialog) {
  open_item(2);
  // The folder does not exist, so the file cannot be created, and the save must not make the
  // folder either.
  play(clear_text_field() + "text nodir/L14.L14\nkey Enter");
  const int last = root().control.rows - 1;
  EXPECT_EQ(cells(last, 2, 16), "Не записан файл:");
  EXPECT_EQ(cells(last, 24, 14), "nodir/L14.L14 ");
  EXPECT_FALSE(std::filesystem::exists(at("nodir")));
  EXPECT_NE(stack().front(), 711);
}

TEST_F(LawEditor, AShortLongOrMissingLawFileIsNotTaken) {
  // One byte either side of kLawFileSize shows that the size must match exactly.
  write_bytes("short.L14", kLawFileSize - 1);
  write_bytes("long.L14", kLawFileSize + 1);
  root().law_14.law_n = 7;
  const int last = root().control.rows - 1;
  for (const std::string name : {"short.L14", "long.L14", "none.L14"}) {
    open_item(1);
    play(clear_text_field() + "text " + name + "\nkey Enter");
    EXPECT_EQ(root().law_14.law_n, 7) << name;
    EXPECT_EQ(cells(last, 2, 22), "Не найден файл:       ") << name;
    EXPECT_EQ(cells(last, 24, static_cast<int>(name.size())), name);
    EXPECT_EQ(stack().front(), 710) << "the dialog stays open";
    // A failed read keeps its dialog, unlike a failed save, so it is dismissed before the next
    // name is tried.
    play("key Esc");
  }
}

}  // namespace
}  // namespace arkn::shell
