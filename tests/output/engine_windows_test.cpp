// The engine sub-menu's windows: the diagram file dialogs, the chamber
// editor and its "Принять", checked against the batch tool.
#include <filesystem>
#include <numbers>
#include <string>

#include "dynamics/dvs_file.h"
#include "shell/window_kinds.h"
#include "shell/window_table.h"
#include "shell_fixture.h"
#include "support/run_program.h"

namespace arkn::shell {
namespace {

namespace fs = std::filesystem;

class EngineWindows : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    fs::copy_file(ARKN_BINARY_DIR "/examples/crank_slider.dat", at("crank.dat"));
    // Two diagrams of the crank-slider's piston: a two-stroke one for force 1
    // and a four-stroke one for force 2.
    std::array<DVS, kMaxDvs> d{};
    for (int k = 0; k < 2; ++k) {
      d[k].strokes = static_cast<std::int16_t>(k);
      d[k].force_no = static_cast<std::int16_t>(k + 1);
      d[k].crank_vec = 1;
      d[k].piston_vec = 3;
      d[k].bore = 0.08;
      d[k].compr = 10;
      d[k].in_close = d[k].ex_open = 40 * std::numbers::pi / 180;
      d[k].ign_adv = 15 * std::numbers::pi / 180;
      d[k].inj_phase = 10 * std::numbers::pi / 180;
      d[k].p_rise = 2;
    }
    ASSERT_EQ(save_dvs(at("dvs.dvs").string(), 2, d), 1);
    start({"crank.dat"});
  }
  // The engine sub-menu's item `n` (1 open, 2 save, 3 edit).
  static std::string engine_item(int n) {
    return "key Alt+P\nkey Alt+2\nkey Alt+" + std::to_string(n) + "\n";
  }
  std::string front_title() const { return row(3); }
  // A left click on cell (row, col).
  static std::string click_at(int r, int c) {
    return "click " + std::to_string(cell_px(c)) + " " + std::to_string(cell_py(r)) + "\n";
  }
};

TEST_F(EngineWindows, OpenReadsTheDiagramsAndSaveWritesTheSameBytes) {
  play(engine_item(1));
  ASSERT_EQ(stack(), (std::vector<int>{103, 0, 23}));
  EXPECT_NE(front_title().find(" Открыть файл DVS "), std::string::npos);
  EXPECT_EQ(cells(4, 3, 20), " Имя файла: dvs.dvs ");
  play("key Enter");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  EXPECT_EQ(cells(root().control.rows - 1, 2, 24), "Считан файл:     dvs.dvs");
  EXPECT_EQ(root().n_dvs, 2);
  EXPECT_EQ(root().dvs[1].strokes, 1);
  EXPECT_EQ(root().dvs[1].force_no, 2);
  play(engine_item(2));
  ASSERT_EQ(stack(), (std::vector<int>{104, 0, 23}));
  EXPECT_NE(front_title().find(" Записать файл "), std::string::npos);
  play(clear_text_field(42) + "text out.dvs\nkey Enter");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
  EXPECT_EQ(testing::file_bytes(at("out.dvs")), testing::file_bytes(at("dvs.dvs")));
}

TEST_F(EngineWindows, AMissingFileKeepsTheDiagramsAndTheDialog) {
  const DVS before = root().dvs[0];
  play(engine_item(1) + clear_text_field(42) + "text none.dvs\nkey Enter");
  EXPECT_EQ(stack(), (std::vector<int>{103, 0, 23}));
  EXPECT_EQ(cells(root().control.rows - 1, 2, 30), "Не найден файл:       none.dvs");
  EXPECT_EQ(root().n_dvs, 1);
  EXPECT_EQ(root().dvs[0].p_work, before.p_work);
  play("key Esc");
  EXPECT_EQ(stack(), (std::vector<int>{0, 23}));
}

TEST_F(EngineWindows, AcceptWritesTheForcesAsTheBatchToolDoes) {
  play(engine_item(1) + "key Enter\n" + engine_item(3));
  ASSERT_EQ(stack(), (std::vector<int>{28, 0, 23}));
  EXPECT_NE(front_title().find(" Параметры рабочей камеры ДВС "), std::string::npos);
  EXPECT_EQ(cells(4, 3, 41), " Число диаграмм                     2    ");
  EXPECT_EQ(cells(6, 3, 41), " Тип:  (*) 2-х тактный  ( ) 4-х тактный  ");
  // PgDn shows the four-stroke diagram with its own phase labels.
  play("key PgDn");
  EXPECT_EQ(cells(5, 3, 41), "                2-я диаграмма            ");
  EXPECT_EQ(cells(6, 3, 41), " Тип:  ( ) 2-х тактный  (*) 4-х тактный  ");
  EXPECT_NE(row(12).find("   угол до ВМТ"), std::string::npos);
  EXPECT_NE(row(15).find("угол после ВМТ"), std::string::npos);
  // Up from the first field reaches "Отменить", Left "Принять".
  play("key Up\nkey Left\nkey Enter");
  EXPECT_EQ(stack(), (std::vector<int>{28, 0, 23}));
  root().model.prn_op.s_forces = 1;
  root().model.prn_op.to_file = 1;
  play(click_at(0, 8) + "key Alt+9\nkey Enter");
  const testing::Outcome o = testing::run_shell(
      "cd '" + at("").string() + "' && " ARKN_BINARY_DIR
      "/arkn-batch report crank.dat --encoding cp866 --sections forces --dvs dvs.dvs",
      at("batch.out"), at("batch.err"));
  ASSERT_EQ(o.code, 0) << o.err;
  EXPECT_EQ(testing::file_bytes(at("kinem.rep")), o.out);
  EXPECT_NE(root().model.dinam.forces[1].value[36], 0.0) << "the four-stroke force is written";
}

TEST_F(EngineWindows, CancelLeavesTheForces) {
  const Force before = root().model.dinam.forces[0];
  play(engine_item(1) + "key Enter\n" + engine_item(3) + "key Up\nkey Enter");
  EXPECT_EQ(root().model.dinam.forces[0].value, before.value);
}

// 103 and 104 each name two windows; with both of a number open, each is
// reached as itself. (The bar is reached by the mouse: a dialog in front
// keeps the Alt keys.)
TEST_F(EngineWindows, WindowsThatShareANumberAreNeverTakenForEachOther) {
  const std::string file_menu = click_at(0, 2);
  // The click on the bar brings the bar forward over the open dialog.
  play(engine_item(1) + file_menu + click_at(1 + 5, 5));
  ASSERT_EQ(stack(), (std::vector<int>{103, 0, 103, 23}));
  EXPECT_EQ(windows()[0].handler, handler_of(Win::ExitMenu));
  EXPECT_EQ(windows()[2].handler, handler_of(Win::EngineOpen));
  // Going on with the work closes the exit menu and only it.
  play("key Alt+G");
  ASSERT_EQ(stack(), (std::vector<int>{0, 103, 23}));
  EXPECT_EQ(windows()[1].handler, handler_of(Win::EngineOpen));
  EXPECT_TRUE(on_screen(" Открыть файл DVS "));
  // The save dialog and the DXF export menu, both 104.
  play(engine_item(2) + file_menu + click_at(1 + 3, 5));
  ASSERT_EQ(stack(), (std::vector<int>{104, 0, 104, 103, 23}));
  EXPECT_EQ(windows()[0].handler, handler_of(Win::DxfMenu));
  EXPECT_EQ(windows()[2].handler, handler_of(Win::EngineSave));
  play("key Alt+2");
  EXPECT_TRUE(fs::exists(at("ark_gr.dxf"))) << "the DXF menu took the key";
  ASSERT_EQ(stack(), (std::vector<int>{0, 104, 103, 23}));
  EXPECT_EQ(windows()[1].handler, handler_of(Win::EngineSave));
  EXPECT_TRUE(on_screen(" Записать файл "));
}

}  // namespace
}  // namespace arkn::shell
