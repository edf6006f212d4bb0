// The precision editor, end to end: the table, typing, and a loaded model
// with precisions out of range.
#include "shell_fixture.h"

namespace arkn::shell {
namespace {

// The fixture leaves opening the window to each test, so that precisions can be set before the
// first drawing. A quantity has one row with two fields, significant digits and then digits after
// the point.
class PrecisionWindow : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    start();
  }
  void open() { play("key Alt+H\nkey Alt+8"); }
  std::string body(int r) const { return cells(9 + r, 8, 23); }
};

TEST_F(PrecisionWindow, ShowsEveryPrecisionInItsRow) {
  ED_IZM& u = root().model.units;
  u.sig_digits[kPrecVelocity] = 12;
  u.frac_digits[kPrecMoment] = 3;
  open();
  ASSERT_EQ(stack().front(), 16);
  EXPECT_EQ(body(0), " Число    │Знача-│После");
  EXPECT_EQ(body(3), " Длин     │  8   │  1  ");
  EXPECT_EQ(body(5), " Скоростей│  12  │  1  ");
  // Two names start with this word; this row has blank fields, and the moment's own digits are in
  // row 11.
  EXPECT_EQ(body(8), " Моментов │      │     ");
  EXPECT_EQ(body(11), " Моментов │  8   │  3  ");
}

TEST_F(PrecisionWindow, TypedValuesGoToTheRowsQuantityClampedToTheRange) {
  open();
  const ED_IZM& u = root().model.units;
  play("key 1\nkey 2");
  EXPECT_EQ(u.sig_digits[kPrecLength], 12);
  play("key Right\nkey 4");
  EXPECT_EQ(u.frac_digits[kPrecLength], 4);
  play("key Down\nkey Down\nkey Down\nkey Down\nkey 9\nkey 9");
  EXPECT_EQ(u.frac_digits[kPrecMass], 50) << "99 is beyond the range";
  play("key Tab\nkey 0");
  EXPECT_EQ(u.sig_digits[kPrecInertia], 1) << "0 is below it";
  // Five presses climb from inertia to length, and the sixth wraps to moment.
  play("key Up\nkey Up\nkey Up\nkey Up\nkey Up\nkey Up\nkey 7");
  EXPECT_EQ(u.sig_digits[kPrecMoment], 7) << "Up from the first row wraps to the last";
}

TEST_F(PrecisionWindow, OutOfRangeValuesAreShownClampedAndNotWrittenUnlessTyped) {
  ED_IZM& u = root().model.units;
  u.sig_digits[kPrecLength] = 99;
  u.frac_digits[kPrecAngle] = -4;
  open();
  EXPECT_EQ(body(3), " Длин     │  50  │  1  ");
  EXPECT_EQ(body(4), " Углов    │  8   │  1  ");
  // Moving through the fields must store nothing, even where the number shown differs from the one
  // held.
  for (int i = 0; i < 16; ++i) play("key Tab");
  EXPECT_EQ(u.sig_digits[kPrecLength], 99);
  EXPECT_EQ(u.frac_digits[kPrecAngle], -4);
}

}  // namespace
}  // namespace arkn::shell
