// The kinematic model editor " Кинематическая модель ": the model type, the
// contours and their order, the unknowns, the solution variant and, in three
// tabs, the start point, the vectors with their values and the links. Up and
// Down go from row to row (and through the rows of a table, which scroll),
// Left and Right along a row, PgUp and PgDn from contour to contour; Enter
// tells every window that the model changed.
#include <algorithm>
#include <vector>

#include "editors/dialog_window.h"
#include "editors/editor_windows.h"
#include "editors/kin_model_state.h"
#include "kinematics/calc_driver.h"
#include "model/access.h"
#include "model/cp866.h"
#include "model/model_ops.h"
#include "model/module_recognition.h"
#include "platform/cells.h"
#include "shell/dialog_text.h"
#include "shell/handler.h"
#include "shell/renew.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/fields/field.h"

namespace arkn::shell {

namespace {

constexpr std::int16_t kCol = 3, kRow = 3;

KinState g;

// The two radio groups: model type (row 1 from column 13) and tab (row 8).
constexpr std::int16_t kTypeCol[] = {0, 15}, kTypeRow[] = {0, 0}, kTypeLen[] = {15, 15},
                       kTabCol[] = {0, 14, 28}, kTabRow[] = {0, 0, 0}, kTabLen[] = {14, 14, 15},
                       kMark[] = {2, 2, 2};

void set_grid(tui::ChoiceGrid& grid, const Config& k, std::string_view labels, int count,
              int row, int col, const std::int16_t* item_col, const std::int16_t* item_row,
              const std::int16_t* item_len) {
  grid.page = g.okno.page;
  grid.attr_item = k.field_normal;
  grid.attr_item_cur = k.field_focus;
  grid.attr_item_off = k.field_normal;
  grid.attr_item_off_cur = k.field_focus;
  grid.labels = labels;
  grid.count = static_cast<std::int16_t>(count);
  grid.row = static_cast<std::int16_t>(g.okno.row + row);
  grid.col = static_cast<std::int16_t>(g.okno.col + col);
  grid.item_col = item_col;
  grid.item_row = item_row;
  grid.item_len = item_len;
  grid.item_mark = kMark;
}

// The grids take their labels from the lines shown.
void set_grids(const Config& k) {
  static const std::string type_labels = cp866(" ( )2-х мерная  ( )3-х мерная ");
  static const std::string tab_labels = cp866(" ( )Начало     ( )Параметры  ( )Связь      ");
  set_grid(g.type_grid, k, type_labels, 2, 1, 13, kTypeCol, kTypeRow, kTypeLen);
  set_grid(g.tab_grid, k, tab_labels, 3, 8, 0, kTabCol, kTabRow, kTabLen);
}

// The contour index kept within the contours in use.
void clamp_contour(const MODEL& m) {
  g.view.contour = std::clamp(g.view.contour, 0, std::max(contur_count(m) - 1, 0));
}

void recognise_current(MODEL& m) {
  if (CONTUR* c = kin_current(m)) recognise_module(*c, m.space_mode);
}

// The lines anew, then the focused field drawn over them. A full redraw
// draws the whole window; otherwise only the lines that changed are written,
// and line `stale` (where the focus was) in any case.
void redraw(SPASE_DAT& root, bool full, int stale = -1) {
  if (!g.okno.is_open()) return;
  MODEL& m = root.model;
  clamp_contour(m);
  recognise_current(m);
  g.view.first = g.rows.first;
  const KinLines lines = kin_model_lines(m, g.view);
  g.body.clear();
  for (const std::string& line : lines) append_line(g.body, line, kKinWidth);
  g.okno.text = g.body;
  if (full || !g.drawn) {
    g.okno.draw(root.control);
  } else {
    tui::CursorHidden hidden(root.control);
    for (int r = 0; r < kKinHeight; ++r)
      if (lines[static_cast<std::size_t>(r)] != g.shown[static_cast<std::size_t>(r)] || r == stale)
        put_text(g.okno.page, g.okno.body_row() + r, g.okno.col, g.okno.attr_body,
                 lines[static_cast<std::size_t>(r)]);
  }
  g.shown = lines;
  g.drawn = true;
  set_grids(root.config);
  tui::mark_fields_stale();
  Control quiet = root.control;
  quiet.key_event = 0;
  quiet.mouse_event = 0;
  kin_run_field(g.field, root, quiet);
}

// The rows of the current table, and the last row Up and Down may reach
// (the vector list has an empty row for appending).
int table_rows(MODEL& m) {
  const CONTUR* c = kin_current(m);
  if (c == nullptr) return 0;
  return g.view.tab == kTabParams ? vec_count(*c) : kin_link_rows(m, *c);
}

bool in_table() { return g.field >= kFieldPage1 && g.view.tab != kTabStart; }

// The fields of a row of the upper half (0..4) or of tab 0 (5..8).
std::vector<int> row_fields(int row, MODEL& m) {
  static constexpr int kFirst[] = {0, 1, 2, 8, 10, 11, 12, 13, 14};
  static constexpr int kLast[] = {0, 1, 7, 9, 10, 11, 12, 13, 14};
  std::vector<int> fields;
  for (int f = kFirst[row]; f <= kLast[row]; ++f)
    if (kin_available(f, m)) fields.push_back(f);
  return fields;
}

int row_of(int field) {
  if (field <= kFieldContours) return field;
  if (field < kFieldVariant) return 2;
  if (field < kFieldTab) return 3;
  return field == kFieldTab ? 4 : 5 + field - kFieldPage1;
}

// The first offered field of the rows from `row` on in direction `dir`, or -1.
int field_from_row(int row, int dir, MODEL& m) {
  for (int r = row; r >= 0 && r <= 8; r += dir) {
    if (r >= 5 && g.view.tab != kTabStart) return -1;
    const std::vector<int> f = row_fields(r, m);
    if (!f.empty()) return f.front();
  }
  return -1;
}

// A field of the current table row: the one of the same column, or the first.
void settle_in_row(MODEL& m) {
  if (!kin_available(g.field, m)) g.field = kFieldPage1;
}

void scroll_to_current() {
  if (g.rows.current < g.rows.first) g.rows.first = g.rows.current;
  if (g.rows.current >= g.rows.first + kKinTableRows)
    g.rows.first = static_cast<std::int16_t>(g.rows.current - kKinTableRows + 1);
}

// Down: the next row; from the tab into its page; through a table to its end,
// and from the last row to the top.
void go_down(MODEL& m) {
  if (in_table()) {
    if (g.rows.current + 1 < table_rows(m)) {
      ++g.rows.current;
      scroll_to_current();
      settle_in_row(m);
    } else {
      g.field = kFieldType;
    }
    return;
  }
  if (g.field == kFieldTab && g.view.tab != kTabStart) {
    if (table_rows(m) > 0 || g.view.tab == kTabParams) {
      g.rows.current = g.rows.first;
      g.field = kFieldPage1;
    }
    return;
  }
  const int f = field_from_row(row_of(g.field) + 1, 1, m);
  g.field = f >= 0 ? f : kFieldType;
}

// Up: the previous row; from the top of a table to the tab.
void go_up(MODEL& m) {
  if (in_table()) {
    if (g.rows.current > 0) {
      --g.rows.current;
      scroll_to_current();
      settle_in_row(m);
    } else {
      g.field = kFieldTab;
    }
    return;
  }
  const int f = field_from_row(row_of(g.field) - 1, -1, m);
  if (f >= 0) g.field = f;
}

// Left and Right: the neighbouring offered field of the same row.
void go_along(int dir, MODEL& m) {
  if (!in_table() && row_of(g.field) != 2 && row_of(g.field) != 3) return;
  const int lo = in_table() ? kFieldPage1 : row_of(g.field) == 2 ? kFieldUnk1Par : kFieldVariant;
  const int hi = in_table() ? kFieldPage4 : row_of(g.field) == 2 ? kFieldUnk3Vec : kFieldChangePos;
  for (int f = g.field + dir; f >= lo && f <= hi; f += dir)
    if (kin_available(f, m)) {
      g.field = f;
      return;
    }
}

// Tab: the next field of the row, after its last the next row.
void go_next(MODEL& m) {
  const int before = g.field;
  go_along(1, m);
  if (g.field == before) go_down(m);
}

// PgUp and PgDn: the previous or next contour, its tables from the top.
void go_contour(int dir, MODEL& m) {
  const int k = std::clamp(g.view.contour + dir, 0, std::max(contur_count(m) - 1, 0));
  if (k == g.view.contour) return;
  recognise_current(m);
  g.view.contour = k;
  g.rows = {};
  if (!kin_available(g.field, m)) g.field = kFieldTab;
}

// The keys the window takes before the focused field, where the field would
// keep them: Up and Down in the radio groups, PgUp and PgDn in those and in
// the contours list.
bool window_first(const Control& c) {
  if (c.key != 0 || tui::alt_held(c)) return false;
  const bool radio = g.field == kFieldType || g.field == kFieldTab;
  const bool page = c.scan == tui::kScanPgUp || c.scan == tui::kScanPgDn;
  const bool vertical = c.scan == tui::kScanUp || c.scan == tui::kScanDown;
  return (radio && (page || vertical)) || (g.field == kFieldContours && page);
}

// The keys and clicks a field gave up.
std::int16_t after_field(SPASE_DAT& root) {
  Control& c = root.control;
  MODEL& m = root.model;
  if (tui::left_click(c)) {
    const int f = kin_field_at(c, m);
    if (f < 0) return g.okno.run(c);
    g.field = f;
    tui::reset_field_focus();
    kin_run_field(f, root, c);
    return kResDone;
  }
  if (!tui::key_read(c) || tui::alt_held(c)) return g.okno.run(c);
  if (c.key == tui::kChEnter) {
    recognise_current(m);
    return kResModelChanged;
  }
  if (c.key == tui::kChEscape) return kResNotMine;
  if (c.key == tui::kChTab) {
    go_next(m);
    return kResDone;
  }
  if (c.key != 0) {
    kin_type_choice(g.field, m, c.key);
    return kResDone;
  }
  switch (c.scan) {
    case tui::kScanUp: go_up(m); break;
    case tui::kScanDown: go_down(m); break;
    case tui::kScanLeft: go_along(-1, m); break;
    case tui::kScanRight: go_along(1, m); break;
    case tui::kScanPgUp: go_contour(-1, m); break;
    case tui::kScanPgDn: go_contour(1, m); break;
    default: return g.okno.run(c);
  }
  return kResDone;
}

// Where the editor stood before an event.
struct Place {
  int field;
  tui::ListView rows;
  int tab;
  const CONTUR* contour;
  int line;  // the body line of the focused field
};

Place place_now(MODEL& m) {
  return {g.field, g.rows, g.view.tab, kin_current(m), kin_field_line(g.field)};
}

// The event goes to the focused field first, unless the window takes it
// before; what the field gives up goes to the window. Then the lines that
// changed are drawn again.
std::int16_t run(SPASE_DAT& root) {
  Control& c = root.control;
  const Place before = place_now(root.model);
  const bool window_takes = tui::key_read(c) && window_first(c);
  const std::int16_t r = window_takes ? tui::kFieldLeave : kin_run_field(g.field, root, c);
  const std::int16_t result = r == tui::kFieldLeave ? after_field(root) : kResDone;
  bool moved = g.field != before.field || g.rows.current != before.rows.current ||
               g.rows.first != before.rows.first;
  // Another tab or another contour in the current entry: its tables from the top.
  if (g.view.tab != before.tab || kin_current(root.model) != before.contour) {
    g.rows = {};
    if (!kin_available(g.field, root.model)) g.field = kFieldTab;
    moved = true;
  }
  if (moved) tui::reset_field_focus();
  if (result == kResDone && (moved || r != tui::kFieldKept)) redraw(root, false, before.line);
  return result;
}

// Opening solves position 0, so that the values shown are those of it.
void prepare(SPASE_DAT& root) {
  MODEL& m = root.model;
  clamp_contour(m);
  recognise_current(m);
  m.cur_pos = 0;
  complete_args(m);
  solve_position(m);
}

// The model changed: its values are solved again at the current position.
// The windows below redraw too, over this one maybe: it is drawn whole.
void model_changed(SPASE_DAT& root) {
  complete_args(root.model);
  solve_position(root.model);
  redraw(root, true);
}

void redraw_view(SPASE_DAT& root, bool whole) { redraw(root, whole); }

}  // namespace

KinState& kin_state() { return g; }

std::int16_t kin_model_window(std::int16_t msg, SPASE_DAT& root) {
  return dialog_message({g.okno, g.title, kWinKinModel, kCol, kRow, kKinWidth, kKinHeight,
                         " Кинематическая модель ", prepare, redraw_view, run, model_changed},
                        msg, root);
}

void reset_kin_model_window() { renew(g); }

}  // namespace arkn::shell
