// The report output dialog and its increments window, driven by keys and
// the mouse; the report it writes is the batch tool's for the same choice.
#include <filesystem>
#include <string>

#include "model/model_file.h"
#include "shell_fixture.h"
#include "support/run_program.h"

namespace arkn::shell {
namespace {

namespace fs = std::filesystem;

// Keys from the dialog's first field to field k (Right walks the check boxes
// and the radio groups; Down leaves the file name, whose Right moves its cursor).
std::string to_field(int k) {
  std::string s;
  for (int f = 0; f < k; ++f) s += f == 3 ? "key Down\n" : "key Right\n";
  return s;
}

class ReportDialog : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // Under the name it stores, so that the program (which names the model
    // after the file it read) and the batch tool print the same header.
    fs::copy_file(ARKN_BINARY_DIR "/examples/crank_slider.dat", at("crank_slider.dat"));
    start({"crank_slider.dat"});
  }
  // Opens the dialog from the Editor pull-down.
  void open_dialog() {
    play("key Alt+H\nkey Alt+9");
    ASSERT_EQ(stack(), (std::vector<int>{17, 0, 23}));
  }
  // What the batch tool writes for the model file with `sections`, in the
  // bytes of the program's report file.
  std::string batch_report(const std::string& sections) {
    const testing::Outcome o = testing::run_shell(
        std::string("cd '") + at("").string() + "' && " ARKN_BINARY_DIR
        "/arkn-batch report crank_slider.dat --encoding cp866 --sections " + sections,
        at("batch.out"), at("batch.err"));
    EXPECT_EQ(o.code, 0) << o.err;
    return o.out;
  }
  // Screen row of body line `line` of the dialog.
  static int line_row(int line) { return 2 + 1 + line; }
};

TEST_F(ReportDialog, OpensWithItsTextsAndTheModelsChoices) {
  root().model.prn_op.to_file = 1;
  root().model.prn_op.s_mass_centres = 1;
  open_dialog();
  EXPECT_NE(row(2).find(" Печать параметров, таблиц, зависимостей "), std::string::npos);
  EXPECT_EQ(cells(line_row(0), 8, 56),
            " Вывод:   [ ] на печать  [ ] на панель  [x] в файл      ");
  EXPECT_EQ(cells(line_row(1), 8, 30), " Имя файла вывода: kinem.rep  ");
  EXPECT_EQ(cells(line_row(3), 8, 56),
            " Выводить:  (*) Все положения  (*) Все вектора          ");
  EXPECT_EQ(cells(line_row(16), 8, 56),
            " [ ] Зависимости парам-ов(F2)     (файл ark_dxf.dxf)    ");
  EXPECT_EQ(cells(line_row(17), 8, 56),
            " [ ] Приращения,1,2 произ(F2) [x] Координаты центра масс");
}

TEST_F(ReportDialog, EnterWritesTheChosenSectionsAsTheBatchToolDoes) {
  open_dialog();
  // The file destination, the header, the vector parameters and, going
  // backwards over the end, the centres of mass.
  play(to_field(2) + "key Space\n" + "key Right\nkey Down\nkey Right\nkey Right\nkey Space\n" +
       "key Right\nkey Right\nkey Right\nkey Right\nkey Space\n" +
       "key Up\nkey Up\nkey Up\nkey Up\nkey Up\nkey Up\nkey Up\nkey Up\nkey Up\nkey Up\nkey Up\n"
       "key Space\n");
  const Prn_op& p = root().model.prn_op;
  EXPECT_EQ(p.to_file, 1);
  EXPECT_EQ(p.s_model, 1);
  EXPECT_EQ(p.s_params, 1);
  EXPECT_EQ(p.s_mass_centres, 1);
  EXPECT_EQ(p.to_printer + p.to_panel + p.to_dxf + p.s_args + p.s_speeds, 0);
  play("key Enter");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  // The name goes over the label's last blank.
  EXPECT_EQ(cells(root().control.rows - 1, 2, 26), " Записано в файл:kinem.rep");
  EXPECT_EQ(bottom_row().find("name.dat"), std::string::npos)
      << "the longer message of the load is gone";
  ASSERT_TRUE(fs::exists(at("kinem.rep")));
  EXPECT_EQ(testing::file_bytes(at("kinem.rep")), batch_report("model,params,mass_centres"));
}

TEST_F(ReportDialog, WithNoDestinationEnterOnlyCloses) {
  root().model.prn_op.s_model = 1;
  open_dialog();
  play("key Enter");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  EXPECT_FALSE(fs::exists(at("kinem.rep")));
  EXPECT_FALSE(fs::exists(at("$.pan")));
}

TEST_F(ReportDialog, ChoicesAreKeptInTheModelFile) {
  open_dialog();
  // The panel, the second item of each radio group, and a new file name.
  const std::string clear = clear_text_field();
  play(to_field(1) + "key Space\nkey Right\nkey Right\n" + clear + "text kinem.txt\n" +
       "key Down\nkey Down\nkey Space\nkey Right\nkey Down\nkey Space\nkey Esc");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  const Prn_op& p = root().model.prn_op;
  EXPECT_EQ(p.to_panel, 1);
  EXPECT_EQ(p.positions_sel, 1);
  EXPECT_EQ(p.vectors_sel, 1);
  EXPECT_EQ(p.report_file.str(), "kinem.txt");
  ASSERT_EQ(save_model(root().model, at("kept.dat").string(), ""), 1);
  MODEL back;
  ASSERT_EQ(load_model(back, at("kept.dat").string()), 1);
  EXPECT_EQ(back.prn_op.to_panel, 1);
  EXPECT_EQ(back.prn_op.positions_sel, 1);
  EXPECT_EQ(back.prn_op.vectors_sel, 1);
  EXPECT_EQ(back.prn_op.report_file.str(), "kinem.txt");
  // Opened again, the dialog shows them.
  open_dialog();
  EXPECT_EQ(cells(line_row(1), 8, 30), " Имя файла вывода: kinem.txt  ");
  EXPECT_EQ(cells(line_row(4), 19, 22), " (*) Выбоpочно ...  (*");
}

TEST_F(ReportDialog, TheMouseFocusesAFieldAndASecondClickTogglesIt) {
  open_dialog();
  // "Силы" in the right column, line 8.
  const std::string click = "click " + std::to_string(cell_px(8 + 29 + 5)) + " " +
                            std::to_string(cell_py(line_row(8))) + "\n";
  play(click);
  EXPECT_EQ(root().model.prn_op.s_forces, 0) << "the first click takes the focus";
  play(click);
  EXPECT_EQ(root().model.prn_op.s_forces, 1);
  EXPECT_EQ(cells(line_row(8), 8 + 29, 10), " [x] Силы ");
}

TEST_F(ReportDialog, F2OnTheIncrementsOpensTheirWindowInFront) {
  open_dialog();
  play(to_field(16) + "key F2");
  ASSERT_EQ(stack(), (std::vector<int>{171, 17, 0, 23}));
  EXPECT_TRUE(on_screen(" Приращение,1-я,2-я производные "));
  EXPECT_TRUE(on_screen(" Масштабный коэффициент: "));
  EXPECT_TRUE(on_screen("  ( ) длина  (*) угол   вектора N: "));
  // A new scale, the length, vector 3; Enter closes and the dialog is back.
  play("key Home\nkey Del\ntext 2.5\nkey Down\nkey Space\nkey Right\ntext 3\nkey Enter");
  EXPECT_EQ(stack(), (std::vector<int>{17, 0, 23}));
  const Z_v& z = root().model.z_v;
  EXPECT_DOUBLE_EQ(z.zv_scale, 2.5);
  EXPECT_EQ(z.zv_kind, 0);
  EXPECT_EQ(z.zv_vec, 3);
  // F2 again finds it as it was left.
  play("key F2");
  EXPECT_TRUE(on_screen("  (*) длина  ( ) угол   вектора N: 3"));
}

TEST_F(ReportDialog, F2OpensTheNumberingDialogOfAGraphFamily) {
  root().model.prn_op.to_file = 1;
  open_dialog();
  play("key F2");
  EXPECT_EQ(stack(), (std::vector<int>{17, 0, 23})) << "the printer has no settings";
  // From the first field: the dependencies (field 15), then the sums (13),
  // the angles (23), the reduced loads (20) and the indicators (21).
  auto keys = [](const char* key, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += std::string("key ") + key + "\n";
    return s;
  };
  const std::pair<std::string, int> sections[] = {{to_field(15), 191},
                                                  {keys("Up", 2), 201},
                                                  {keys("Right", 10), 251},
                                                  {keys("Up", 3), 261},
                                                  {keys("Right", 1), 271}};
  for (const auto& [moves, number] : sections) {
    play(moves + "key F2");
    ASSERT_EQ(stack(), (std::vector<int>{number, 17, 0, 23})) << number;
    play("key Esc");
    ASSERT_EQ(stack(), (std::vector<int>{17, 0, 23})) << number;
  }
  play(keys("Up", 6));  // back to the dependencies
  // Sideways from the numbering dialog's count only closes it here: the
  // report dialog takes no key of it, and no Enter, so writes nothing.
  play("key F2\nkey Right");
  EXPECT_EQ(stack(), (std::vector<int>{17, 0, 23}));
  EXPECT_FALSE(fs::exists(at("kinem.rep"))) << "no report was written";
  play("key Enter");
  EXPECT_TRUE(fs::exists(at("kinem.rep"))) << "a real Enter writes it";
}

}  // namespace
}  // namespace arkn::shell
