// The panel-settings dialog of a graph family: which positions are drawn,
// points or curve, the scale mode, equal scales and the grid. Every choice
// is in the family's record as soon as it is made; F2 on the positions
// field, with the selected positions chosen, opens the position list.
#include <array>
#include <string>

#include "graph_windows/graph_dialogs.h"
#include "graph_windows/graph_families.h"
#include "model/cp866.h"
#include "shell/dialog_text.h"
#include "shell/renew.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/fields/choice_fields.h"
#include "tui/okno.h"

namespace arkn::graph_windows {
namespace {

using namespace arkn::shell;

constexpr std::int16_t kDialogCol = 3, kDialogRow = 3, kWidth = 57, kHeight = 9;

constexpr const char* kLines[kHeight] = {
    " Рисовать:  ( ) все положения  Вид графика:  ( ) точки   ",
    "            ( ) выбоpочно ...                ( ) кривая  ",
    " ------------------------------------------------------- ",
    " Масштаб :  ( ) Единый      [ ] равномасштабность:/X=Y/  ",
    "            ( ) Различный   [ ] сетка координатная       ",
    "",
    " Help: Таб - переход от одного поля до другого,          ",
    "       Стрелки - переход внутри поля, Пробел - выбор,    ",
    "       Enter - выполнение, Esc - отказ.                  ",
};
// The row of the third scale choice, shown where the family has it.
constexpr const char* kDependentRow = "            ( ) Зависимый                                ";

enum FieldIndex { kPositions, kStyle, kScale, kEqual, kGrid, kFieldCount };

// Where the arrows take the focus from each field; -1 leaves to the menu bar.
constexpr int kRight[kFieldCount] = {kStyle, kScale, kEqual, kGrid, -1};
constexpr int kLeft[kFieldCount] = {-1, kPositions, kStyle, kScale, kEqual};
constexpr int kDown[kFieldCount] = {kScale, kEqual, kPositions, kGrid, kStyle};
constexpr int kUp[kFieldCount] = {kScale, kGrid, kPositions, kStyle, kEqual};

// A radio field: its place and its items, one per row.
struct Radio {
  int row, col, len, count_max;
};
constexpr Radio kRadios[3] = {{0, 11, 19, 2}, {0, 44, 12, 2}, {3, 11, 15, 3}};
constexpr int kCheckCol = 27, kCheckWidth = 29, kCheckMark = 2;

struct Grid {
  tui::ChoiceGrid grid;
  std::string labels;
  std::array<std::int16_t, 3> col{}, row{}, len{}, mark{};
};

struct Dialog {
  tui::Okno okno;
  std::string title, body;
  int focus = kPositions;
  std::array<Grid, 3> radios;
};
std::array<Dialog, kFamilies> g;

int scale_choices(int family) { return family_desc(family).scale_choices; }

// The record field a radio field edits.
std::int16_t& radio_value(ZAV& z, int k) {
  return k == kPositions ? z.draw_sel : k == kStyle ? z.view : z.scale_mode;
}

// The dialog's text with the current settings marked.
void build_body(int family, const ZAV& z) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  w.body.clear();
  for (int r = 0; r < kHeight; ++r) {
    const char* l = r == 5 && scale_choices(family) > 2 ? kDependentRow : kLines[r];
    std::string line = cp866(l);
    line.resize(kWidth, ' ');
    if (r == z.draw_sel && r < 2) line[13] = '*';
    if (r == z.view && r < 2) line[46] = '*';
    if (r == 3 + z.scale_mode && z.scale_mode >= 0 && z.scale_mode < scale_choices(family))
      line[13] = '*';
    if (r == 3 && z.equal_xy) line[29] = 'x';
    if (r == 4 && z.grid) line[29] = 'x';
    append_line(w.body, line, kWidth);
  }
  w.okno.text = w.body;
}

// The radio grids at the window's place, with the record's choices.
void place_radios(int family, SPASE_DAT& root) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  ZAV& z = family_record(root.model, family);
  const Config& cfg = root.config;
  for (int k = 0; k < 3; ++k) {
    Grid& r = w.radios[static_cast<std::size_t>(k)];
    const Radio& def = kRadios[k];
    const int n = k == kScale ? scale_choices(family) : def.count_max;
    r.labels.clear();
    for (int i = 0; i < n; ++i) {
      std::string line = cp866(i + def.row == 5 ? kDependentRow : kLines[def.row + i]);
      line.resize(kWidth, ' ');
      r.labels += line.substr(static_cast<std::size_t>(def.col), static_cast<std::size_t>(def.len));
      r.col[i] = 0, r.row[i] = static_cast<std::int16_t>(i);
      r.len[i] = static_cast<std::int16_t>(def.len), r.mark[i] = 2;
    }
    tui::ChoiceGrid& cg = r.grid;
    cg.page = w.okno.page;
    cg.attr_item = cfg.field_normal;
    cg.attr_item_cur = cfg.field_focus;
    cg.attr_item_off = cfg.field_normal;
    cg.attr_item_off_cur = cfg.field_focus;
    cg.labels = r.labels;
    cg.count = static_cast<std::int16_t>(n);
    cg.col = static_cast<std::int16_t>(w.okno.col + def.col);
    cg.row = static_cast<std::int16_t>(w.okno.body_row() + def.row);
    cg.item_col = r.col.data();
    cg.item_row = r.row.data();
    cg.item_len = r.len.data();
    cg.item_mark = r.mark.data();
    const std::int16_t v = radio_value(z, k);
    cg.chosen = v >= 0 && v < n ? v : -1;
    if (cg.current < 0 || cg.current >= n) cg.current = 0;
  }
}

// The check box on body row `row`.
tui::FieldPlace check_place(const Dialog& w, int row) {
  return {w.okno.page, w.okno.body_row() + row, w.okno.col + kCheckCol, kCheckWidth};
}

// The label of the check box on body row `row`, from the dialog's text.
std::string check_label(int row) {
  std::string line = cp866(kLines[row]);
  line.resize(kWidth, ' ');
  return line.substr(kCheckCol, kCheckWidth);
}

// Runs (show: only draws) field k on the event of the last poll.
std::int16_t field(int family, int k, SPASE_DAT& root, bool show) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  ZAV& z = family_record(root.model, family);
  Control& c = root.control;
  if (k == kEqual || k == kGrid) {
    const int row = k == kEqual ? 3 : 4;
    std::int16_t& flag = k == kEqual ? z.equal_xy : z.grid;
    const tui::FieldColors colors = tui::FieldColors::of(root.config);
    if (show)
      return tui::show_check_box(check_place(w, row), colors, check_label(row), kCheckMark, flag,
                                 c),
             tui::kFieldKept;
    return tui::check_box(check_place(w, row), colors, check_label(row), kCheckMark, flag, c);
  }
  tui::ChoiceGrid& cg = w.radios[static_cast<std::size_t>(k)].grid;
  if (show) return tui::show_choice_grid(cg, c), tui::kFieldKept;
  // Space steps the choice on, so that the arrows stay free to walk the fields.
  if (tui::char_key(c, tui::kChSpace) && cg.count > 0)
    cg.current = static_cast<std::int16_t>((cg.chosen + 1) % cg.count);
  const std::int16_t r = tui::choice_grid(cg, c);
  if (r == tui::kFieldChanged) radio_value(z, k) = cg.chosen;
  return r;
}

// The focused field drawn as focused, without an event.
void focus_field(int family, SPASE_DAT& root) {
  const Control saved = root.control;
  root.control.key_event = 0;
  root.control.mouse_event = 0;
  field(family, g[static_cast<std::size_t>(family)].focus, root, false);
  root.control = saved;
}

// The body, every field, then the focused one.
void redraw(int family, SPASE_DAT& root) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  if (!w.okno.is_open()) return;
  build_body(family, family_record(root.model, family));
  place_radios(family, root);
  w.okno.draw(root.control);
  for (int k = 0; k < kFieldCount; ++k) field(family, k, root, true);
  tui::mark_fields_stale();
  focus_field(family, root);
}

// Moves the focus by the table of an arrow; 51 where it leaves the dialog.
std::int16_t move_focus(int family, const int (&table)[kFieldCount], SPASE_DAT& root) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  const int to = table[w.focus];
  if (to < 0) return kResPassOn;
  w.focus = to;
  focus_field(family, root);
  return kResDone;
}

// The field under a left click, or -1.
int clicked_field(int family, SPASE_DAT& root) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  const Control& c = root.control;
  for (int k = 0; k < 3; ++k) {
    const Radio& def = kRadios[k];
    const int n = w.radios[static_cast<std::size_t>(k)].grid.count;
    for (int i = 0; i < n; ++i)
      if (tui::clicked_on(
              c, {w.okno.page, w.okno.body_row() + def.row + i, w.okno.col + def.col, def.len}))
        return k;
  }
  if (tui::clicked_on(c, check_place(w, 3))) return kEqual;
  if (tui::clicked_on(c, check_place(w, 4))) return kGrid;
  return -1;
}

// Replaces the dialog by the position list of the family.
std::int16_t open_list(int family, SPASE_DAT& root) {
  g[static_cast<std::size_t>(family)].okno.close(root.control);
  windows()[0] = {position_list(family), nullptr};
  send(0, kMsgOpen, root);
  return kResDone;
}

// What the dialog does with an event the focused field left to it.
std::int16_t dialog_event(int family, SPASE_DAT& root) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  Control& c = root.control;
  if (tui::right_click(c)) return kResClose;
  if (tui::left_click(c)) {
    const int k = clicked_field(family, root);
    if (k < 0) return w.okno.run(c);
    w.focus = k;
    field(family, k, root, false);
    return kResDone;
  }
  if (!tui::key_read(c) || tui::alt_held(c)) return w.okno.run(c);
  const ZAV& z = family_record(root.model, family);
  if (c.key == tui::kChEnter) return kResReopen;
  if (c.key == tui::kChEscape) return kResClose;
  if (c.key == tui::kChTab) {
    w.focus = (w.focus + 1) % kFieldCount;
    focus_field(family, root);
    return kResDone;
  }
  if (c.key != 0) return w.okno.run(c);
  switch (c.scan) {
    case tui::kScanRight: return move_focus(family, kRight, root);
    case tui::kScanLeft: return move_focus(family, kLeft, root);
    case tui::kScanDown: return move_focus(family, kDown, root);
    case tui::kScanUp: return move_focus(family, kUp, root);
    case tui::kScanF2:
      if (w.focus == kPositions && z.draw_sel == 1) return open_list(family, root);
      return kResDone;
    default: return w.okno.run(c);
  }
}

// The arrows walk the fields by the table before a field sees them.
bool arrow_key(const Control& c) {
  return tui::key_read(c) && c.key == 0 && !tui::alt_held(c) &&
         (c.scan == tui::kScanUp || c.scan == tui::kScanDown || c.scan == tui::kScanLeft ||
          c.scan == tui::kScanRight);
}

// The focused field first, but for the arrows, which walk the fields.
std::int16_t run(int family, SPASE_DAT& root) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  if (!arrow_key(root.control)) {
    const std::int16_t r = field(family, w.focus, root, false);
    if (r == tui::kFieldChanged) {
      build_body(family, family_record(root.model, family));
      return kResDone;
    }
    if (r != tui::kFieldLeave) return kResDone;
  }
  return dialog_event(family, root);
}

// Opens the dialog with the record's settings marked.
void open(int family, SPASE_DAT& root) {
  Dialog& w = g[static_cast<std::size_t>(family)];
  const FamilyDesc& d = family_desc(family);
  w.title = cp866(d.settings_title);
  w.okno.setup(d.settings_number, 1, 1, kDialogCol, kDialogRow, kWidth, kHeight, tui::kFixedSize,
               w.title, {}, root.config);
  w.okno.title = w.title;
  build_body(family, family_record(root.model, family));
  if (open_in_front(w.okno, root)) redraw(family, root);
}

using Ops = DialogOps<g, open, run, redraw>;

}  // namespace

Handler settings_dialog(int family) { return family_handler<Ops>(family); }

void reset_settings_dialogs() {
  for (Dialog& w : g) renew(w);
}

}  // namespace arkn::graph_windows
