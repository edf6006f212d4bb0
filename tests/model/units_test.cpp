/*
 * Checks the conversion between stored and displayed values, the code page 866 labels, the mapping
 * of parameter codes to quantities and the digit counts. An ED_IZM holds one unit choice per
 * quantity, and unit_factor and unit_name both read that choice, so number and label have to
 * agree. Multiplying by the factor gives the display value and dividing takes an entry back. The
 * tests share no state: each builds its own ED_IZM where it needs one.
 */
#include "model/units.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <numbers>
#include <string>

#include "model/cp866.h"

namespace arkn {
namespace {

// Indexes the fields by the Quantity value, so their order here must match the enumerators. The
// other quantities keep their default choices.
ED_IZM with_choice(Quantity q, int choice) {
  ED_IZM u;
  std::int16_t* fields[] = {&u.u_len,    &u.u_ang,    &u.u_mass, &u.u_force, &u.u_inertia,
                            &u.u_moment, &u.u_lvel,   &u.u_avel, &u.u_lacc,  &u.u_aacc};
  *fields[q] = static_cast<std::int16_t>(choice);
  return u;
}

struct Shown {
  Quantity q;
  int choice;
  double stored;      // internal units
  double shown;       // display units
  const char* label;  // UTF-8 of the code page 866 label
};

// Trailing blanks belong to the labels and are compared too. Inertia choice 0 shows 1 kg∙m² as
// 1000 g times 10000 cm², hence 10000000.
const Shown kShown[] = {
    {kLength, 0, 0.25, 250, "мм"},
    {kLength, 1, 0.25, 25, "см"},
    {kLength, 2, 0.25, 0.25, "м "},
    {kAngle, 0, std::numbers::pi / 2, 90, "гpад"},
    {kAngle, 1, std::numbers::pi / 2, 100, "гpд "},
    {kAngle, 2, std::numbers::pi / 2, std::numbers::pi / 2, "pад "},
    {kInertia, 0, 1, 10000000, "г∙см∙см "},
    {kInertia, 2, 1, 1, "кг∙м∙м  "},
    {kMass, 2, 1500, 1.5, "т "},
    {kForce, 0, 1, 9.81, "дин"},
    {kForce, 1, 1, 9.81, "кг "},
    {kForce, 2, 2, 2, "H  "},
    {kMoment, 0, 1, 9810, "дин∙мм"},
    {kMoment, 1, 1, 981, "кг∙cм "},
    {kLinVel, 1, 1, 100, "см/c"},
    {kAngVel, 0, std::numbers::pi, 180, "гpад/c"},
    {kLinAcc, 0, 1, 1000, "мм/(c∙c)"},
    {kAngAcc, 1, std::numbers::pi, 200, "гpд/(c∙c) "},
};

TEST(Units, ShownValueAndLabelOfEveryChoice) {
  for (const Shown& s : kShown) {
    ED_IZM u = with_choice(s.q, s.choice);
    EXPECT_DOUBLE_EQ(s.stored * unit_factor(u, s.q), s.shown) << s.q << "/" << s.choice;
    EXPECT_EQ(std::string(unit_name(u, s.q)), cp866(s.label)) << s.q << "/" << s.choice;
  }
}

// Raw bytes keep this check independent of cp866(), and look-alike Latin and Cyrillic letters
// differ in them.
TEST(Units, LabelsKeepTheirLatinLetters) {
  ED_IZM u;
  EXPECT_EQ(std::string(unit_name(u, kAngle)), "\xA3p\xA0\xA4");  // "гpад", Latin p
  EXPECT_EQ(std::string(unit_name(u, kForce)), "H  ");            // Latin H
  EXPECT_EQ(std::string(unit_name(u, kLinVel)), "\xAC/c ");       // "м/c ", Latin c
  u.u_moment = 2;
  EXPECT_EQ(std::string(unit_name(u, kMoment)), "\x8D\xF9\xAC   ");  // "Н∙м   ", Cyrillic Н
}

TEST(Units, EnteredValueIsDividedByTheFactor) {
  ED_IZM u;  // degrees
  EXPECT_DOUBLE_EQ(90 / unit_factor(u, kAngle), std::numbers::pi / 2);
}

TEST(Units, ChoiceOutsideTheTableGivesFactorZeroAndBlankLabel) {
  // Values just below and just above the choices 0 to 2, and one too large for a byte.
  for (int bad : {-1, 3, 300}) {
    ED_IZM u = with_choice(kLength, bad);
    EXPECT_EQ(unit_factor(u, kLength), 0.0) << bad;
    EXPECT_EQ(std::string(unit_name(u, kLength)), "  ") << bad;
    u = with_choice(kAngAcc, bad);
    // The blank label is as wide as the real ones, ten characters here against two for length, so
    // columns stay aligned.
    EXPECT_EQ(std::string(unit_name(u, kAngAcc)), std::string(10, ' ')) << bad;
  }
}

// All three pointers must stay valid together; one shared result buffer would print the same label
// three times.
TEST(Units, LabelsOfDifferentQuantitiesGoIntoOnePrintf) {
  ED_IZM u;
  u.u_len = 0;
  char line[64];
  std::snprintf(line, sizeof line, "%s|%s|%s", unit_name(u, kLength), unit_name(u, kAngle),
                unit_name(u, kMass));
  EXPECT_EQ(std::string(line), cp866("мм|гpад|кг"));
}

TEST(Units, QuantityOfEveryParameterCode) {
  const std::optional<Quantity> expected[] = {kLength, kAngle,  kAngle,  kLinVel, kAngVel,
                                              kAngVel, kLinAcc, kAngAcc, kAngAcc};
  for (int code = 0; code < 9; ++code) EXPECT_EQ(par_quantity(code), expected[code]) << code;
  EXPECT_EQ(par_quantity(-1), std::nullopt);
  EXPECT_EQ(par_quantity(9), std::nullopt);
}

TEST(Units, PrecisionOfAQuantityIsClampedToItsRange) {
  ED_IZM u;
  EXPECT_EQ(sig_digits(u, kAngVel), 8);
  EXPECT_EQ(frac_digits(u, kAngVel), 1);
  u.sig_digits[kPrecVelocity] = 12;  // both velocities share one row
  // Below the range: 0 is raised to 1, while 99 below is cut to 50.
  u.frac_digits[kPrecAcceleration] = 0;
  u.sig_digits[kPrecInertia] = 99;
  EXPECT_EQ(sig_digits(u, kLinVel), 12);
  EXPECT_EQ(sig_digits(u, kAngVel), 12);
  EXPECT_EQ(frac_digits(u, kAngAcc), 1);
  EXPECT_EQ(sig_digits(u, kInertia), 50);
}

}  // namespace
}  // namespace arkn
