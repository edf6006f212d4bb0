// The texts of the help windows, line by line as they fill the window body.
#include "shell/help_texts.h"

namespace arkn::shell {

namespace {

// About box: 7 lines of 35 characters.
constexpr const char* kAbout[] = {
    "                                   ",
    "              A R K N              ",
    "            версия 8.90            ",
    "    Программа кинематического и    ",
    " динамического анализа механизмов  ",
    "                                   ",
    "                                   ",
};

// General help: 36 wide, a blank line after the texts.
constexpr const char* kGeneral[] = {
    "                                    ",
    "   Программа  ARKN  основана на     ",
    " модульном методе математического   ",
    " моделирования контурных систем,    ",
    " разработанного для кинематического ",
    " и динамического анализа плоских и  ",
    " пространственных механизмов.       ",
};

// Notation: 41 wide, a blank line after the texts.
constexpr const char* kNotation[] = {
    "                                        ",
    " N  - расчетные положения;              ",
    " Bектор:  L - длина, A - угол наклона;  ",
    "          V - линейная скорость;        ",
    "          Q - угловая скорость;         ",
    "          W - линейное ускорение;       ",
    "          E - угловое ускорение;        ",
    "  m - приведенная масса;                ",
    "  J - приведенный момент инерции;       ",
    " dm - производная приведенной массы;    ",
    " dJ - производная прив.момента инерции; ",
    " Fп - приведенная сила;                 ",
    " Mп - приведенный момент;               ",
    " Fу - уравновешивающая сила;            ",
    " Mу - уравновешивающий момент.          ",
};

// Window keys: 39 wide, a blank line after the texts.
constexpr const char* kWindowKeys[] = {
    "                                       ",
    " F5       - текущий/максимальный       ",
    "            размер окна;               ",
    " Ctrl+F5  - перемещение окна;          ",
    " Shift+F5 - изменение размера окна;    ",
    " Esc      - переход в главное меню.    ",
};

// Rules for entering arrays: 13 lines of 63 characters.
constexpr const char* kArrayRules[] = {
    "Значения массива в программе можно вводить двумя способами:    ",
    " первым - вводить значения для всех расчетных положений,       ",
    " вторым  - выборочно следуя  следующим правилам:               ",
    "1.Вводятся значения массивов для любых положений, которые      ",
    "  не больше, чем расчетное число положений механизма;          ",
    "2.Если первое положение, для которого вводится значение массива",
    "  не является первым расчетным положением, то это значение     ",
    "  устанавливается для всех расчетных положений до него;        ",
    "3.Если промежуточное положение не задано, то его значения      ",
    "  экстраполируется по двум ближайшим заданным;                 ",
    "4.Если последнее положение, для которого вводится значение мас-",
    "  сива не является последним расчетным положением, то это зна- ",
    "  чение устанавливается для всех расчетных положений после него",
};

}  // namespace

// The array has static storage, so the span stays valid after the return and no text is copied.
// Its length follows the array, but the window height does not: the definition in help.cpp says 7
// rows, and fill_body would drop an eighth line.
std::span<const char* const> about_lines() { return kAbout; }
// Seven entries go into a window of eight rows, so fill_body takes entries 0 to 6 and appends row
// 7 as an empty line. One more entry would fit without a change of height.
std::span<const char* const> general_help_lines() { return kGeneral; }
// Fifteen entries for sixteen rows. Row order is entry order, and the lines for V, Q, W and E
// continue the vector heading above them, so they have to stay below it.
std::span<const char* const> notation_lines() { return kNotation; }
// Six entries for seven rows. The description of F5 runs over two entries, so the number of
// entries is not the number of keys.
std::span<const char* const> window_keys_lines() { return kWindowKeys; }
// Thirteen entries fill all thirteen rows, so another line also needs a greater height in
// help.cpp. Sentences and even hyphenated words run on into the next entry, so rewording one can
// mean refilling those after it. Cyrillic letters take two bytes each in UTF-8, so count
// characters, not bytes, against the width of 63.
std::span<const char* const> array_rules_lines() { return kArrayRules; }

}  // namespace arkn::shell
