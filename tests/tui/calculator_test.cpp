// The real field and its calculator: typing numbers, the operators, "=" and
// Enter, the exponent's sign, division by zero, and how values are shown.
#include <cmath>
#include <string>
#include <vector>

#include "platform/cells.h"
#include "tui/fields/number_text.h"
#include "tui/fields/real_field.h"
#include "tui_fixture.h"

namespace arkn::tui {
namespace {

// Plays keyboard and mouse scripts into a real field and checks both the number it leaves behind
// and the answer it gives at each poll. The value lives in the test and is passed by reference to
// every poll, so an edit made in one poll is what the next one starts from. In the expected
// answers 2 goes with an operator, 1 with other input the field keeps, and 0 with the poll that
// leaves it. Further tests check what the cells show after an operator and how format_real fits a
// number into a given width.
struct CalcCase {
  const char* name;
  bool minus;
  double start;
  const char* script;
  double want;
  std::vector<int> results;  // one per poll
};

const CalcCase kCases[] = {
    {"2*3= stores 6 and leaves", false, 0, "text 2*3=", 6, {1, 2, 1, 0}},
    {"1e-3: the minus belongs to the exponent", false, 0, "text 1e-3=", 0.001, {1, 1, 1, 1, 0}},
    {"1.5e+2: so does the plus", false, 0, "text 1.5e+2=", 150, {1, 1, 1, 1, 1, 1, 0}},
    {"dividing by a typed 0 keeps the result", false, 0, "text 8/0=", 8, {1, 2, 1, 0}},
    {"dividing by 0.000 keeps it too", false, 0, "text 8/0.000=", 8, {1, 2, 1, 1, 1, 1, 1, 0}},
    {"operators work left to right", false, 0, "text 2+3*4-1=", 19,
     {1, 2, 1, 2, 1, 2, 1, 0}},
    {"Enter ends the calculation like =", false, 0, "text 2*3\nkey Enter", 6, {1, 2, 1, 0}},
    {"minus allowed: a leading - is a sign", true, 7, "text -5=", -5, {1, 1, 0}},
    {"minus not allowed: a leading - subtracts", false, 7, "text -5=", 2, {2, 1, 0}},
    {"a leading + is a sign", false, 0, "text +4=", 4, {1, 1, 0}},
    {"an operator right after another only replaces it", false, 0, "text 9*/3=", 3,
     {1, 2, 2, 1, 0}},
    {"= with nothing typed after an operator keeps the result", false, 0, "text 5*=", 5,
     {1, 2, 0}},
    {"the first digit replaces the shown zero", false, 0, "text 42=", 42, {1, 1, 0}},
    {"typing over a shown value writes at the cursor", false, 1234, "text 9=", 9234, {1, 0}},
    {"Tab leaves and keeps what was typed", false, 0, "text 2*5\nkey Tab", 10, {1, 2, 1, 0}},
    {"Alt leaves and keeps what was typed", false, 0, "text 7\nkey Alt+X", 7, {1, 0}},
    {"a click elsewhere evaluates (the release is a quiet poll)", false, 0,
     "text 3+4\nclick 600 400", 7, {1, 2, 1, 0, 1}},
    {"Backspace deletes the digit before the cursor", false, 0, "text 57\nkey Backspace\ntext =",
     5, {1, 1, 1, 0}},
};

class RealField : public TuiTest, public ::testing::WithParamInterface<CalcCase> {};

TEST_P(RealField, TypesAndCalculates) {
  const CalcCase& t = GetParam();
  double value = t.start;
  const FieldPlace place{0, 10, 20, 12};
  const auto results = run(t.script, [&](Control& k) {
    return real_field(place, FieldColors::of(cfg), t.minus, value, k);
  });
  // Compared within a few units in the last place, because values such as 0.001 come out of
  // parsing and arithmetic.
  EXPECT_DOUBLE_EQ(value, t.want) << t.name;
  EXPECT_EQ(results, t.results) << t.name;
}

INSTANTIATE_TEST_SUITE_P(Calculator, RealField, ::testing::ValuesIn(kCases));

TEST_F(TuiTest, RealFieldShowsTheResultAfterAnOperatorAndKeepsTheExactValue) {
  double value = 0;
  const FieldPlace place{0, 10, 20, 8};
  const FieldColors colors = FieldColors::of(cfg);
  // The script stops after the operator without leaving, so the field is still focused: the result
  // 2.5 is shown and the cursor is back on the first cell, column 20.
  run("text 2.5*", [&](Control& k) { return real_field(place, colors, false, value, k); });
  EXPECT_EQ(cells(10, 20, 8), "2.5     ");
  EXPECT_EQ(screen_attr(0, 10, 21), colors.focus);
  EXPECT_EQ(screen_attr(0, 10, 20), colors.cursor);

  // Enter with nothing typed keeps the value itself, not its rounded display.
  reset_field_focus();
  double pi = 3.14159265358979;
  run("key Enter", [&](Control& k) { return real_field(place, colors, false, pi, k); });
  // An exact comparison on purpose: reading the shown 3.141593 back would change the value.
  EXPECT_EQ(pi, 3.14159265358979);
  EXPECT_EQ(cells(10, 20, 8), "3.141593");
  EXPECT_EQ(screen_attr(0, 10, 20), colors.normal) << "left: drawn without focus";
}

struct FormatCase {
  double v;
  int width;
  const char* shown;
};

TEST(FormatReal, AsManyDigitsAsTheWidthAllows) {
  // The width counts the sign, the point and the exponent. -123456 needs 7 cells, so in 6 it
  // becomes -1e+05; 0.1 + 0.2 in 10 cells rounds to 0.3 with no trailing zeros.
  const FormatCase cases[] = {
      {3.14159265358979, 8, "3.141593"}, {-2.5, 6, "-2.5"},       {0, 6, "0"},
      {0.1 + 0.2, 10, "0.3"},            {123456789, 6, "1e+08"}, {1e-7, 8, "1e-07"},
      {-123456, 6, "-1e+05"},            {45, 12, "45"},          {1.0 / 3, 5, "0.333"},
  };
  for (const FormatCase& t : cases)
    EXPECT_EQ(format_real(t.v, t.width), t.shown) << t.v << " in " << t.width;
}

}  // namespace
}  // namespace arkn::tui
