// The report body: the sections of the model description and the position
// tables line by line, the order of the sections and the restored position.
#include "report/report_body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <numbers>

#include "model/access.h"
#include "report/report_sections.h"
#include "report_test_util.h"

namespace arkn {
namespace {

using testing::count_of;
using testing::lines_of;
using testing::set_contour;
using testing::utf8;

// A planar model of three positions: contour 0 of vectors 1, 2, 3 with no
// module (solving leaves the vectors alone), driven by L of vector 3.
MODEL small_model() {
  MODEL m;
  m.file_name.set("small.dat");
  m.author.set("Ivanov");
  m.theme.set("Test");
  m.n_pos = 3;
  m.n_contur = 1;
  m.contur_order[0] = 0;
  set_contour(m, 0, {1, 2, 3});
  m.n_arg = 1;
  m.args[0].vec = 3;
  m.args[0].par = kParL;
  // Clears the flags first so that position 0 alone has a given value. That value, 0.5, equals the
  // length vector 3 gets below.
  m.args[0].given.fill(0);
  m.args[0].given[0] = 1;
  m.args[0].value[0] = 0.5;
  m.vectors[1].par = {0.1, 0, 0};
  m.vectors[2].par = {0.2, 0, 0};
  m.vectors[3].par = {0.5, 0, 0};
  // The cycle time is given at the last position, 2, as 1 second.
  m.time_arg.given[2] = 1;
  m.time_arg.value[2] = 1.0;
  m.dinam.n_force = 1;
  m.dinam.n_moment = 0;
  return m;
}

// The body with exactly the sections of `list`.
std::string body(MODEL& m, const char* list) {
  // An EXPECT is used because an ASSERT cannot return from a function that yields a value. A
  // refused list leaves prn_op as it was, so the body is then written with the earlier selection.
  // Each call replaces the selection of the one before, which lets a test call this repeatedly on
  // one model.
  std::string error;
  EXPECT_TRUE(select_sections(m.prn_op, list, error)) << error;
  StringReport out;
  write_report_body(m, out);
  // The report is collected in CP866 and converted here, so the tests can compare it with UTF-8
  // literals.
  return utf8(out);
}

TEST(ReportBody, HeaderNamesTheFileAndTheCounts) {
  MODEL m = small_model();
  // The blanks in the expected lines depend on the name lengths: 5 + 36 = 41 columns for the file,
  // 6 + 25 = 31 for the author and 4 + 27 = 31 for the theme. Changing a name means changing its
  // padding.
  m.file_name.set("a.dat");
  const std::vector<std::string> expected = {
      "",
      "  Файл : a.dat" + std::string(36, ' ') + " ",
      "  Автор: Ivanov" + std::string(25, ' ') + " Тема: Test" + std::string(27, ' ') + " ",
      "  Число компонентов  векторной модели:",
      "   контуров            - 1    аргументов     - 1  ",
      "   векторов            - 3    активных сил:  - 1  ",
      "   расчетных положений - 3        моментов:  - 0  ",
  };
  EXPECT_EQ(lines_of(body(m, "model")), expected);
}

// The argument-number line appears only when there is more than one argument.
TEST(ReportBody, ArgumentsAreNumberedOnlyWhenThereAreSeveral) {
  struct Case {
    int n_arg;
    int numbered;  // lines "      N-й аргумент "
  };
  for (Case c : {Case{1, 0}, Case{2, 2}}) {
    MODEL m = small_model();
    m.n_arg = static_cast<std::int16_t>(c.n_arg);
    // The second argument is filled in for both cases. With n_arg = 1 it must stay out of the
    // report, which the count of degree headings below confirms.
    m.args[1].vec = 1;
    m.args[1].par = kParA;
    const std::vector<std::string> lines = lines_of(body(m, "args"));
    EXPECT_EQ(lines[1], " АРГУМЕНТЫ МОДЕЛИ");
    EXPECT_EQ(count_of(body(m, "args"), "-й аргумент "), c.numbered);
    if (c.n_arg == 1) {
      EXPECT_EQ(lines[2], " Тип и вектор : L 3   ");
    } else {
      // The number line pushes the type line down by one, from index 2 to index 3.
      EXPECT_EQ(lines[2], "        1-й аргумент ");
      EXPECT_EQ(lines[3], " Тип и вектор : L 3   ");
    }
    // The angle argument is listed in the angle unit, the time in seconds.
    const std::string text = body(m, "args");
    EXPECT_EQ(count_of(text, " Nпол    гpад         "), c.n_arg == 2 ? 1 : 0);
    EXPECT_NE(text.find("\n ВРЕМЯ ЦИКЛА РАБОТЫ МОДЕЛИ \n"), std::string::npos);
    EXPECT_NE(text.find(" Nпол    сек         "), std::string::npos);
  }
}

TEST(ReportBody, LoadsAreNumberedOnlyWhenThereAreSeveral) {
  // Three vectors, two forces and one moment cover both sides of the rule in one report: the first
  // two groups are numbered and the single moment is not.
  MODEL m = small_model();
  m.dinam.n_force = 2;
  m.dinam.n_moment = 1;
  const std::string text = body(m, "masses,forces,moments");
  EXPECT_EQ(text.find("\n  МАССОВЫЕ ХАРАКТЕРИСТИКИ ВЕКТОРОВ\n   1-ый  вектор \n Моменты инеpции"),
            0u);
  EXPECT_EQ(count_of(text, "-ый  вектор "), 3);
  EXPECT_NE(text.find("\n  Активные силы\n   1-я сила \n Направление силы"), std::string::npos);
  EXPECT_EQ(count_of(text, "-я сила "), 2);
  EXPECT_NE(text.find("\n  Активные моменты\n Вектор приложения момента"), std::string::npos);
  EXPECT_EQ(count_of(text, "-й момент "), 0);
}

TEST(ReportBody, OpenContourIsNotedUnderItsParameterTable) {
  MODEL m = small_model();
  m.units.u_len = 0;  // millimetres
  // The flag marks the contour as open, and vector 3 needs 0.025 m more. With the length unit set
  // to millimetres the note must print this as 25.
  m.conturs[0].close = {1, 3, 0.025};
  const std::vector<std::string> lines = lines_of(body(m, "params"));
  EXPECT_EQ(count_of(body(m, "params"), "-ое положение"), 3);
  EXPECT_EQ(lines[1], "           0-ое положение");
  EXPECT_EQ(lines[2], "  0 -ой контур");
  const std::vector<std::string> note = {"  0-ый контуp не замкнут",
                                         " необходимо изменить длину  3-ого вектора на 25         мм",
                                         " "};
  // The note follows the bottom rule of the table.
  auto bottom = std::find_if(lines.begin(), lines.end(),
                             [](const std::string& l) { return l.starts_with("└───┴"); });
  // Has to stop the test, because the range below starts one past this iterator.
  ASSERT_NE(bottom, lines.end());
  // The first bottom rule found is that of position 0. The half-open range takes the three lines
  // after it.
  EXPECT_EQ(std::vector<std::string>(bottom + 1, bottom + 4), note);
}

TEST(ReportBody, ChosenTablesOfOnePositionFollowEachOther) {
  MODEL m = small_model();
  const std::string text = body(m, "params,coords,reactions");
  const std::size_t params = text.find("\n (от ");
  const std::size_t coords = text.find("\n ( Начало контура");
  const std::size_t reactions = text.find("\n РЕАКЦИИ В КИНЕМАТИЧЕСКИХ ПАРАХ\n┌0  ");
  const std::size_t next = text.find("1-ое положение");
  // A text that is not found gives npos, which is larger than every offset. The chain of
  // comparisons therefore also proves that the first three tables are present.
  EXPECT_LT(params, coords);
  EXPECT_LT(coords, reactions);
  EXPECT_LT(reactions, next);
  // The parameter table and the coordinate table each name the single contour at each of three
  // positions: 2 * 3 = 6.
  EXPECT_EQ(count_of(text, "-ой контур"), 6);
}

// Every section over the positions: its head once, then one row per position.
TEST(ReportBody, CycleSectionsHaveOneHeadAndOneRowPerPosition) {
  struct Case {
    const char* section;
    const char* head;
    std::vector<std::string> rows;  // the beginnings of the rows of positions 0, 1, 2
  };
  const Case cases[] = {
      {"reduced", "\n   Приведенные нагрузки и \n", {"│     0      │", "│     1      │", "│     2      │"}},
      {"increments", "\n  Изменение угла  вектора N: 1  ", {" I 0 I ", " I 1 I ", " I 2 I "}},
      {"deps", "\n ЗАВИСИМОСТИ ПАРАМЕТРОВ ВЕКТОРОВ\n", {"│   0 ", "│   1 ", "│   2 "}},
      {"sums", "\n СЛОЖЕНИЕ ПАРЕМЕТРОВ ВЕКТОРОВ\n", {"│  0 ", "│  1 ", "│  2 "}},
      {"angles", "\n РАЗНОСТЬ УГЛОВ ВЕКТОРОВ\n", {"│  0 ", "│  1 ", "│  2 "}},
      // The second pass of the centres of mass: the common centre per position.
      {"mass_centres", "\n Суммарная масса механизма ", {"│  0   │", "│  1   │", "│  2   │"}},
  };
  for (const Case& c : cases) {
    // A fresh model for each section, so nothing computed for one case can reach the next.
    MODEL m = small_model();
    const std::string text = body(m, c.section);
    EXPECT_EQ(count_of(text, c.head), 1) << c.section;
    // Rows are looked for from the head onwards. For the centres of mass this leaves out the first
    // pass, whose rows stand before this head.
    const std::vector<std::string> lines = lines_of(text.substr(text.find(c.head)));
    std::vector<std::string> rows;
    for (const std::string& line : lines)
      for (const std::string& row : c.rows)
        if (line.starts_with(row)) rows.push_back(row);
    // The matching prefix is collected, not the line, so the comparison fails on a missing,
    // repeated or misplaced row while the computed columns stay free to vary.
    EXPECT_EQ(rows, c.rows) << c.section;
  }
}

// The point masses of every position come first, then the common centre; the
// indicators follow the cycle once.
TEST(ReportBody, CentresOfMassInTwoPassesAndIndicatorsOnce) {
  MODEL m = small_model();
  const std::string centres = body(m, "mass_centres");
  EXPECT_EQ(count_of(centres, "\n  Kоординаты, скорости и ускорения центров масс векторов "), 1);
  EXPECT_EQ(count_of(centres, "\n│ 2    "), 1);  // the first row of position 2
  // Position 2 is the last one, so its row standing before the total mass shows that the first
  // pass was complete.
  EXPECT_LT(centres.find("\n│ 2    "), centres.find("\n Суммарная масса механизма "));
  const std::string dynamics = body(m, "dynamics");
  // Offset 0 means that the cycle itself wrote nothing before the indicators.
  EXPECT_EQ(dynamics.find("\n     << Динамические показатели >>    \n Компрессор:"), 0u);
  EXPECT_EQ(count_of(dynamics, "<< Динамические показатели >>"), 1);
}

// A contour starts from the end point of its start vector in another contour.
TEST(ReportBody, CoordinatesStartAtTheEndOfTheStartVector) {
  MODEL m = small_model();
  m.n_contur = 2;
  // Contour 0 comes first in the order, so the end of vector 2 is known when contour 3 is reached.
  // Using number 3 for the second contour also keeps its number apart from its place in the order.
  m.contur_order[1] = 3;
  set_contour(m, 3, {4});
  m.conturs[3].start_vec = 2;
  m.conturs[3].xo = 0.05;
  m.vectors[1].par = {0.1, 0, 0};
  m.vectors[2].par = {0.2, std::numbers::pi / 2, 0};
  m.vectors[4].par = {0.3, 0, 0};
  const std::string text = body(m, "coords");
  const std::string second = text.substr(text.find("\n  3 -ой контур"));
  const std::vector<std::string> lines = lines_of(second);
  // Vector 1 ends at (0.1, 0) and vector 2 goes up by 0.2 to (0.1, 0.2). The contour's own offset
  // of 0.05 moves the start to x = 0.15.
  EXPECT_EQ(lines[2], " ( Начало контура X=       0.15 м ");
  EXPECT_EQ(lines[3], "                  Y=        0.2 м )");
  // Vector 4 adds 0.3 along x: 0.15 + 0.3 = 0.45, with y unchanged.
  EXPECT_EQ(lines[7], "│  4│ 0.45       0.2       │");
}

TEST(ReportBody, SectionsComeInTheirFixedOrder) {
  MODEL m = small_model();
  // The markers for positions 0 and 2 stand next to each other in the list, so the tables of all
  // positions must be finished before the first section with a row per position begins.
  const std::string text = body(m, "all");
  const char* markers[] = {
      "\n  Файл : ",
      "\n АРГУМЕНТЫ МОДЕЛИ",
      "\n      ПAPAMETPИЧECKAЯ ФOPMУЛA MOДEЛИ \n",
      "\n        PACЧETHAЯ  ФOPMУЛA  MOДEЛИ   \n",
      "\n  МАССОВЫЕ ХАРАКТЕРИСТИКИ ВЕКТОРОВ",
      "\n  Активные силы",
      "\n  Активные моменты",
      "\n           0-ое положение",
      "\n           2-ое положение",
      "\n   Приведенные нагрузки и ",
      "\n  Изменение угла  вектора N: 1  ",
      "\n     << Динамические показатели >>    ",
      "\n  Kоординаты, скорости и ускорения центров масс векторов ",
      "\n Суммарная масса механизма ",
      "\n ЗАВИСИМОСТИ ПАРАМЕТРОВ ВЕКТОРОВ",
      "\n СЛОЖЕНИЕ ПАРЕМЕТРОВ ВЕКТОРОВ",
      "\n РАЗНОСТЬ УГЛОВ ВЕКТОРОВ",
  };
  std::size_t last = 0;
  for (const char* marker : markers) {
    std::size_t at = text.find(marker);
    ASSERT_NE(at, std::string::npos) << marker;
    // Equality is allowed for the first marker, which is found at offset 0 while last is still 0.
    EXPECT_GE(at, last) << marker;
    last = at;
  }
}

TEST(ReportBody, NoSectionsWriteNothingAndThePositionIsRestored) {
  MODEL m = small_model();
  // The sections below include the parameter tables, which take the model through its positions
  // and so would move cur_pos if it were not put back.
  m.cur_pos = 2;
  EXPECT_EQ(body(m, "model,params").empty(), false);
  EXPECT_EQ(m.cur_pos, 2);
  Prn_op none;
  m.prn_op = none;
  StringReport out;
  write_report_body(m, out);
  EXPECT_EQ(out.text, "");
}

TEST(SelectSections, ListChoosesExactlyItsSectionsAndLeavesTheDestinations) {
  Prn_op p;
  p.to_file = 1;
  p.s_angles = 1;
  std::string error;
  ASSERT_TRUE(select_sections(p, "all", error));
  // The flag in each table entry is a pointer to a member of Prn_op, so a section added to the
  // table is covered here without further changes.
  for (const ReportSection& s : kReportSections) EXPECT_EQ(p.*s.flag, 1) << s.name;
  ASSERT_TRUE(select_sections(p, "deps,mass_centres", error));
  // The call with "all" has just set every flag, so this also checks that sections missing from
  // the new list are cleared.
  for (const ReportSection& s : kReportSections)
    EXPECT_EQ(p.*s.flag, s.flag == &Prn_op::s_deps || s.flag == &Prn_op::s_mass_centres) << s.name;
  EXPECT_EQ(p.to_file, 1);
  const Prn_op before = p;
  // The cases are an empty last name, a member name in place of a section name, an empty name in
  // the middle and an empty list.
  for (const char* bad : {"deps,", "s_model", "model,,args", ""}) {
    EXPECT_FALSE(select_sections(p, bad, error)) << bad;
    EXPECT_FALSE(error.empty());
    // A refused list changes nothing at all: the valid name at the front of "deps," must not have
    // been applied either.
    EXPECT_EQ(std::memcmp(&p, &before, sizeof p), 0) << bad;
  }
}

}  // namespace
}  // namespace arkn
