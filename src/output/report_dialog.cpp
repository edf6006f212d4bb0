// The dialog " Печать параметров, таблиц, зависимостей ": where the report
// goes and which sections it holds. Every choice is written into the report
// options of the model at once, so it travels with the model file; Enter
// writes the report, F2 on a section with settings opens their window.
#include <array>
#include <string>

#include "graph_windows/graph_dialogs.h"
#include "kinematics/recompute_series.h"
#include "model/cp866.h"
#include "output/output_windows.h"
#include "output/report_screen.h"
#include "report/report_destinations.h"
#include "shell/dialog_text.h"
#include "shell/pulldown.h"
#include "shell/renew.h"
#include "shell/window_kinds.h"
#include "shell/window_message.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/fields/choice_fields.h"
#include "tui/fields/text_field.h"
#include "tui/okno.h"

namespace arkn::output {

using namespace arkn::shell;

namespace {

constexpr std::int16_t kCol = 8, kRow = 2, kWidth = 56, kHeight = 18;
constexpr int kMark = 2;  // the mark's place in a check box or a radio item

constexpr const char* kLines[kHeight] = {
    " Вывод:   [ ] на печать  [ ] на панель  [ ] в файл      ",
    " Имя файла вывода: ",
    " ----------------------------------------------------   ",
    " Выводить:  ( ) Все положения  ( ) Все вектора          ",
    "            ( ) Выбоpочно ...  ( ) Выбоpочно ...        ",
    "  (для редакторование списка выборки нажмите F2)        ",
    " ----------------------------------------------------   ",
    " [ ] Параметры модели         [ ] Массов.характеристики ",
    " [ ] Аргументы модели         [ ] Силы                  ",
    " [ ] Параметрическая формула  [ ] Моменты               ",
    " [ ] Расчетная формула        [ ] Приведен.нагрузка и   ",
    " [ ] Параметры векторов           инерцион. хар-ки (F2) ",
    " [ ] Скорости                 [ ] Динамич. показ.  (F2) ",
    " [ ] Ускорения                [ ] Реакции в кинем.парах ",
    " [ ] Сложение параметров (F2) [ ] Углы между вект-ми(F2)",
    " [ ] Координаты векторов      [ ] Экспорт модели в dxf  ",
    " [ ] Зависимости парам-ов(F2)     (файл ark_dxf.dxf)    ",
    " [ ] Приращения,1,2 произ(F2) [ ] Координаты центра масс",
};

// What F2 opens: the numbering dialog of a graph family (windows 191, 201,
// 251, 261, 271), or the increments window.
constexpr std::int16_t kSumsSettings = kFamilySums;
constexpr std::int16_t kDepsSettings = kFamilyDependencies;
constexpr std::int16_t kReducedSettings = kFamilyReduced;
constexpr std::int16_t kIndicatorSettings = kFamilyIndicators;
constexpr std::int16_t kAngleSettings = kFamilyAngles;
constexpr std::int16_t kNoSettings = -1;

enum class Kind { Check, Text, Radio };

// One field: its kind, line, column and width in the body, the flag it
// edits, and the window F2 opens on it.
struct FieldDef {
  Kind kind;
  int line, col, width;
  std::int16_t Prn_op::*flag;
  std::int16_t settings = kNoSettings;
};

constexpr int kFieldCount = 26;
constexpr int kLeft = 0, kLeftWidth = 29, kRight = 29, kRightWidth = 27;

const std::array<FieldDef, kFieldCount> kFields{{
    {Kind::Check, 0, 9, 15, &Prn_op::to_printer},
    {Kind::Check, 0, 24, 15, &Prn_op::to_panel},
    {Kind::Check, 0, 39, 12, &Prn_op::to_file},
    {Kind::Text, 1, 19, 32, nullptr},
    {Kind::Radio, 3, 11, 19, &Prn_op::positions_sel},
    {Kind::Radio, 3, 30, 19, &Prn_op::vectors_sel},
    {Kind::Check, 7, kLeft, kLeftWidth, &Prn_op::s_model},
    {Kind::Check, 8, kLeft, kLeftWidth, &Prn_op::s_args},
    {Kind::Check, 9, kLeft, kLeftWidth, &Prn_op::s_param_formula},
    {Kind::Check, 10, kLeft, kLeftWidth, &Prn_op::s_calc_formula},
    {Kind::Check, 11, kLeft, kLeftWidth, &Prn_op::s_params},
    {Kind::Check, 12, kLeft, kLeftWidth, &Prn_op::s_speeds},
    {Kind::Check, 13, kLeft, kLeftWidth, &Prn_op::s_accels},
    {Kind::Check, 14, kLeft, kLeftWidth, &Prn_op::s_sums, kSumsSettings},
    {Kind::Check, 15, kLeft, kLeftWidth, &Prn_op::s_coords},
    {Kind::Check, 16, kLeft, kLeftWidth, &Prn_op::s_deps, kDepsSettings},
    {Kind::Check, 17, kLeft, kLeftWidth, &Prn_op::s_increments, kWinIncrements},
    {Kind::Check, 7, kRight, kRightWidth, &Prn_op::s_masses},
    {Kind::Check, 8, kRight, kRightWidth, &Prn_op::s_forces},
    {Kind::Check, 9, kRight, kRightWidth, &Prn_op::s_moments},
    {Kind::Check, 10, kRight, kRightWidth, &Prn_op::s_reduced, kReducedSettings},
    {Kind::Check, 12, kRight, kRightWidth, &Prn_op::s_dynamics, kIndicatorSettings},
    {Kind::Check, 13, kRight, kRightWidth, &Prn_op::s_reactions},
    {Kind::Check, 14, kRight, kRightWidth, &Prn_op::s_angles, kAngleSettings},
    {Kind::Check, 15, kRight, kRightWidth, &Prn_op::to_dxf},
    {Kind::Check, 17, kRight, kRightWidth, &Prn_op::s_mass_centres},
}};

// A radio group of two items, one below the other.
struct Radio {
  std::array<std::int16_t, 2> col{0, 0}, row{0, 1}, len{19, 19}, mark{kMark, kMark};
  std::string labels;
  tui::ChoiceGrid grid;
};

struct State {
  tui::Okno okno;
  std::string title, body;
  std::array<std::string, kHeight> lines;  // CP866, without the marks
  std::array<Radio, 2> radios;             // fields 4 and 5
  int focus = 0;
  std::int16_t scroll = 0, cursor = 0;     // of the file name field
};
State g;

// The characters of the file name the text field edits, its NUL left out.
std::span<char> file_name(MODEL& m) {
  auto& b = m.prn_op.report_file.bytes;
  return {b.data(), b.size() - 1};
}

// The line texts, converted once.
void build_lines() {
  for (int r = 0; r < kHeight; ++r) g.lines[r] = cp866(kLines[r]);
}

// A field's label: the cells of its line it covers.
std::string label_of(const FieldDef& f) {
  std::string line = g.lines[static_cast<std::size_t>(f.line)];
  line.resize(kWidth, ' ');
  return line.substr(static_cast<std::size_t>(f.col), static_cast<std::size_t>(f.width));
}

// The body with the marks of the model's choices and the file name.
void build_body(const MODEL& m) {
  std::array<std::string, kHeight> lines = g.lines;
  for (std::string& l : lines) l.resize(kWidth, ' ');
  std::string name(m.prn_op.report_file.raw());
  lines[1] = g.lines[1] + name + " ";
  for (const FieldDef& f : kFields) {
    if (f.kind == Kind::Check)
      lines[f.line][f.col + kMark] = m.prn_op.*f.flag ? tui::kCheckMark : ' ';
    if (f.kind == Kind::Radio)
      for (int item = 0; item < 2; ++item)
        lines[f.line + item][f.col + kMark] = m.prn_op.*f.flag == item ? tui::kChoiceMark : ' ';
  }
  g.body.clear();
  for (const std::string& l : lines) append_line(g.body, l, kWidth);
  g.okno.text = g.body;
}

// The place of a field on the screen.
tui::FieldPlace place(const FieldDef& f) {
  return {g.okno.page, g.okno.body_row() + f.line, g.okno.col + f.col, f.width};
}

// The radio group of field k (4 or 5), placed where the window is, showing
// the model's choice.
tui::ChoiceGrid& radio_grid(int k, SPASE_DAT& root) {
  const FieldDef& f = kFields[static_cast<std::size_t>(k)];
  Radio& r = g.radios[static_cast<std::size_t>(k - 4)];
  tui::ChoiceGrid& grid = r.grid;
  if (r.labels.empty()) {
    for (int item = 0; item < 2; ++item) {
      std::string l = g.lines[static_cast<std::size_t>(f.line + item)];
      l.resize(kWidth, ' ');
      r.labels += l.substr(static_cast<std::size_t>(f.col), static_cast<std::size_t>(f.width));
    }
  }
  const Config& cfg = root.config;
  grid.page = g.okno.page;
  grid.attr_item = grid.attr_item_off = cfg.field_normal;
  grid.attr_item_cur = grid.attr_item_off_cur = cfg.field_focus;
  grid.labels = r.labels;
  grid.count = 2;
  grid.col = static_cast<std::int16_t>(g.okno.col + f.col);
  grid.row = static_cast<std::int16_t>(g.okno.body_row() + f.line);
  grid.item_col = r.col.data();
  grid.item_row = r.row.data();
  grid.item_len = r.len.data();
  grid.item_mark = r.mark.data();
  grid.chosen = root.model.prn_op.*f.flag ? 1 : 0;
  return grid;
}

// Runs field k on the event in `c` (no event: it draws itself focused).
std::int16_t run_field(int k, SPASE_DAT& root, Control& c) {
  const FieldDef& f = kFields[static_cast<std::size_t>(k)];
  const tui::FieldColors colors = tui::FieldColors::of(root.config);
  Prn_op& p = root.model.prn_op;
  switch (f.kind) {
    case Kind::Check:
      return tui::check_box(place(f), colors, label_of(f), kMark, p.*f.flag, c);
    case Kind::Text:
      return tui::text_field(place(f), colors, file_name(root.model), g.scroll, g.cursor, c);
    case Kind::Radio: {
      tui::ChoiceGrid& grid = radio_grid(k, root);
      const std::int16_t r = tui::choice_grid(grid, c);
      p.*f.flag = grid.chosen;
      return r;
    }
  }
  return tui::kFieldLeave;
}

// Draws field k without focus.
void show_field(int k, SPASE_DAT& root) {
  const FieldDef& f = kFields[static_cast<std::size_t>(k)];
  const tui::FieldColors colors = tui::FieldColors::of(root.config);
  Control& c = root.control;
  switch (f.kind) {
    case Kind::Check:
      tui::show_check_box(place(f), colors, label_of(f), kMark, root.model.prn_op.*f.flag, c);
      break;
    case Kind::Text:
      tui::show_text_field(place(f), colors, file_name(root.model), g.scroll, c);
      break;
    case Kind::Radio:
      tui::show_choice_grid(radio_grid(k, root), c);
      break;
  }
}

// Gives field k the focus and lets it draw itself focused.
void focus_field(int k, SPASE_DAT& root) {
  g.focus = k;
  Control quiet = root.control;
  quiet.key_event = quiet.mouse_event = 0;
  run_field(k, root, quiet);
}

// Every field, the focused one last and as focused.
void draw_fields(SPASE_DAT& root) {
  tui::reset_field_focus();
  for (int k = 0; k < kFieldCount; ++k)
    if (k != g.focus) show_field(k, root);
  focus_field(g.focus, root);
}

// The window and its fields again, with the choices of the model.
void redraw(SPASE_DAT& root) {
  if (!g.okno.is_open()) return;
  build_body(root.model);
  g.okno.draw(root.control);
  draw_fields(root);
}

// Sets up and opens the dialog; the focus stays where it was.
void open(SPASE_DAT& root) {
  if (g.lines[0].empty()) build_lines();
  g.title = cp866(" Печать параметров, таблиц, зависимостей ");
  g.okno.setup(kWinReport, 1, 1, kCol, kRow, kWidth, kHeight, tui::kFixedSize, g.title, {},
               root.config);
  g.okno.title = g.title;
  build_body(root.model);
  set_front_window(g.okno);
  if (g.okno.handle(tui::kOknoOpen, root.control) == tui::kDone) draw_fields(root);
}

// The field under the pointer, or -1.
int field_under_mouse(const Control& c) {
  const tui::Cell at = tui::mouse_cell(c);
  for (int k = 0; k < kFieldCount; ++k) {
    const FieldDef& f = kFields[static_cast<std::size_t>(k)];
    const int rows = f.kind == Kind::Radio ? 2 : 1;
    const int row = g.okno.body_row() + f.line, col = g.okno.col + f.col;
    if (at.row >= row && at.row < row + rows && at.col >= col && at.col < col + f.width) return k;
  }
  return -1;
}

// Enter: the report goes to every destination chosen; the messages go to the
// bottom row of the dialog's page.
std::int16_t write(SPASE_DAT& root) {
  ScreenMessages messages(root);
  write_report(root.model, g.okno.page, root.control.rows - 1, 2, messages);
  return kResClose;
}

// A graph family's numbering dialog in front of the report dialog. Sideways
// from its count it hands the key on to the window below, which in front of
// its graph window opens the neighbouring dialog; here the loop would follow
// that key with an Enter and write the report, so the dialog only closes.
template <int Family>
std::int16_t numbering_in_front(std::int16_t msg, SPASE_DAT& root) {
  const std::int16_t r = graph_windows::numbering_dialog(Family)(msg, root);
  return msg == kMsgRun && r == kResPassOn ? kResClose : r;
}
constexpr Handler kNumberingInFront[] = {
    numbering_in_front<kFamilyDependencies>, numbering_in_front<kFamilySums>,
    numbering_in_front<kFamilyAngles>, numbering_in_front<kFamilyReduced>,
    numbering_in_front<kFamilyIndicators>};

// F2 on a section with settings: their window comes in front of the dialog,
// or forward when it is open already (a numbering dialog also when its graph
// window opened it).
std::int16_t open_settings(std::int16_t settings, SPASE_DAT& root) {
  const bool increments = settings == kWinIncrements;
  const Handler h = increments ? handler_of(Win::Increments)
                               : kNumberingInFront[static_cast<std::size_t>(settings)];
  if (h == nullptr) return kResDone;
  int n = find_handler(h);
  if (n < 0 && !increments) n = find_handler(graph_windows::numbering_dialog(settings));
  if (n > 0) {
    win_raise(n, root);
    return kResDone;
  }
  win_insert();
  windows()[0] = {h, nullptr};
  h(kMsgOpen, root);
  return kResDone;
}

// Radio groups: Up on the first item and Down on the last go on to the
// neighbouring field, Left and Right always; the other arrows stay inside.
bool leaves_radio(int k, const Control& c) {
  if (kFields[static_cast<std::size_t>(k)].kind != Kind::Radio || c.key != 0) return false;
  const int current = g.radios[static_cast<std::size_t>(k - 4)].grid.current;
  return c.scan == tui::kScanLeft || c.scan == tui::kScanRight ||
         (c.scan == tui::kScanUp && current == 0) || (c.scan == tui::kScanDown && current == 1);
}

// The keys the fields leave to the dialog.
std::int16_t dialog_key(SPASE_DAT& root) {
  const Control& c = root.control;
  if (c.key == tui::kChEnter) return write(root);
  if (c.key == tui::kChEscape) return kResClose;
  if (c.key == 0 && (c.scan == tui::kScanUp || c.scan == tui::kScanLeft)) {
    show_field(g.focus, root);
    focus_field((g.focus + kFieldCount - 1) % kFieldCount, root);
    return kResDone;
  }
  if (c.key == 0 && (c.scan == tui::kScanDown || c.scan == tui::kScanRight)) {
    show_field(g.focus, root);
    focus_field((g.focus + 1) % kFieldCount, root);
    return kResDone;
  }
  // The field drew itself without focus when it let the key go; it stays
  // the focused one, also under a window opened now.
  focus_field(g.focus, root);
  if (c.key == 0 && c.scan == tui::kScanF2) {
    const std::int16_t s = kFields[static_cast<std::size_t>(g.focus)].settings;
    return s != kNoSettings ? open_settings(s, root) : kResDone;
  }
  return g.okno.run(root.control);
}

// A left click outside the focused field: the field under it takes the
// focus and the click; elsewhere the window handles it.
std::int16_t dialog_click(SPASE_DAT& root) {
  const int k = field_under_mouse(root.control);
  if (k < 0) {
    const std::int16_t w = g.okno.run(root.control);
    return w == tui::kCloseMe ? kResClose : w;
  }
  show_field(g.focus, root);
  g.focus = k;
  run_field(k, root, root.control);
  return kResDone;
}

// The focused field first; what it leaves goes to the dialog.
std::int16_t run(SPASE_DAT& root) {
  Control& c = root.control;
  if (tui::key_read(c) && leaves_radio(g.focus, c)) return dialog_key(root);
  const std::int16_t r = run_field(g.focus, root, c);
  if (r == tui::kFieldEnter) return write(root);
  if (r == tui::kFieldCancel) return kResClose;
  if (r == tui::kFieldChanged && kFields[static_cast<std::size_t>(g.focus)].kind == Kind::Text)
    build_body(root.model);
  if (r != tui::kFieldLeave) return kResDone;
  if (tui::key_read(c)) return dialog_key(root);
  if (tui::right_click(c)) return kResNotMine;
  if (tui::left_click(c)) return dialog_click(root);
  const std::int16_t w = g.okno.run(c);
  return w == tui::kCloseMe ? kResClose : w;
}

}  // namespace

std::int16_t report_dialog(std::int16_t msg, SPASE_DAT& root) {
  return shell::window_message(msg, root, g.okno, open, run, redraw);
}

void reset_report_dialog() { renew(g); }

}  // namespace arkn::output
