// The fields of the kinematic model editor: where each lies, when it is
// offered, and what it edits.
#include <algorithm>
#include <string_view>

#include "editors/kin_model_state.h"
#include "model/access.h"
#include "model/units.h"
#include "tui/events.h"
#include "tui/fields/choice_fields.h"

namespace arkn::shell {

namespace {

// The position of a letter is the code stored in the model: L is 0, A is 1, B is 2, and "_" is 3,
// the same as kNoPar.
constexpr std::string_view kParChoices = "LAB_";
// Six options of two characters each, matching the width 2 of the operation field in kLinksRow.
// The position is again the stored code, so "*" is 2.
constexpr std::string_view kOpChoices = "+ - * / ^ i=";
constexpr int kOps = 6;
constexpr std::int16_t kNoPar = 3;

// The place of a field of the upper half or of tab 0 (row and column from the
// window's top-left cell, the title row being row 0).
struct Spot {
  int row, col, width;
};
// Indexed by field number, so the order must follow the field constants: type, contours, three
// pairs of unknown parameter and vector, variant, change position.
constexpr std::array<Spot, kFieldTab> kUpper{{
    {1, 13, 30}, {2, 10, 33}, {5, 10, 1}, {5, 11, 3}, {5, 16, 1},
    {5, 17, 3}, {5, 23, 1}, {5, 24, 3}, {7, 18, 1}, {7, 39, 2},
}};
constexpr std::array<Spot, 4> kStartPage{{{11, 18, 3}, {13, 18, 12}, {14, 18, 12}, {15, 18, 12}}};
// Row 13 is the first visible row of the tables; a row shift moves these places down to the
// others.
constexpr std::array<Spot, 4> kParamsRow{{{13, 3, 3}, {13, 9, 10}, {13, 20, 10}, {13, 31, 10}}};
constexpr std::array<Spot, 4> kLinksRow{{{13, 20, 1}, {13, 21, 3}, {13, 25, 2}, {13, 27, 12}}};

// Taken from the window's corner on each call, so the fields follow the window when it moves.
tui::FieldPlace place_at(const Spot& s, int row_shift = 0) {
  const KinState& g = kin_state();
  return {g.okno.page, g.okno.row + s.row + row_shift, g.okno.col + s.col, s.width};
}

// The place of field f; table fields on the current row.
constexpr Spot kTabSpot{8, 0, 43};

// `row_shift` counts only for the two tables; the upper half, the tab line and the start page stay
// where they are.
tui::FieldPlace place_of(int f, int tab, int row_shift) {
  if (f < kFieldTab) return place_at(kUpper[static_cast<std::size_t>(f)]);
  if (f == kFieldTab) return place_at(kTabSpot);
  const std::size_t k = static_cast<std::size_t>(f - kFieldPage1);
  if (tab == kTabStart) return place_at(kStartPage[k]);
  return place_at(tab == kTabParams ? kParamsRow[k] : kLinksRow[k], row_shift);
}

// How far the current row lies below the first visible one: with first 5 and current 7 the fields
// are drawn 2 rows down.
int row_shift() {
  const KinState& g = kin_state();
  return g.rows.current - g.rows.first;
}

int table_rows(MODEL& m, const CONTUR& c) {
  return kin_state().view.tab == kTabParams ? vec_count(c) : kin_link_rows(m, c);
}

// The vector of the current table row, or nullptr; `par` gets the row's
// parameter in the links table.
Vector* row_vector(MODEL& m, const CONTUR& c, int& par) {
  // In the links table each vector takes kin_slots rows, one for each parameter. With 3 slots, row
  // 7 is parameter 1 of the vector at index 2 in the contour.
  const KinState& g = kin_state();
  const int n = g.view.tab == kTabParams ? 1 : kin_slots(m);
  const int k = g.rows.current / n;
  par = g.rows.current % n;
  // The current row may be the blank one after the last, which has no vector yet.
  if (g.rows.current >= table_rows(m, c) || k >= vec_count(c)) return nullptr;
  return vector_at(m.vectors, c.vec[static_cast<std::size_t>(k)]);
}

double length_or_angle(const ED_IZM& u, int par) {
  return unit_factor(u, par == 0 ? kLength : kAngle);
}

// A choice of "LAB_"; B is not a parameter of a planar model.
std::int16_t run_par_choice(const tui::FieldPlace& p, const tui::FieldColors& k, MODEL& m,
                            std::int16_t& stored, std::int16_t& shown, Control& c) {
  // A stored code that is not valid shows as "_" but stays in the model until the user picks
  // something else, because only a difference from `before` is written back.
  shown = valid_unknown_par(stored) ? stored : kNoPar;
  const std::int16_t before = shown;
  const std::int16_t r = tui::cycler(p, k, kParChoices, 4, shown, c);
  // In a planar model a step onto B lands on "_" instead.
  if (!is_spatial(m.space_mode) && shown == 2) shown = kNoPar;
  if (shown != before) stored = shown;
  return r;
}

std::int16_t run_op_choice(const tui::FieldPlace& p, const tui::FieldColors& k,
                           std::int16_t& stored, std::int16_t& shown, Control& c) {
  // A code out of range is clamped only for showing: a stored 9 appears as 5, "i=", and remains 9
  // until the choice changes.
  shown = std::clamp<std::int16_t>(stored, 0, kOps - 1);
  const std::int16_t before = shown;
  const std::int16_t r = tui::cycler(p, k, kOpChoices, kOps, shown, c);
  if (shown != before) stored = shown;
  return r;
}

// A radio group: the grid shows the stored choice, a chosen item is stored.
std::int16_t run_grid(tui::ChoiceGrid& grid, std::int16_t shown, std::int16_t& stored, Control& c) {
  grid.chosen = shown;
  const std::int16_t r = tui::choice_grid(grid, c);
  if (r == tui::kFieldChanged) stored = grid.chosen;
  return r;
}

// `ct` may be null for the type and contour fields, which do not use it. The others dereference it
// and rely on the check in kin_run_field.
std::int16_t run_upper(int f, SPASE_DAT& root, CONTUR* ct, Control& c) {
  KinState& g = kin_state();
  MODEL& m = root.model;
  const tui::FieldPlace p = place_of(f, g.view.tab, 0);
  const tui::FieldColors k = tui::FieldColors::of(root.config);
  std::int16_t& i = g.ints[static_cast<std::size_t>(f)];
  switch (f) {
    case kFieldType:
      // The grid is given 0 or 1 from is_spatial, not the stored mode; space_mode is written only
      // when an item is chosen.
      return run_grid(g.type_grid, is_spatial(m.space_mode) ? 1 : 0, m.space_mode, c);
    case kFieldContours:
      return edit_list(p, k, m.contur_order, m.n_contur, 0, kMaxContur - 1, 0, g.contour_items,
                       g.contours, c);
    case kFieldVariant:
      return edit_int(p, k, 1, 4, ct->variant[0], i, c);
    case kFieldChangePos:
      return edit_int(p, k, 1, kMaxVec, ct->change_pos[0], i, c);
    default: {
      // The fields alternate between parameter and vector number: offset 3 from kFieldUnk1Par
      // gives slot 1 and, being odd, its vector.
      const auto slot = static_cast<std::size_t>((f - kFieldUnk1Par) / 2);
      if ((f - kFieldUnk1Par) % 2 == 0) return run_par_choice(p, k, m, ct->unk_par[slot], i, c);
      return edit_int(p, k, 1, kMaxVec, ct->unk_vec[slot], i, c);
    }
  }
}

std::int16_t run_start_page(int f, SPASE_DAT& root, CONTUR& ct, Control& c) {
  KinState& g = kin_state();
  const tui::FieldPlace p = place_of(f, kTabStart, 0);
  const tui::FieldColors k = tui::FieldColors::of(root.config);
  const double fl = unit_factor(root.model.units, kLength);
  double& scratch = g.reals[static_cast<std::size_t>(f)];
  switch (f) {
    case kFieldPage1:
      return edit_int(p, k, 0, kMaxVec, ct.start_vec, g.ints[static_cast<std::size_t>(f)], c);
    case kFieldPage2: return edit_scaled(p, k, fl, ct.xo, scratch, c);
    case kFieldPage3: return edit_scaled(p, k, fl, ct.yo, scratch, c);
    default: return edit_scaled(p, k, fl, ct.zo, scratch, c);
  }
}

std::int16_t run_params_row(int f, SPASE_DAT& root, CONTUR& ct, Control& c) {
  KinState& g = kin_state();
  MODEL& m = root.model;
  const tui::FieldColors k = tui::FieldColors::of(root.config);
  // The vector numbers are one list over the whole table, so it is placed at the first table row
  // without a shift. The other fields exist only on the current row.
  if (f == kFieldPage1)
    return edit_list(place_at(kParamsRow[0]), k, ct.vec, ct.n_vec, 1, kMaxVec, kKinTableRows,
                     g.rows, g.vectors, c);
  int unused = 0;
  Vector* v = row_vector(m, ct, unused);
  if (v == nullptr) return tui::kFieldLeave;
  // 0 is the length, 1 the angle A and 2 the angle B, the same order as in Vector::par.
  const int par = f - kFieldPage2;
  return edit_scaled(place_of(f, kTabParams, row_shift()), k, length_or_angle(m.units, par),
                     v->par[static_cast<std::size_t>(par)], g.reals[static_cast<std::size_t>(f)], c);
}

std::int16_t run_links_row(int f, SPASE_DAT& root, CONTUR& ct, Control& c) {
  KinState& g = kin_state();
  MODEL& m = root.model;
  int par = 0;
  Vector* v = row_vector(m, ct, par);
  if (v == nullptr) return tui::kFieldLeave;
  const auto p = static_cast<std::size_t>(par);
  const tui::FieldPlace place = place_of(f, kTabLinks, row_shift());
  const tui::FieldColors k = tui::FieldColors::of(root.config);
  std::int16_t& i = g.ints[static_cast<std::size_t>(f)];
  switch (f) {
    case kFieldPage1: return run_par_choice(place, k, m, v->link_par[p], i, c);
    case kFieldPage2: return edit_int(place, k, 1, kMaxVec, v->link_vec[p], i, c);
    case kFieldPage3: return run_op_choice(place, k, v->link_op[p], i, c);
    default:
      // The factor is shown in the unit of the parameter the row belongs to: length for parameter
      // 0, angle for the others.
      return edit_scaled(place, k, length_or_angle(m.units, par), v->link_k[p],
                         g.reals[static_cast<std::size_t>(f)], c);
  }
}

}  // namespace

int kin_field_line(int f) {
  const KinState& g = kin_state();
  return place_of(f, g.view.tab, row_shift()).row - g.okno.body_row();
}

CONTUR* kin_current(MODEL& m) { return contur_in_order(m, kin_state().view.contour); }

// Also the guard for the code that runs the fields: except for type, contours and tab, true means
// there is a current contour, and for the fields of a table row other than the list of vector
// numbers, a vector as well.
bool kin_available(int f, MODEL& m) {
  if (f == kFieldType || f == kFieldContours || f == kFieldTab) return true;
  const CONTUR* c = kin_current(m);
  if (c == nullptr) return false;
  const bool spatial = is_spatial(m.space_mode);
  // The third pair of unknowns belongs to spatial models only.
  if (f < kFieldVariant) return f < kFieldUnk1Par + 4 || spatial;
  if (f < kFieldTab) return kin_has_variant(c->module);
  const KinState& g = kin_state();
  if (g.view.tab == kTabStart) return f != kFieldPage4 || spatial;  // Zo
  if (g.view.tab == kTabParams) {
    if (f == kFieldPage1) return true;
    if (f == kFieldPage4 && !spatial) return false;  // B
    int par = 0;
    return row_vector(m, *c, par) != nullptr;
  }
  int par = 0;
  const Vector* v = row_vector(m, *c, par);
  if (v == nullptr) return false;
  // The first field of a link decides whether its vector, operation and factor are offered.
  return f == kFieldPage1 || valid_unknown_par(v->link_par[static_cast<std::size_t>(par)]);
}

std::int16_t kin_run_field(int f, SPASE_DAT& root, Control& c) {
  KinState& g = kin_state();
  // This check comes before anything is dereferenced: below the tab field `ct` is used without a
  // test of its own.
  if (!kin_available(f, root.model)) return tui::kFieldLeave;
  if (f == kFieldTab) {
    auto tab = static_cast<std::int16_t>(g.view.tab);
    const std::int16_t r = run_grid(g.tab_grid, tab, tab, c);
    g.view.tab = tab;
    return r;
  }
  CONTUR* ct = kin_current(root.model);
  if (f < kFieldTab) return run_upper(f, root, ct, c);
  if (g.view.tab == kTabStart) return run_start_page(f, root, *ct, c);
  if (g.view.tab == kTabParams) return run_params_row(f, root, *ct, c);
  return run_links_row(f, root, *ct, c);
}

// Returns the field under the pointer, or -1. A hit in the lower half also makes the row that was
// hit current, so the caller can run the field there at once.
int kin_field_at(const Control& c, MODEL& m) {
  KinState& g = kin_state();
  const tui::Cell at = tui::mouse_cell(c);
  const auto inside = [&](const tui::FieldPlace& p) {
    return at.row == p.row && at.col >= p.col && at.col < p.col + p.width;
  };
  for (int f = 0; f < kFieldPage1; ++f)
    if (kin_available(f, m) && inside(place_of(f, g.view.tab, 0))) return f;
  const CONTUR* ct = kin_current(m);
  if (ct == nullptr) return -1;
  const bool table = g.view.tab != kTabStart;
  // One row more than the table has, so that a new vector number can be clicked in after the last.
  // With 5 rows and the first visible one at 3, three rows are tried, if that many are visible.
  const int shown = table ? std::min(kKinTableRows, table_rows(m, *ct) + 1 - g.rows.first) : 1;
  const tui::ListView keep = g.rows;
  for (int r = 0; r < shown; ++r) {
    // Both kin_available and row_vector look at the current row, so each row has to be made
    // current while it is tested. A miss puts the old view back.
    g.rows.current = static_cast<std::int16_t>(g.rows.first + r);
    for (int f = kFieldPage1; f < kKinFields; ++f)
      if (kin_available(f, m) && inside(place_of(f, g.view.tab, r))) return f;
  }
  g.rows = keep;
  return -1;
}

// Sets a parameter or operation straight from a typed character, without stepping through the
// choices. False means that the key was not used and the model is unchanged.
bool kin_type_choice(int f, MODEL& m, std::uint8_t key) {
  KinState& g = kin_state();
  CONTUR* ct = kin_current(m);
  if (ct == nullptr || !kin_available(f, m)) return false;
  const bool par_field = (f >= kFieldUnk1Par && f <= kFieldUnk3Vec && (f - kFieldUnk1Par) % 2 == 0) ||
                         (g.view.tab == kTabLinks && f == kFieldPage1);
  const bool op_field = g.view.tab == kTabLinks && f == kFieldPage3;
  int par = 0;
  // It can be null while the focus is in the upper half, but then it is not used: the branches
  // that write through it are for table fields, which kin_available has already checked.
  Vector* v = g.view.tab == kTabLinks ? row_vector(m, *ct, par) : nullptr;
  if (par_field) {
    constexpr std::string_view kLetters = "LAB_lab";
    const std::size_t at = key != 0 ? kLetters.find(static_cast<char>(key)) : std::string_view::npos;
    if (at == std::string_view::npos) return false;
    // Small letters follow the four codes, so the remainder folds them: "a" is found at 5 and
    // gives 1, the code of A.
    auto code = static_cast<std::int16_t>(at % 4);
    if (code == 2 && !is_spatial(m.space_mode)) code = kNoPar;
    if (f == kFieldPage1) v->link_par[static_cast<std::size_t>(par)] = code;
    else ct->unk_par[static_cast<std::size_t>((f - kFieldUnk1Par) / 2)] = code;
    return true;
  }
  if (op_field) {
    // The same order as kOpChoices, with "i" standing for "i=", so the position found is the code
    // to store.
    constexpr std::string_view kSymbols = "+-*/^i";
    const std::size_t at = key != 0 ? kSymbols.find(static_cast<char>(key)) : std::string_view::npos;
    if (at == std::string_view::npos) return false;
    v->link_op[static_cast<std::size_t>(par)] = static_cast<std::int16_t>(at);
    return true;
  }
  return false;
}

}  // namespace arkn::shell
