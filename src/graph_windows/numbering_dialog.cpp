// The numbering dialog of a graph family: how many series, and for each its
// vectors, its axis codes and (for the sums) its operation. The count and
// one row per series, walked with the arrows; the values go into the
// family's record as they are typed or stepped.
#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "graph_windows/graph_dialogs.h"
#include "graph_windows/graph_families.h"
#include "graphs/axis.h"
#include "graphs/sums.h"
#include "model/access.h"
#include "model/cp866.h"
#include "shell/dialog_text.h"
#include "shell/renew.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/fields/choice_fields.h"
#include "tui/fields/int_field.h"
#include "tui/okno.h"

namespace arkn::graph_windows {
namespace {

using namespace arkn::shell;

constexpr std::int16_t kDialogCol = 3, kDialogRow = 3;
constexpr int kVecWidth = 3, kCodeWidth = 2, kCountWidth = 2;

struct Dialog {
  tui::Okno okno;
  std::string title, body;
  int rows = 0;             // series rows shown since the last opening
  bool on_count = true;     // the focus is on the count ...
  int row = 0, column = 0;  // ... or on this field of a series row
  std::array<std::int16_t, 2 * kMaxSeries>
      code_step{};  // the code fields' positions in their lists
};
std::array<Dialog, kFamilies> g;

// The dimension whose code rule the family's code fields follow.
int code_space(const FamilyDesc& d, const MODEL& m) {
  return d.codes == CodeSet::Model ? m.space_mode : 0;
}

// The code indices a code field steps through, in table order.
std::vector<int> code_list(const FamilyDesc& d, const MODEL& m) {
  switch (d.codes) {
    case CodeSet::Reduced: return {0, 1, 2, 3, 4, 5, 6, 7, 8};
    case CodeSet::Indicators: return {0, 1, 2};
    default:
      if (is_spatial(m.space_mode)) return {0, 9, 10, 11, 12, 13, 14, 15, 16, 17};
      return {0, 1, 2, 3, 4, 5, 6};
  }
}

// The two letters of every code of the list, one after another.
std::string code_options(const ZAV& z, const std::vector<int>& list) {
  std::string s;
  for (int k : list) {
    const auto ch = code_chars(z.codes, k);
    s.append(ch.begin(), ch.end());
  }
  return s;
}

bool is_x(Column c) { return c == Column::XVec || c == Column::XCode; }

// The position of a series' axis code in the list; 0 for a code outside it.
std::int16_t code_position(const FamilyDesc& d, const MODEL& m, const Graf& s, bool x) {
  const int idx = x ? code_index(code_space(d, m), s.x_type, s.x_par)
                    : code_index(code_space(d, m), s.y_type, s.y_par);
  const std::vector<int> list = code_list(d, m);
  for (std::size_t k = 0; k < list.size(); ++k)
    if (list[k] == idx) return static_cast<std::int16_t>(k);
  return 0;
}

// Writes the code at position k of the list into the series' axis.
void set_code(const FamilyDesc& d, const MODEL& m, Graf& s, bool x, int k) {
  const std::vector<int> list = code_list(d, m);
  int type = 0, par = 0;
  if (k < 0 || k >= static_cast<int>(list.size()) ||
      !axis_of_code(code_space(d, m), list[static_cast<std::size_t>(k)], type, par))
    return;
  (x ? s.x_type : s.y_type) = static_cast<std::int16_t>(type);
  (x ? s.x_par : s.y_par) = static_cast<std::int16_t>(par);
}

// Writes `text` over `line` from column `col`.
void put_at(std::string& line, int col, std::string_view text) {
  for (std::size_t k = 0; k < text.size(); ++k)
    if (col + k < line.size()) line[col + k] = text[k];
}

// A header row with the largest count for "%2d" and n_graf for "%-2d".
std::string header_row(const char* utf8, int n) {
  std::string s = cp866(utf8);
  char buf[8];
  for (const auto& [fmt, value] : {std::pair{"%-2d", n}, std::pair{"%2d", kMaxSeries}}) {
    const std::size_t at = s.find(fmt);
    if (at == std::string::npos) continue;
    std::snprintf(buf, sizeof buf, fmt, value);
    s.replace(at, std::string_view(fmt).size(), buf);
  }
  return s;
}

// The text of series row i: its number, vectors, codes and operation.
std::string series_row(const FamilyDesc& d, const MODEL& m, const ZAV& z, int i) {
  std::string line = cp866(d.row_template);
  const Graf& s = z.graf[static_cast<std::size_t>(i)];
  char buf[16];
  std::snprintf(buf, sizeof buf, d.number_right ? "%2d" : "%-2d", i + 1);
  put_at(line, d.number_col, buf);
  const int space = code_space(d, m);
  for (int k = 0; k < d.n_columns; ++k) {
    const NumberingColumn& col = d.columns[k];
    switch (col.what) {
      case Column::XVec:
      case Column::YVec:
        std::snprintf(buf, sizeof buf, "%-3d", col.what == Column::XVec ? s.x_vec : s.y_vec);
        put_at(line, col.col, buf);
        break;
      case Column::XCode:
      case Column::YCode: {
        const bool x = col.what == Column::XCode;
        const auto ch = code_chars(z.codes, x ? code_index(space, s.x_type, s.x_par)
                                              : code_index(space, s.y_type, s.y_par));
        put_at(line, col.col, std::string_view(ch.data(), 2));
        break;
      }
      case Column::Op: put_at(line, col.col, std::string(1, op_symbol(m.sum_par, s.op))); break;
    }
  }
  return line;
}

// The dialog's text for the series count it opens with.
void build_body(int family, const MODEL& m) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  const FamilyDesc& d = family_desc(family);
  const ZAV& z = family_record(const_cast<MODEL&>(m), family);
  w.body.clear();
  for (int r = 0; r < d.header_rows; ++r)
    append_line(w.body, header_row(d.header[r], z.n_graf), d.numbering_width);
  for (int i = 0; i < w.rows; ++i) append_line(w.body, series_row(d, m, z, i), d.numbering_width);
  w.okno.text = w.body;
}

// A field at (row, col) of the dialog.
tui::FieldPlace place(const Dialog& w, int row, int col, int width) {
  return {w.okno.page, w.okno.body_row() + row, w.okno.col + col, width};
}

// Cells of the field of a column.
int field_width(Column c) {
  switch (c) {
    case Column::XVec:
    case Column::YVec: return kVecWidth;
    case Column::Op: return 1;
    default: return kCodeWidth;
  }
}

// Runs (show: only draws) the count field, or field `column` of series row `row`.
std::int16_t field(int family, bool count, int row, int column, SPASE_DAT& root, bool show) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  const FamilyDesc& d = family_desc(family);
  MODEL& m = root.model;
  ZAV& z = family_record(m, family);
  Control& c = root.control;
  const tui::FieldColors colors = tui::FieldColors::of(root.config);
  if (count) {
    const tui::FieldPlace p = place(w, 0, d.count_col, kCountWidth);
    if (show) return tui::show_int_field(p, colors, z.n_graf, c), tui::kFieldKept;
    return tui::int_field(p, colors, 1, kMaxSeries, false, z.n_graf, c);
  }
  const NumberingColumn& col = d.columns[column];
  Graf& s = z.graf[static_cast<std::size_t>(row)];
  const tui::FieldPlace p = place(w, d.header_rows + row, col.col, field_width(col.what));
  switch (col.what) {
    case Column::XVec:
    case Column::YVec: {
      std::int16_t& v = col.what == Column::XVec ? s.x_vec : s.y_vec;
      if (show) return tui::show_int_field(p, colors, v, c), tui::kFieldKept;
      return tui::int_field(p, colors, 1, kMaxVec, false, v, c);
    }
    case Column::Op: {
      const std::string ops = "+-*/ ";
      const int n = s.op == kSumNone ? 5 : 4;
      if (show) return tui::show_cycler(p, colors, ops, n, s.op, c), tui::kFieldKept;
      return tui::cycler(p, colors, ops, n, s.op, c);
    }
    default: {
      const bool x = is_x(col.what);
      std::int16_t& k = w.code_step[static_cast<std::size_t>(2 * row + (x ? 0 : 1))];
      k = code_position(d, m, s, x);
      const std::vector<int> list = code_list(d, m);
      const std::string options = code_options(z, list);
      const int n = static_cast<int>(list.size());
      if (show) return tui::show_cycler(p, colors, options, n, k, c), tui::kFieldKept;
      const std::int16_t r = tui::cycler(p, colors, options, n, k, c);
      if (r == tui::kFieldChanged) set_code(d, m, s, x, k);
      return r;
    }
  }
}

// The focused field on the event of the last poll.
std::int16_t run_focused(int family, SPASE_DAT& root) {
  const Dialog& w = g[static_cast<std::size_t>(family)];
  return field(family, w.on_count, w.row, w.column, root, false);
}

// The focused field drawn as focused, without an event.
void focus_field(int family, SPASE_DAT& root) {
  Control quiet = root.control;
  quiet.key_event = 0;
  quiet.mouse_event = 0;
  Control saved = root.control;
  root.control = quiet;
  run_focused(family, root);
  root.control = saved;
}

// The body, every field, then the focused one.
void redraw(int family, SPASE_DAT& root) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  if (!w.okno.is_open()) return;
  build_body(family, root.model);
  w.okno.draw(root.control);
  const FamilyDesc& d = family_desc(family);
  field(family, true, 0, 0, root, true);
  for (int r = 0; r < w.rows; ++r)
    for (int k = 0; k < d.n_columns; ++k) field(family, false, r, k, root, true);
  tui::mark_fields_stale();
  focus_field(family, root);
}

// Moves the focus by an arrow key; 51 for Left or Right on the count.
std::int16_t arrow(int family, std::uint8_t scan, SPASE_DAT& root) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  const int cols = family_desc(family).n_columns;
  const bool across = scan == tui::kScanLeft || scan == tui::kScanRight;
  if (w.on_count) {
    if (across) return kResPassOn;
    w.on_count = w.rows == 0;
  } else if (across) {
    w.column = (w.column + (scan == tui::kScanRight ? 1 : cols - 1)) % cols;
  } else if (scan == tui::kScanUp) {
    if (w.row == 0)
      w.on_count = true;
    else
      --w.row;
  } else {
    if (w.row + 1 >= w.rows)
      w.on_count = true;
    else
      ++w.row;
  }
  focus_field(family, root);
  return kResDone;
}

// Gives the focus to the field under a left click: the count, then column by
// column over the rows. False when the click is on none.
bool focus_clicked(int family, SPASE_DAT& root) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  const FamilyDesc& d = family_desc(family);
  if (tui::clicked_on(root.control, place(w, 0, d.count_col, kCountWidth))) {
    w.on_count = true;
    return true;
  }
  for (int k = 0; k < d.n_columns; ++k)
    for (int r = 0; r < w.rows; ++r)
      if (tui::clicked_on(root.control, place(w, d.header_rows + r, d.columns[k].col,
                                              field_width(d.columns[k].what)))) {
        w.on_count = false, w.row = r, w.column = k;
        return true;
      }
  return false;
}

// What the dialog does with an event the focused field left to it.
std::int16_t dialog_event(int family, SPASE_DAT& root) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  Control& c = root.control;
  if (tui::right_click(c)) return kResClose;
  if (tui::left_click(c)) {
    if (!focus_clicked(family, root)) return w.okno.run(c);
    run_focused(family, root);
    return kResDone;
  }
  if (!tui::key_read(c) || tui::alt_held(c)) return w.okno.run(c);
  if (c.key == tui::kChEnter) return kResReopen;
  if (c.key == tui::kChEscape) return kResClose;
  if (c.key == tui::kChTab) return arrow(family, tui::kScanRight, root);
  if (c.key == 0 && (c.scan == tui::kScanUp || c.scan == tui::kScanDown ||
                     c.scan == tui::kScanLeft || c.scan == tui::kScanRight))
    return arrow(family, c.scan, root);
  return w.okno.run(c);
}

// The focused field first, then the dialog's own keys and clicks.
std::int16_t run(int family, SPASE_DAT& root) {
  if (run_focused(family, root) != tui::kFieldLeave) return kResDone;
  return dialog_event(family, root);
}

// Opens the dialog one row per series, the focus where it was.
void open(int family, SPASE_DAT& root) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  const FamilyDesc& d = family_desc(family);
  const ZAV& z = family_record(root.model, family);
  w.rows = graf_count(z);
  if (w.row >= w.rows) w.row = 0;
  if (w.rows == 0) w.on_count = true;
  w.title = cp866(d.numbering_title);
  w.okno.setup(d.numbering_number, 1, 1, kDialogCol, kDialogRow, d.numbering_width,
               static_cast<std::int16_t>(d.header_rows + w.rows), tui::kFixedSize, w.title, {},
               root.config);
  w.okno.height = static_cast<std::int16_t>(d.header_rows + w.rows);
  w.okno.title = w.title;
  build_body(family, root.model);
  if (open_in_front(w.okno, root)) redraw(family, root);
}

using Ops = DialogOps<g, open, run, redraw>;

}  // namespace

Handler numbering_dialog(int family) { return family_handler<Ops>(family); }

void reset_numbering_dialogs() {
  for (Dialog& w : g) renew(w);
}

}  // namespace arkn::graph_windows
