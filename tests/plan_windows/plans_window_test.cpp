// The plans window end to end: opened from the Editor pull-down, following
// the calculation, its sub-menus, settings dialog, selection lists, the
// placement window, the fragment picked by mouse and the turning view.
#include <cmath>
#include <numbers>
#include <string>

#include "plan_windows/screen_canvas.h"
#include "platform/framebuffer.h"
#include "model/model_file.h"
#include "model/units.h"
#include "app/root_file.h"
#include "plans/view_fit.h"
#include "shell_fixture.h"

namespace arkn::shell {
namespace {

using plan_windows::pixel;

// Drives the whole shell with scripted keys and mouse events, then checks the result in three
// places: the number of the front window in the stack, the text and pixels on the screen, and the
// plan settings in the live model. Tests open an example first, since that starts the program and
// brings up the plans window, and call finish() before opening another in the same test. Some
// settings are written straight into the model, and these count from the next redraw on.
class PlansWindow : public ShellTest {
 protected:
  void open_example(const char* name) {
    start({std::string(ARKN_BINARY_DIR) + "/examples/" + name + ".dat"});
    play("key Alt+H\nkey Alt+0");
  }
  // " Пуск " on the menu bar, then " Плавное    движение ".
  void run_calculation() {
    // Column 18 of row 0 is turned into pixels for the click; Down then moves the choice inside
    // the pull-down before Enter takes it.
    play("click " + std::to_string(cell_px(18)) + " " + std::to_string(cell_py(0)) +
         "\nkey Down\nkey Enter");
  }
  // A reference into the live model: a value needed for comparison after further keys has to be
  // copied first.
  const PLAN_POL& plan() { return root().model.plan_pol; }
  static int pixel_at(int x, int y) { return framebuffer()->at(0, x, y); }
  // True when a black pixel lies within one pixel of the model point (x, y).
  bool black_near(double x, double y) {
    // Uses the view as it is now, so a point is looked for where the latest scale and origin put
    // it.
    const Point2 p = project(plan(), false, x, y, 0);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (pixel_at(pixel(p.x) + dx, pixel(p.y) + dy) == 0) return true;
    return false;
  }
  // The crank's tip of the crank-slider at position k.
  static Point2 crank_tip(int k) {
    const double theta = 2 * std::numbers::pi * k / 71;
    return {0.1 * std::cos(theta), 0.1 * std::sin(theta)};
  }
};

TEST_F(PlansWindow, OpensFromTheEditorPullDownWithItsMenuBar) {
  open_example("crank_slider");
  ASSERT_EQ(stack().front(), 18);
  EXPECT_TRUE(on_screen(" Планы положений "));
  EXPECT_TRUE(on_screen(" Масштаб  Точка обзора  Настройка "));
  const PLAN_POL& p = plan();
  // The viewport lies inside the window below its bar.
  EXPECT_EQ(p.view_x1, 19 * 8 + 5);
  // In cells of 8 x 16 pixels, column 19 starts at 152 and row 2 at 32, so the viewport's corner
  // is (157, 67).
  EXPECT_EQ(p.view_y1, 2 * 16 + 35);
  EXPECT_GT(p.scale, 0);
  for (const int k : {0, 18, 36})
    EXPECT_TRUE(black_near(crank_tip(k).x, crank_tip(k).y)) << "photograph of every position, " << k;
}

TEST_F(PlansWindow, CinemaFollowsTheCalculationAndPhotographKeepsEveryPosition) {
  for (const int cinema : {1, 0}) {
    open_example("crank_slider");
    // Set after the window has opened and before the calculation starts, so both rounds begin from
    // the same photograph of every position.
    root().model.plan_pol.frame_mode = static_cast<std::int16_t>(cinema);
    run_calculation();
    ASSERT_EQ(stack().front(), 41);
    // The first pass shows position 0, so 19 passes are needed to reach position 18.
    for (int i = 0; i <= 18; ++i) ASSERT_TRUE(idle_pass());
    ASSERT_EQ(root().model.cur_pos, 18);
    EXPECT_TRUE(black_near(crank_tip(18).x, crank_tip(18).y));
    EXPECT_EQ(black_near(crank_tip(9).x, crank_tip(9).y), cinema == 0)
        << (cinema ? "cinema shows the one position" : "the photograph keeps the positions so far");
    // Position 54 was on the screen from the opening photograph and the calculation has not
    // reached it yet, so black here would mean that the old picture was left standing.
    EXPECT_FALSE(black_near(crank_tip(54).x, crank_tip(54).y)) << "cleared at position 0";
    finish();
  }
}
TEST_F(PlansWindow, TheSettingsDialogSwitchesEachSettingAtOnce) {
  open_example("crank_slider");
  play("key Alt+Y");
  ASSERT_EQ(stack().front(), 183);
  EXPECT_TRUE(on_screen(" Настройка панели планов положений "));
  // Space on each of the six fields in turn, walked by Down.
  const std::int16_t PLAN_POL::*fields[] = {&PLAN_POL::pos_mode,  &PLAN_POL::vec_mode,
                                            &PLAN_POL::frame_mode, &PLAN_POL::numbering,
                                            &PLAN_POL::coord_grid, &PLAN_POL::colouring};
  // The array follows the order of the dialog's fields, as each Down has to land on the next
  // member. All six must start at 0 for one Space to give 1.
  for (const auto field : fields) {
    EXPECT_EQ(plan().*field, 0);
    play("key Space");
    EXPECT_EQ(plan().*field, 1);
    play("key Down");
  }
  EXPECT_EQ(stack().front(), 183) << "the dialog stays while the plan is drawn again";
  // The loop has already pressed Down on the sixth field; this Space switches colouring back only
  // if the focus did not move on or wrap round.
  play("key Space");
  EXPECT_EQ(plan().colouring, 0) << "Down on the last field keeps it";
  play("key Esc");
  EXPECT_EQ(stack().front(), 18);
}

TEST_F(PlansWindow, TheSelectionListSetsTheFlagsOfTheChosenPositions) {
  open_example("crank_slider");
  // One flag set beforehand gives the list a text to start from: End and ",5" extend it to
  // positions 3 and 5.
  root().model.plan_pol.pos_sel.fill(0);
  root().model.plan_pol.pos_sel[3] = 1;
  play("key Alt+Y\nkey Space\nkey F2");
  ASSERT_EQ(stack().front(), 184);
  play("key End\ntext ,5");
  // Checked before Enter, so the flags must follow the text while it is being typed.
  for (int k = 0; k < 72; ++k) EXPECT_EQ(plan().pos_sel[static_cast<std::size_t>(k)], k == 3 || k == 5) << k;
  play("key Enter");
  EXPECT_EQ(stack().front(), 183);
  // Only the chosen positions are drawn.
  play("key Esc");
  EXPECT_TRUE(black_near(crank_tip(5).x, crank_tip(5).y));
  // 5 + 66 = 71, a full turn, so the two tips mirror each other in the x axis and position 66
  // stays empty unless it was drawn too.
  EXPECT_FALSE(black_near(crank_tip(66).x, crank_tip(66).y)) << "the mirror of position 5";
  play("key Alt+Y\nkey Right\nkey Space\nkey F2");
  EXPECT_EQ(stack().front(), 185) << "the vectors' list";
}

TEST_F(PlansWindow, AScaleTypedInThePlacementWindowLastsUntilTheNextFullRedraw) {
  open_example("crank_slider");
  const double fitted = plan().fit_scale;
  play("key Alt+V\nkey Alt+V");
  ASSERT_EQ(stack().front(), 22);
  EXPECT_TRUE(on_screen(" Координаты центра  Точка обзора"));
  // The typed digits go over the shown value; Del takes the rest away.
  std::string script = "text 0.05\n";
  for (int i = 0; i < 10; ++i) script += "key Del\n";
  play(script + "key Enter");
  // The field does not show the stored scale itself: 0.05 typed has to come out as 2000.
  EXPECT_DOUBLE_EQ(plan().scale, 2000);
  EXPECT_NE(row(21 + 5).find("0.05"), std::string::npos) << row(26);
  // Entering the settings dialog and Enter redraw in full: the fit comes back.
  play("key Esc\nkey Alt+Y\nkey Enter");
  EXPECT_DOUBLE_EQ(plan().scale, fitted);
}

TEST_F(PlansWindow, AFragmentPickedByMouseZoomsByAWholeFactor) {
  open_example("six_bar");
  // A copy, not a reference, because the picked fragment changes the scale that the expected value
  // is built on.
  const PLAN_POL before = plan();
  play("key Alt+V\nkey Alt+A\nclick 300 200\nmove 340 230\nclick 340 230");
  EXPECT_EQ(plan().zoom_mode, 1);
  EXPECT_EQ(plan().frag, (std::array<std::int16_t, 4>{300, 200, 340, 230}));
  // Integer division keeps the factor whole, and the smaller one lets both sides fit. The fragment
  // is 40 x 30 pixels; a viewport of 500 x 400 would give 490 / 40 = 12 and 390 / 30 = 13, so 12.
  const int factor = std::min((before.view_x2 - before.view_x1 - 10) / 40,
                              (before.view_y2 - before.view_y1 - 10) / 30);
  EXPECT_NEAR(plan().scale, before.fit_scale * factor, 1e-9);
  play("key Alt+V\nkey Alt+G");
  EXPECT_EQ(plan().zoom_mode, 0) << "\"Полная модель\"";
  EXPECT_DOUBLE_EQ(plan().scale, before.fit_scale);
  // A fragment of no size changes nothing.
  play("key Alt+V\nkey Alt+A\nkey Enter\nkey Enter");
  EXPECT_EQ(plan().zoom_mode, 0);
}

TEST_F(PlansWindow, CoordinatesMoveTheOriginAndEscPutsItBack) {
  open_example("crank_slider");
  const double x = plan().org_x, y = plan().org_y;
  // Each arrow key moves the origin by one pixel. Screen y grows downwards, so Up takes 1 away.
  play("key Alt+N\nkey Alt+R\nkey Right\nkey Right\nkey Up");
  EXPECT_EQ(plan().org_x, x + 2);
  EXPECT_EQ(plan().org_y, y - 1);
  play("key Esc");
  EXPECT_EQ(plan().org_x, x);
  play("key Alt+N\nkey Alt+R\nkey Left\nkey Enter");
  EXPECT_EQ(plan().org_x, x - 1);
  // The mouse moves the origin by its own motion; a click ends.
  play("move 300 300\nkey Alt+N\nkey Alt+R\nmove 310 295\nclick 310 295");
  EXPECT_EQ(plan().org_x, x + 9);
  EXPECT_EQ(plan().org_y, y - 5);
  play("key Alt+Y");
  EXPECT_EQ(stack().front(), 183) << "the move has ended";
}

TEST_F(PlansWindow, TheViewOfASpatialModelTurnsAndAnAnglePast360BecomesZero) {
  open_example("spatial_strut");
  const double unit = unit_factor(root().model.units, kAngle);
  // Dividing by the unit factor turns a shown angle into a stored one. The view starts exactly at
  // the limit of 360, so a single step passes it and must give 0, not 1.
  root().model.plan_pol.view_a = 360 / unit;
  play("key Alt+N\nkey Alt+N\nkey Up");
  EXPECT_EQ(plan().view_a, 0);
  play("key Left");
  EXPECT_NEAR(plan().view_b, std::numbers::pi / 2 + 1 / unit, 1e-12);
  // The rotation matrix is stored beside the angles and has to be renewed with every turn, or the
  // drawing would keep the old view.
  EXPECT_EQ(plan().rot, view_matrix(plan().view_a, plan().view_b));
  play("key Esc");
  EXPECT_EQ(plan().view_a, 360 / unit) << "Esc puts the angles back";
  // A planar model does not turn.
  finish();
  open_example("crank_slider");
  // The same keys as for the spatial model, but both angles must keep their starting values.
  play("key Alt+N\nkey Alt+N\nkey Up");
  EXPECT_EQ(plan().view_a, 0);
  EXPECT_DOUBLE_EQ(plan().view_b, std::numbers::pi / 2);
}

TEST_F(PlansWindow, AStoredListOpensThePlansAtStartWithTheModelsSettings) {
  SPASE_DAT stored;
  ASSERT_EQ(load_model(stored.model, std::string(ARKN_BINARY_DIR) + "/examples/six_bar.dat"), 1);
  stored.model.plan_pol.frame_mode = 1;
  stored.model.plan_pol.numbering = 1;
  const std::int16_t list[] = {18, 23, 0};
  // The file has to be written before start(), which is given no model here and so takes both the
  // window list and the model from it.
  ASSERT_EQ(write_config_file(stored, list), 1);
  start();
  // The whole list must come back in its order, the closing 0 included.
  EXPECT_EQ(stack(), (std::vector<int>{18, 23, 0}));
  EXPECT_TRUE(on_screen(" Масштаб  Точка обзора  Настройка "));
  EXPECT_EQ(plan().frame_mode, 1);
  EXPECT_GT(plan().scale, 0) << "drawn at start";
}

}  // namespace
}  // namespace arkn::shell
