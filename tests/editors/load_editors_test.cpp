// The mass, force and moment editors, and every editor of this folder on a
// model whose counts and numbers are out of range.
#include <numbers>

#include "model/byte_image.h"
#include "shell/window_table.h"
#include "shell_fixture.h"

namespace arkn::shell {
namespace {

// The fixture opens the mass, force and moment editors as items 4, 5 and 6 of one menu, which
// bring up windows 12, 13 and 14. Tests write the model through m(), open an editor, play keys,
// then compare the cells drawn with the values stored. The last test opens the other editors as
// well, on a model spoiled on purpose.
class LoadEditors : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
  }
  // Opens item k of the Editor menu.
  void open_editor(int k) { play("key Alt+H\nkey Alt+" + std::to_string(k)); }
  MODEL& m() { return root().model; }
  // A model of two vectors in use.
  void two_vectors() {
    // The numbers are not adjacent, which keeps a place in the list apart from the vector's own
    // number: entry 1 is vector 5, so its mass is in vectors[5].
    m().n_used_vec = 2;
    m().used_vec[0] = 3;
    m().used_vec[1] = 5;
  }
};

TEST_F(LoadEditors, MassesOfTheUsedVectorsInDisplayUnits) {
  two_vectors();
  m().units.u_mass = 0;     // grams
  m().units.u_inertia = 0;  // g·cm·cm
  Mass& mass = m().vectors[5].mass;
  // An inertia of 1 kg·m·m is shown as 1 * 1000 * 100 * 100 = 10000000 g·cm·cm, and the mass of
  // 2.5 kg as 2500 g.
  mass.j_axes[2] = 1;
  mass.m[0] = 2.5;
  open_editor(4);
  ASSERT_EQ(stack().front(), 12);
  EXPECT_EQ(cells(5, 4, 10), " Векторы: ");
  EXPECT_EQ(cells(5, 14, 4), "3 5 ");
  EXPECT_EQ(cells(7, 4, 43), "              3-ый в е к т о р             ");
  play("key PgDn");
  EXPECT_EQ(cells(7, 4, 43), "              5-ый в е к т о р             ");
  EXPECT_EQ(cells(9, 4, 21), "     Jz= 10000000    ");
  EXPECT_EQ(cells(12, 4, 20), " Масса: 2500        ");
  // Down to the mass: Jz, centres, mass; 1.2 kg typed as 1200 g.
  play("key Down\nkey Down\nkey Down\nkey Del\nkey Del\nkey Del\nkey Del\ntext 1200\nkey Down");
  EXPECT_DOUBLE_EQ(mass.m[0], 1.2);
  EXPECT_EQ(m().vectors[3].mass.m[0], 0) << "the other vector is untouched";
}

TEST_F(LoadEditors, TheListOfVectorsScrollsToTheCurrentOne) {
  open_editor(4);  // the default model lists vectors 1..50
  std::string keys;
  for (int i = 0; i < 20; ++i) keys += "key PgDn\n";
  play(keys);
  EXPECT_EQ(cells(7, 4, 20), "             21-ый в");
  const std::string list = cells(5, 14, 34);
  // Twenty pages from vector 1 lead to 21. The 34 cells end with 22 cut after its first digit, so
  // the current number is still whole and in view.
  EXPECT_EQ(list.substr(list.size() - 7), "20 21 2") << list;
  EXPECT_EQ(list.find("1 2 3 "), std::string::npos) << "scrolled past the first ones";
}

TEST_F(LoadEditors, FewerCentresMakeTheFirstOneCurrent) {
  two_vectors();
  Mass& mass = m().vectors[3].mass;
  mass.n_mass = 2;
  mass.m[1] = 7;
  open_editor(4);
  // Ctrl+PgDn steps through the centres of one vector, while plain PgDn steps through the vectors.
  play("key Ctrl+PgDn");
  EXPECT_EQ(cells(11, 4, 20), "           2-ый ц е ");
  EXPECT_EQ(cells(12, 4, 10), " Масса: 7 ");
  // Centre 2 is current when the count drops to 1, so the editor has to fall back to centre 1,
  // whose mass was left at 0.
  play("key Down\nkey Down\nkey Del\ntext 1");
  EXPECT_EQ(mass.n_mass, 1);
  EXPECT_EQ(cells(11, 4, 20), "           1-ый ц е ");
  EXPECT_EQ(cells(12, 4, 10), " Масса: 0 ");
}

TEST_F(LoadEditors, ASpatialModelShowsEveryInertiaAndTheSecondAngle) {
  two_vectors();
  m().space_mode = 1;
  open_editor(4);
  ASSERT_EQ(windows()[0].win->height, 13);
  // Row 9 holds Jx here, where the default mode shows Jz.
  EXPECT_EQ(cells(9, 4, 13), "     Jx= 0   ");
  EXPECT_EQ(cells(17, 4, 25), "                     dB= ");
}

TEST_F(LoadEditors, TheForceEditorEditsTheCurrentForceAndItsValues) {
  m().dinam.n_force = 2;
  m().units.u_force = 2;  // newtons
  Force& f = m().dinam.forces[1];
  // Only the two ends of the table get values, which gives Enter a straight line to fill in: entry
  // 35 becomes 10 + 10 * 35 / 71, about 14.93.
  f.value[0] = 10;
  f.value[71] = 20;
  open_editor(5);
  ASSERT_EQ(stack().front(), 13);
  EXPECT_EQ(cells(6, 5, 35), " Число сил: 2                      ");
  play("key PgDn");
  EXPECT_EQ(cells(7, 5, 35), "               2-я сила            ");
  EXPECT_EQ(cells(9, 5, 31), " под углом  A=0          гpад  ");
  EXPECT_EQ(cells(17, 5, 12), "  0     │ 10");
  // Down to the direction vector, type 4; Enter completes the table.
  play("key Down\nkey Del\ntext 4\nkey Enter");
  EXPECT_EQ(f.dir_vec, 4);
  EXPECT_NEAR(f.value[35], 10 + 10.0 * 35 / 71, 1e-12);
  play("key PgDn");
  EXPECT_EQ(cells(7, 5, 35), "               2-я сила            ") << "no third force in use";
}

TEST_F(LoadEditors, AnotherUnitChangesWhatIsShownAndNotWhatIsStored) {
  m().dinam.n_force = 1;
  m().dinam.forces[0].Lr = 0.25;
  m().units.u_len = 0;
  open_editor(5);
  EXPECT_EQ(cells(12, 5, 9), " Lr=250  ");
  // The unit changes behind the open window, so the screen follows only at the next drawing. The
  // stored 0.25 m then reads 25 cm instead of 250 mm.
  m().units.u_len = 1;
  play("key PgUp");  // any key that draws the window again
  EXPECT_EQ(cells(12, 5, 9), " Lr=25   ");
  EXPECT_EQ(cells(12, 22, 2), "см");
  EXPECT_DOUBLE_EQ(m().dinam.forces[0].Lr, 0.25);
}

TEST_F(LoadEditors, TheMomentEditorCyclesThePlaneLetters) {
  m().dinam.n_moment = 1;
  open_editor(6);
  ASSERT_EQ(stack().front(), 14);
  EXPECT_EQ(cells(10, 6, 25), " Плоскость действия: XY  ");
  // From XY, two presses reach plane 2, shown as XZ, and a third wraps round to XY.
  play("key Down\nkey Down\nkey Space\nkey Space");
  EXPECT_EQ(m().dinam.moments[0].plane, 2);
  EXPECT_EQ(cells(10, 6, 25), " Плоскость действия: XZ  ");
  play("key Space");
  EXPECT_EQ(cells(10, 6, 25), " Плоскость действия: XY  ");
}

TEST_F(LoadEditors, CountsOutOfRangeOpenEveryEditorClampedAndWriteNothing) {
  MODEL& mm = m();
  mm.n_pos = 500;
  mm.n_arg = -4;
  mm.zero_pos = 7;
  mm.space_mode = 9;
  mm.n_used_vec = 300;
  for (auto& v : mm.used_vec) v = 999;
  // Set after the loop so that one entry stays valid: the list leads to vector 2, whose count of
  // centres is out of range as well.
  mm.used_vec[0] = 2;
  mm.args[0].vec = 999;
  mm.args[0].par = 77;
  mm.args[0].given.fill(1);
  mm.time_arg.given.fill(0);
  mm.dinam.n_force = 40;
  mm.dinam.n_moment = -2;
  mm.dinam.moments[0].plane = 9;
  mm.dinam.forces[0].app_vec = -5;
  mm.vectors[2].mass.n_mass = 30;
  // The law is kept beside the model, so this count tests how window 29 opens and is not part of
  // the image compared at the end.
  root().law_14.law_n = 900;
  // Taken once the model is spoiled: the bad values must survive, and an editor that wrote a
  // clamped value back would change these bytes.
  const std::vector<std::uint8_t> before = to_image(mm);
  const std::pair<const char*, int> editors[] = {
      {"key Alt+H\nkey Alt+1", 10}, {"key Alt+H\nkey Alt+2", 24},
      {"key Alt+H\nkey Alt+4", 12}, {"key Alt+H\nkey Alt+5", 13},
      {"key Alt+H\nkey Alt+6", 14}, {"key Alt+P\nkey Alt+1\nkey Alt+3", 29}};
  for (const auto& [keys, number] : editors) {
    play(keys);
    ASSERT_EQ(stack().front(), number);
    // Walk every field and page through the records without typing.
    play(
        "key Down\nkey Down\nkey Down\nkey Right\nkey Down\nkey Down\nkey PgDn\nkey PgUp\n"
        "key Ctrl+PgDn\nkey Down\nkey Down\nkey Down\nkey Down\nkey Left");
    EXPECT_EQ(stack().front(), number);
    play("key Alt+F4");
  }
  EXPECT_EQ(to_image(mm), before);
}

}  // namespace
}  // namespace arkn::shell
