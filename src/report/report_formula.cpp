#include "report/report_formula.h"

#include <algorithm>
#include <array>
#include <string>

#include "model/access.h"
#include "model/cp866.h"
#include "model/units.h"
#include "report/report_letters.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

// A contour of the formula with the number the user knows it by: its record
// index as contur_order holds it.
struct Placed {
  const CONTUR* contur = nullptr;
  int number = 0;
};

// What every line of the formula needs besides its contour.
struct FormulaCtx {
  const MODEL& model;
  bool spatial;
};

using BoxLine = void (*)(const Placed&, ReportStream&);

// The valid contours of contur_order, in solving order; returns their count.
int placed_contours(const MODEL& m, std::array<Placed, kMaxContur>& placed) {
  int n = 0;
  for (int k = 0; k < contur_count(m); ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (c) placed[n++] = {c, m.contur_order[k]};
  }
  return n;
}

// Box line 1: the top edge.
void box_top(const Placed&, ReportStream& out) {
  out.printf("┌───────────────────────────────┐    ");
}

// Box line 2: contour number and number of vectors.
void box_count(const Placed& p, ReportStream& out) {
  out.printf("│           M%-2d= %-2d             │    ", p.number, vec_count(*p.contur));
}

// Box line 3: the vector list in parentheses, centred in 31 characters.
void box_list(const Placed& p, ReportStream& out) {
  const int n = vec_count(*p.contur);
  const int left = (kMaxContVec - n) / 2;
  const int right = (kMaxContVec - n) - left;
  out.printf("│");
  for (int k = 0; k < left; ++k) out.printf("   ");
  out.printf("(");
  for (int i = 0; i < n; ++i) out.printf("%2d%s", p.contur->vec[i], i + 1 < n ? "," : ")");
  for (int k = 0; k < right; ++k) out.printf("   ");
  out.printf("│    ");
}

// The kind letter of planar modules, in code page 866 as printf arguments must be.
const char* planar_kind() {
  static const std::string letter = cp866("л");
  return letter.c_str();
}

// Box line 4: the module with its unknowns. Planar modules (below 11) name
// slots 0 and 1 with "P F _", spatial ones slots 0..2 with "R A B".
void box_module(const Placed& p, ReportStream& out) {
  const CONTUR& c = *p.contur;
  if (c.module < 11) {
    out.printf("│         П%1s%-2d ( %1s%-2d %1s%-2d)       │    ", planar_kind(), c.module,
               planar_unknown_letter(c.unk_par[0]), c.unk_vec[0],
               planar_unknown_letter(c.unk_par[1]), c.unk_vec[1]);
  } else {
    out.printf("│       П%1s%-2d ( %1s%-2d %1s%-2d %1s%-2d)     │    ", "p", c.module,
               spatial_unknown_letter(c.unk_par[0]), c.unk_vec[0],
               spatial_unknown_letter(c.unk_par[1]), c.unk_vec[1],
               spatial_unknown_letter(c.unk_par[2]), c.unk_vec[2]);
  }
}

// Box line 5: always blank (the solution variant is not shown).
void box_blank(const Placed&, ReportStream& out) {
  out.printf("│                               │    ");
}

// Box line 6: the bottom edge.
void box_bottom(const Placed&, ReportStream& out) {
  out.printf("└───────────────────────────────┘    ");
}

constexpr BoxLine kBoxLines[] = {box_top, box_count, box_list, box_module, box_blank, box_bottom};

// The six box lines of one or two contours side by side, and a blank line.
void print_boxes(const Placed* pair, int n, ReportStream& out) {
  for (BoxLine line : kBoxLines) {
    for (int i = 0; i < n; ++i) line(pair[i], out);
    out.printf("\n");
  }
  out.printf("\n");
}

// The top edge of a value table.
void table_top(const FormulaCtx& f, ReportStream& out) {
  if (f.spatial)
    out.printf("┌──┬──────────┬──────────┬──────────┐");
  else
    out.printf("┌──┬──────────┬──────────┐           ");
}

// The column heading of a value table with the units.
void table_heading(const FormulaCtx& f, ReportStream& out) {
  const ED_IZM& u = f.model.units;
  if (f.spatial)
    out.printf("│N │   R,%s   │  A,%s  │  B,%s  │", unit_name(u, kLength), unit_name(u, kAngle),
               unit_name(u, kAngle));
  else
    out.printf("│N │   P,%s   │  F,%s  │           ", unit_name(u, kLength), unit_name(u, kAngle));
}

// The rule under the heading.
void table_rule(const FormulaCtx& f, ReportStream& out) {
  if (f.spatial)
    out.printf("├──┼──────────┼──────────┼──────────┤");
  else
    out.printf("├──┼──────────┼──────────┤           ");
}

// The bottom edge of a value table.
void table_bottom(const FormulaCtx& f, ReportStream& out) {
  if (f.spatial)
    out.printf("└──┴──────────┴──────────┴──────────┘");
  else
    out.printf("└──┴──────────┴──────────┘           ");
}

// The row of the r-th vector of a contour: its number, L and A (and B) in
// display units. A number that is not a user vector keeps its row, empty.
void table_vector(const FormulaCtx& f, int number, ReportStream& out) {
  const Vector* v = vector_at(f.model.vectors, number);
  if (!v) {
    out.printf("│%2d│          │          │%s", number, f.spatial ? "          │" : "           ");
    return;
  }
  const double fl = unit_factor(f.model.units, kLength);
  const double fa = unit_factor(f.model.units, kAngle);
  out.printf("│%2d│ %8.3f │ %8.3f │", number, v->par[kParL] * fl, v->par[kParA] * fa);
  if (f.spatial)
    out.printf(" %8.3f │", v->par[kParB] * fa);
  else
    out.printf("           ");
}

// Row r of one contour's column: a vector, the bottom edge, or blanks below it.
void table_cell(const FormulaCtx& f, const Placed& p, int r, ReportStream& out) {
  const int n = vec_count(*p.contur);
  if (r < n)
    table_vector(f, p.contur->vec[r], out);
  else if (r == n)
    table_bottom(f, out);
  else
    out.printf("%37s", "");
}

// The value tables of a pair: heading lines, then rows until both are closed.
void print_values(const FormulaCtx& f, const Placed* pair, int n, ReportStream& out) {
  using TableLine = void (*)(const FormulaCtx&, ReportStream&);
  for (TableLine line : {table_top, table_heading, table_rule}) {
    for (int i = 0; i < n; ++i) line(f, out);
    out.printf("\n");
  }
  int last = 0;
  for (int i = 0; i < n; ++i) last = std::max(last, vec_count(*pair[i].contur));
  for (int r = 0; r <= last; ++r) {
    for (int i = 0; i < n; ++i) table_cell(f, pair[i], r, out);
    out.printf("\n");
  }
}

// The names of the arguments that drive parameter j of vector v.
void link_arguments(const MODEL& m, int v, int j, ReportStream& out) {
  for (int i = 0; i < arg_count(m); ++i)
    if (m.args[i].vec == v && m.args[i].par == j) out.printf(" %-3d агумент модели ", j);
}

// The contours whose functions include parameter j of vector v.
void link_functions(const MODEL& m, int v, int j, ReportStream& out) {
  const int slots = is_spatial(m.space_mode) ? 3 : 2;
  for (int k = 0; k < contur_count(m); ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (!c) continue;
    for (int s = 0; s < slots; ++s)
      if (c->unk_vec[s] == v && c->unk_par[s] == j)
        out.printf(" Функция %-3d контура ", m.contur_order[k]);
  }
}

// The link term of parameter j of vector v: source, operation and operand.
// The accumulating link (operation 5) is shown in parentheses.
void link_term(const MODEL& m, const Vector& vec, int j, ReportStream& out) {
  const Quantity q = j == kParL ? kLength : kAngle;
  const double k = vec.link_k[j] * unit_factor(m.units, q);
  const char* op = link_symbol(vec.link_op[j]);
  const char src = link_letter(vec.link_par[j]);
  if (vec.link_op[j] == kLinkRatio)
    out.printf("%1c%-3d (%1c%1c%-10.8g) ", src, vec.link_vec[j], op[0], op[1], k);
  else
    out.printf("%1c%-3d %1c%1c%-10.8g ", src, vec.link_vec[j], op[0], op[1], k);
}

// True when parameter j of the vector is linked: a link code 0..2 (3 is
// none) to a user vector.
bool is_linked(const Vector& vec, int j) {
  const int par = vec.link_par[j];
  return par >= kParL && par <= kParB && valid_vec(vec.link_vec[j]);
}

}  // namespace

void print_links(const MODEL& m, FormulaKind kind, ReportStream& out) {
  out.printf("\n  Связи векторов");
  // Every parameter the model uses (L and A, and B in a spatial model) that
  // is linked to a parameter of a user vector gets a line.
  const int n_par = is_spatial(m.space_mode) ? 3 : 2;
  bool any = false;
  for (int k = 0; k < used_count(m); ++k) {
    const int v = used_vector(m, k);
    const Vector* vec = vector_at(m.vectors, v);
    if (!vec) continue;
    for (int j = 0; j < n_par; ++j) {
      if (!is_linked(*vec, j)) continue;
      out.printf("\n  %c%-3d = ", link_letter(j), v);
      link_arguments(m, v, j, out);
      link_functions(m, v, j, out);
      if (kind == FormulaKind::kCalculated) link_term(m, *vec, j, out);
      any = true;
    }
  }
  if (!any) out.printf(" отсутствуют");
}

void print_formula(const MODEL& m, FormulaKind kind, ReportStream& out) {
  const bool calculated = kind == FormulaKind::kCalculated;
  if (calculated)
    out.printf("\n        PACЧETHAЯ  ФOPMУЛA  MOДEЛИ   \n");
  else
    out.printf("\n      ПAPAMETPИЧECKAЯ ФOPMУЛA MOДEЛИ \n");
  std::array<Placed, kMaxContur> placed{};
  const int n = placed_contours(m, placed);
  const FormulaCtx ctx{m, is_spatial(m.space_mode)};
  for (int i = 0; i < n; i += 2) {
    const int in_pair = std::min(2, n - i);
    print_boxes(&placed[i], in_pair, out);
    if (calculated) print_values(ctx, &placed[i], in_pair, out);
  }
  print_links(m, kind, out);
}

}  // namespace arkn
