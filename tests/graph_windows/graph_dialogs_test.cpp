// The dialogs of the graph windows end to end: the numbering dialog, the
// panel settings with every switch, and the position list.
#include "model/access.h"
#include "shell_fixture.h"

namespace arkn::shell {
namespace {

constexpr const char* kCrankSlider = ARKN_BINARY_DIR "/examples/crank_slider.dat";

// Every test starts from the crank-slider and acts only through keys, then checks both the screen
// cells and the model behind them. Windows are told apart by their number at the front of the
// stack: 19 is the dependencies window, 191 its numbering dialog, 192 its settings, 193 the
// position list.
class GraphDialogs : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start({kCrankSlider});
  }
  // Opens the dependencies window and its dialog `item` (0 numbering, 1 settings).
  void open_dialog(int item) {
    // Enter takes the first item of the window's menu row; one Right before it moves on to the
    // settings.
    play(item == 0 ? "key Alt+H\nkey Alt+A\nkey Enter"
                   : "key Alt+H\nkey Alt+A\nkey Right\nkey Enter");
  }
  // Counts from 0 while the dialog's rows count from 1. Asks root() on each call, so it also
  // serves after a test has started another model.
  Graf& series(int i) { return root().model.zav.graf[static_cast<std::size_t>(i)]; }
};

TEST_F(GraphDialogs, NumberingGrowsWithTheCountAndShowsTheStoredSeries) {
  // Lowering the count hides series 2 but does not erase it: its stored A 1 and V 3 are back in
  // the row once the count is 3.
  root().model.zav.n_graf = 1;
  open_dialog(0);
  ASSERT_EQ(stack().front(), 191);
  EXPECT_EQ(cells(4, 3, 33), " Число гpафиков/не более  6/: 1  ");
  EXPECT_EQ(cells(8, 3, 33), " 1 │  1     │  A  │  3     │  L  ");
  EXPECT_FALSE(on_screen(" 2 │")) << "one row per series";
  // Del removes the 1 first, so that the typed 3 is the whole number.
  play("key Del\ntext 3\nkey Enter");
  EXPECT_EQ(root().model.zav.n_graf, 3);
  ASSERT_EQ(stack().front(), 191) << "closed and opened again";
  EXPECT_EQ(cells(9, 3, 33), " 2 │  1     │  A  │  3     │  V  ");
  EXPECT_EQ(cells(10, 3, 33), " 3 │  1     │  L  │  1     │  L  ") << "a series as constructed";
}

TEST_F(GraphDialogs, NumberingEditsVectorsAndStepsThePlanarCodes) {
  // N is the last code of the cycle, so the first Space below wraps to L and the seven steps end
  // on N again.
  series(0).x_type = -1;  // N
  open_dialog(0);
  // No Enter follows: the model must hold the number as soon as it is typed.
  play("key Down\nkey Del\ntext 7");  // the X vector of series 1
  EXPECT_EQ(series(0).x_vec, 7);
  play("key Right");  // its X code
  const struct {
    const char* code;
    int type, par;
  } steps[] = {{"L", 0, 0}, {"A", 0, 1}, {"V", 1, 0}, {"Q", 1, 1},
               {"W", 2, 0}, {"E", 2, 1}, {"N", -1, 0}};
  for (const auto& s : steps) {
    play("key Space");
    EXPECT_EQ(series(0).x_type, s.type) << s.code;
    EXPECT_EQ(series(0).x_par, s.par) << s.code;
    // The X code stands 15 cells into the row; one-letter codes are padded to two cells.
    EXPECT_EQ(cells(8, 3 + 15, 2), std::string(s.code) + " ") << s.code;
  }
  play("key Left\nkey Left\nkey Space");  // wraps round to the Y code of the row
  EXPECT_EQ(series(0).y_type, 0);
  EXPECT_EQ(series(0).y_par, 1) << "L steps to A";
}

TEST_F(GraphDialogs, TheSpatialCodesOfAModelInSpace) {
  // Ends the session SetUp began before another model is started.
  finish();
  start({ARKN_BINARY_DIR "/examples/spatial_strut.dat"});
  series(0).x_type = -1;
  open_dialog(0);
  play("key Down\nkey Right");
  // Ten codes instead of the planar seven: B is added, and Q and E each split into an a and a b
  // form.
  const char* codes[] = {"L ", "A ", "B ", "V ", "Qa", "Qb", "W ", "Ea", "Eb", "N "};
  for (const char* code : codes) {
    play("key Space");
    EXPECT_EQ(cells(8, 3 + 15, 2), code);
  }
  // The tenth step must close the cycle, back at the type set above.
  EXPECT_EQ(series(0).x_type, -1);
}

TEST_F(GraphDialogs, SidewaysFromTheCountGoesToTheOtherDialogOfTheMenu) {
  open_dialog(0);
  play("key Left");
  EXPECT_EQ(stack().front(), 192) << "the menu row took Left and Enter";
  // Window 19 directly beneath shows that the numbering dialog was closed, not covered.
  EXPECT_EQ(stack()[1], 19);
}

// The numbering dialogs of the other families: their series row, and the
// field the arrows reach first across that row stepped once.
TEST_F(GraphDialogs, EachFamilyNumbersItsOwnFields) {
  finish();
  const struct {
    const char* key;
    int dialog;
    int row;           // screen row of series 1
    const char* text;  // its first cells
    const char* to_field;
    int (*value)(const MODEL&);
    int stepped;
  } cases[] = {
      {"Alt+B", 201, 8, " 1 │ 1      L  │ +  │ 1       L  ",
       "key Down\nkey Right\nkey Right\nkey Space",
       [](const MODEL& m) { return int{m.sum_par.graf[0].op}; }, 1},
      {"Alt+C", 251, 9, " 1 │  1     │  1     ", "key Down\nkey Right\nkey Del\ntext 4",
       [](const MODEL& m) { return int{m.angle.graf[0].y_vec}; }, 4},
      {"Alt+D", 261, 9, "   1 │  1      Fn   ", "key Down\nkey Right\nkey Space",
       [](const MODEL& m) {
         // Packs type and index into one number: type 0 with index 1 gives 1, while type 1 with
         // index 0 would give 10.
         return 10 * m.dinam.pr_n_i.graf[0].y_type + m.dinam.pr_n_i.graf[0].y_par;
       },
       1},
      {"Alt+E", 271, 9, "   1 │  1      V    ", "key Down\nkey Right\nkey Space",
       [](const MODEL& m) {
         return 10 * m.dinam.dinam_2.graf[0].y_type + m.dinam.dinam_2.graf[0].y_par;
       },
       1},
  };
  for (const auto& c : cases) {
    start({kCrankSlider});
    play(std::string("key Alt+H\nkey ") + c.key + "\nkey Enter");
    ASSERT_EQ(stack().front(), c.dialog);
    const std::string text = c.text;
    EXPECT_NE(row(c.row).find(text), std::string::npos) << c.dialog << ": " << row(c.row);
    play(c.to_field);
    EXPECT_EQ(c.value(root().model), c.stepped) << c.dialog;
    finish();
  }
  // The loop finishes each session it starts, so one is opened again to leave the fixture as SetUp
  // does.
  start({kCrankSlider});
}

TEST_F(GraphDialogs, SettingsWriteEverySwitchAtOnce) {
  open_dialog(1);
  ASSERT_EQ(stack().front(), 192);
  EXPECT_TRUE(on_screen(" Настройка панели зависимостей параметров "));
  const ZAV& z = root().model.zav;
  // The style is compared with its stored value, so the check holds whichever of the two the model
  // file has.
  const int view = z.view;
  // Each Space must reach the model at once; Enter comes only after all the switches are checked.
  play("key Space");
  EXPECT_EQ(z.draw_sel, 1) << "positions: selected";
  play("key Right\nkey Space");
  EXPECT_EQ(z.view, 1 - view) << "style";
  play("key Right\nkey Space");
  EXPECT_EQ(z.scale_mode, 1) << "scale: separate";
  play("key Space");
  EXPECT_EQ(z.scale_mode, 2) << "scale: dependent";
  play("key Right\nkey Space");
  EXPECT_EQ(z.equal_xy, 1);
  play("key Right\nkey Space");
  EXPECT_EQ(z.grid, 1);
  play("key Enter");
  ASSERT_EQ(stack().front(), 192) << "the window redrawn under the dialog";
  EXPECT_EQ(cells(5, 3 + 13, 1), "*") << "selected positions marked";
  EXPECT_EQ(cells(7, 3 + 29, 1), "x") << "equal scales";
  EXPECT_EQ(cells(8, 3 + 29, 1), "x") << "grid";
  play("key Esc");
  EXPECT_EQ(stack().front(), 19);
}

TEST_F(GraphDialogs, ThePositionListRewritesTheSelection) {
  ZAV& z = root().model.zav;
  // The list opens only while selected positions are drawn; with 0 here F2 would leave the
  // settings in front.
  z.draw_sel = 1;
  z.pos_sel.fill(0);
  z.pos_sel[3] = z.pos_sel[4] = z.pos_sel[5] = 1;
  open_dialog(1);
  play("key F2");
  ASSERT_EQ(stack().front(), 193);
  EXPECT_EQ(cells(3, 3, 6), "3 4 5 ");
  // Home and Del take the 3 out of "3 4 5 ", and the flags must follow the edited text without
  // Enter.
  play("key Home\nkey Del");
  EXPECT_EQ(z.pos_sel[3], 0);
  EXPECT_EQ(z.pos_sel[4], 1);
  EXPECT_EQ(z.pos_sel[5], 1);
  // A comma separates numbers as well as a blank does.
  play("key End\ntext ,9");
  EXPECT_EQ(z.pos_sel[9], 1);
  play("key Esc");
  // One Esc leads from the list to the window itself, not back to the settings.
  EXPECT_EQ(stack().front(), 19);
}

TEST_F(GraphDialogs, F2OpensNoListWhileAllPositionsAreDrawn) {
  root().model.zav.draw_sel = 0;
  open_dialog(1);
  play("key F2");
  EXPECT_EQ(stack().front(), 192);
}

}  // namespace
}  // namespace arkn::shell
