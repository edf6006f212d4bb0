/*
 * Composes the text of the kinematic model editor from const references to the model and the view,
 * so building the lines changes neither. kin_model_lines fills the upper half, then hands the
 * lower half to the page of the selected tab, and the two table pages build their rows one by one.
 * Most rows begin as a full template, and put then overwrites cells at fixed columns, so a changed
 * template needs its column numbers checked too. Text becomes code page 866 before any column is
 * counted, because one byte is then one character.
 */
#include "editors/kin_model_text.h"

#include <cstdarg>
#include <cstdio>

#include "model/access.h"
#include "model/cp866.h"
#include "model/units.h"

namespace arkn::shell {

namespace {

constexpr char kParLetters[] = "LAB_";
// Two characters for each operation code, at 2 * op and 2 * op + 1: code 4 gives "^ ", code 5
// gives "i=".
constexpr char kOpSymbols[] = "+ - * / ^ i=";
constexpr int kOpAccumulate = 5;
// Value cells start at columns 9, 20 and 31. Each is 11 wide, so the third ends at column 41,
// inside the 43 of the line.
constexpr int kValueCol = 9, kValueStep = 11, kLinkCol = 20;

// printf into a line of the editor; the format is UTF-8 in the source and
// formats in code page 866, so that widths count characters.
std::string fmt(const char* utf8_format, ...) {
  // Only the format is converted. Strings passed for %s are copied as they are, so they must be in
  // code page 866 already. Output beyond 255 characters is cut.
  const std::string f = cp866(utf8_format);
  char buf[256];
  va_list args;
  va_start(args, utf8_format);
  std::vsnprintf(buf, sizeof buf, f.c_str(), args);
  va_end(args);
  return buf;
}

// `text` written over `line` from `col`, the line kept at its width.
void put(std::string& line, int col, const std::string& text) {
  // Characters that would fall past the end of the line are dropped, so the line never grows.
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t at = static_cast<std::size_t>(col) + i;
    if (at < line.size()) line[at] = text[i];
  }
}

std::string fit(std::string s) {
  s.resize(kKinWidth, ' ');
  return s;
}

char par_letter(int code) { return valid_unknown_par(code) ? kParLetters[code] : '_'; }

// True when parameter `par` of vector `v` is an unknown of the contour.
bool is_unknown(const MODEL& m, const CONTUR& c, int v, int par) {
  // Only the slots of the model type are searched, so a third unknown still stored in a planar
  // model is not marked.
  for (int s = 0; s < kin_slots(m); ++s)
    if (c.unk_par[static_cast<std::size_t>(s)] == par && c.unk_vec[static_cast<std::size_t>(s)] == v)
      return true;
  return false;
}

// True when one of the model arguments in use drives parameter `par` of `v`.
bool is_argument(const MODEL& m, int v, int par) {
  for (int k = 0; k < arg_count(m); ++k)
    if (m.args[static_cast<std::size_t>(k)].vec == v && m.args[static_cast<std::size_t>(k)].par == par)
      return true;
  return false;
}

// The link's parameter code alone decides; the linked vector's number is not looked at.
bool is_linked(const Vector& vec, int par) {
  return valid_unknown_par(vec.link_par[static_cast<std::size_t>(par)]);
}

// Parameter 0 is the length, the others are angles.
double factor_of(const ED_IZM& u, int par) {
  return unit_factor(u, par == 0 ? kLength : kAngle);
}

// Prefix and number of a module code as the editor shows them.
std::string module_text(int module) {
  // Modules from 11 up are shown less 10, so 13 appears as 3 after the second prefix. Numbers
  // outside both ranges, such as 0 and 10, get two blanks, which keeps the width.
  if (module >= 1 && module <= 9) return fmt("%s%-2d", cp866("Пл").c_str(), module);
  if (module >= 11) return fmt("%s%-2d", cp866("Пр").c_str(), module - 10);
  return fmt("  %-2d", module);
}

std::string unknowns_line(const MODEL& m, const CONTUR& c) {
  const auto& p = c.unk_par;
  const auto& v = c.unk_vec;
  std::string line = fmt(" Функции: %1c%-3d, %1c%-3d          модуль %s ", par_letter(p[0]), v[0],
                         par_letter(p[1]), v[1], module_text(c.module).c_str());
  // The template leaves columns 20 to 29 blank. The third unknown takes 21 to 26, so the module
  // text does not move.
  if (is_spatial(m.space_mode)) put(line, 21, fmt(", %1c%-3d", par_letter(p[2]), v[2]));
  return line;
}

void start_page(const MODEL& m, const CONTUR& c, KinLines& l) {
  const char* len = unit_name(m.units, kLength);
  const double f = unit_factor(m.units, kLength);
  l[8] = cp866("───────────────────────────────────────────");
  l[9] = cp866("     Связь начальной точки контура с       ");
  l[10] = fmt("         вектором %-3d                      ", c.start_vec);
  l[12] = fmt("  Координаты: Xo= %-12.7g %-s            ", c.xo * f, len);
  l[13] = fmt("              Yo= %-12.7g %-s            ", c.yo * f, len);
  if (is_spatial(m.space_mode))
    l[14] = fmt("              Zo= %-12.7g %-s             ", c.zo * f, len);
}

// One row of the parameters table: the vector at list position k.
std::string params_row(const MODEL& m, const CONTUR& c, int k) {
  const int v = c.vec[static_cast<std::size_t>(k)];
  const Vector* vec = vector_at(m.vectors, v);
  const int n = kin_slots(m);
  std::string line = fmt("   %-3d │ ", v);
  // The full width must be there before put is called, since put drops what lies past the end.
  line.resize(kKinWidth, ' ');
  // A listed number without a vector keeps its row, with the number and no values.
  if (vec == nullptr) return line;
  for (int par = 0; par < n; ++par) {
    const double shown = vec->par[static_cast<std::size_t>(par)] * factor_of(m.units, par);
    put(line, kValueCol + kValueStep * par, fmt("%-10.5g ", shown));
  }
  // Each mark is ten characters and covers the value in its cell. When several apply the last one
  // written stays: model argument over link, link over unknown.
  for (int par = 0; par < n; ++par) {
    const int col = kValueCol + kValueStep * par;
    if (is_unknown(m, c, v, par)) put(line, col, cp866(" Функция  "));
    if (is_linked(*vec, par)) put(line, col, cp866(" Аргумент "));
    if (is_argument(m, v, par)) put(line, col, cp866("Аргум.Мод."));
  }
  return line;
}

void params_page(const MODEL& m, const CONTUR& c, int first, KinLines& l) {
  l[8] = cp866("───────┬───────────────────────────────────");
  l[9] = cp866(" Номер │             Значения              ");
  l[10] = fmt(" вект. │     L,%-s       A,%-s             ", unit_name(m.units, kLength),
              unit_name(m.units, kAngle));
  if (is_spatial(m.space_mode)) put(l[10], 35, fmt("B,%-s ", unit_name(m.units, kAngle)));
  l[11] = cp866("───────┼───────────────────────────────────");
  for (int r = 0; r < kKinTableRows; ++r) {
    const int k = first + r;
    l[static_cast<std::size_t>(kKinTableLine + r)] =
        k < vec_count(c) ? params_row(m, c, k)
                         : cp866("       │                                   ");
  }
}

// One row of the links table: parameter `par` of the vector at list position k.
std::string link_row(const MODEL& m, const CONTUR& c, int k, int par) {
  const int v = c.vec[static_cast<std::size_t>(k)];
  std::string line = fmt("           %1c%-3d  =  _связь отсутствует_     ", par_letter(par), v);
  const Vector* vec = vector_at(m.vectors, v);
  if (vec != nullptr && is_linked(*vec, par)) {
    const auto p = static_cast<std::size_t>(par);
    put(line, kLinkCol, fmt("%1c%-3d", par_letter(vec->link_par[p]), vec->link_vec[p]));
    const int op = vec->link_op[p];
    // A code outside 0 to 5 shows "?" and never indexes kOpSymbols.
    const bool valid_op = op >= 0 && op <= kOpAccumulate;
    const char o1 = valid_op ? kOpSymbols[2 * op] : '?', o2 = valid_op ? kOpSymbols[2 * op + 1] : ' ';
    put(line, 25, fmt("%1c%1c%-12.7g    ", o1, o2, vec->link_k[p] * factor_of(m.units, par)));
    // The cell before the operation would keep a letter of the text of an
    // unlinked row.
    put(line, 24, op == kOpAccumulate ? "(" : " ");
    // The bracket closes the one opened at column 24. A link to L2 with operation 5 and a
    // displayed value of 1.5 has L2 at 20, "(" at 24, "i=" at 25, 1.5 at 27 and ")" at 37.
    if (op == kOpAccumulate) put(line, 37, ")");
  }
  // Both marks are 20 characters, enough to cover the link text from kLinkCol on. The unknown is
  // written last, so it wins over the argument.
  if (is_argument(m, v, par)) put(line, kLinkCol, cp866("__Аргумент модели__ "));
  if (is_unknown(m, c, v, par)) put(line, kLinkCol, cp866("__Функция контура__ "));
  return line;
}

void links_page(const MODEL& m, const CONTUR& c, int first, KinLines& l) {
  l[8] = cp866("───────────────────────────────────────────");
  l[9] = cp866(" Значение пара-     Значение пара-         ");
  l[10] = cp866("  метра вектора  =  метра вектора  + Delta ");
  l[11] = cp866("───────────────────────────────────────────");
  const int n = kin_slots(m);
  for (int r = 0; r < kKinTableRows; ++r) {
    const int row = first + r;
    // Each vector takes n successive rows. In a spatial model row 7 is list position 2, parameter
    // 1, the letter A. Rows past the end stay empty and become blanks in kin_model_lines.
    if (row < kin_link_rows(m, c))
      l[static_cast<std::size_t>(kKinTableLine + r)] = link_row(m, c, row / n, row % n);
  }
}

}  // namespace

int kin_slots(const MODEL& m) { return is_spatial(m.space_mode) ? 3 : 2; }

int kin_link_rows(const MODEL& m, const CONTUR& c) { return vec_count(c) * kin_slots(m); }

bool kin_has_variant(int module) {
  return module != 2 && module != 11 && module != 12 && module != 13 && module != 21;
}

const CONTUR* kin_contour(const MODEL& m, const KinView& v) { return contur_in_order(m, v.contour); }

KinLines kin_model_lines(const MODEL& m, const KinView& v) {
  KinLines l;
  l[0] = cp866(" Тип модели:  ( )2-х мерная  ( )3-х мерная ");
  // Columns 15 and 30 lie between the brackets of the two choices in the template above.
  l[0][is_spatial(m.space_mode) ? 30 : 15] = '*';
  l[1] = cp866(" Контуpы: ");
  for (int k = 0; k < contur_count(m); ++k)
    l[1] += fmt("%d ", m.contur_order[static_cast<std::size_t>(k)]);
  l[2] = cp866(" ───────────────────────────────────────── ");
  const CONTUR* c = kin_contour(m, v);
  // Without a current contour the model type, the contour list and the tabs are still shown, and
  // the other lines stay blank.
  if (c != nullptr) {
    l[3] = fmt("              %3d-й  КОНТУР                ",
               m.contur_order[static_cast<std::size_t>(v.contour)]);
    l[4] = unknowns_line(m, *c);
    l[5] = cp866("          (параметры и номера векторов)    ");
    if (kin_has_variant(c->module))
      l[6] = fmt(" Вариант решения: %-2d  Положение смены: %-3d ", c->variant[0], c->change_pos[0]);
  }
  l[7] = cp866(" ( )Начало     ( )Параметры  ( )Связь      ");
  // The brackets stand 14 columns apart, so tabs 0, 1 and 2 put the star at 2, 16 and 30. A tab
  // outside that range would write at a wrong place, perhaps past the string.
  l[7][static_cast<std::size_t>(2 + 14 * v.tab)] = '*';
  if (c != nullptr) {
    if (v.tab == kTabStart) start_page(m, *c, l);
    else if (v.tab == kTabParams) params_page(m, *c, v.first, l);
    else links_page(m, *c, v.first, l);
  }
  // Lines not filled above are empty strings and turn into 43 blanks here; longer ones, such as a
  // long contour list, are cut.
  for (std::string& s : l) s = fit(s);
  return l;
}

}  // namespace arkn::shell
