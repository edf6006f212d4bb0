// The dialog " Настройка панели планов положений " (window 183): what the
// plans draw. Six fields, walked by the arrows: three choices of two options
// and three check boxes. A change goes into the model at once and the plan
// is drawn again behind the dialog; F2 opens the selection list of positions
// or vectors when "выбоpочно ..." is chosen.
#include <array>
#include <string>

#include "model/cp866.h"
#include "plan_windows/plans_view.h"
#include "shell/dialog_text.h"
#include "shell/handler.h"
#include "shell/renew.h"
#include "shell/window_message.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/fields/choice_fields.h"
#include "tui/okno.h"

namespace arkn::plan_windows {

namespace {

constexpr std::int16_t kCol = 3, kRow = 4, kWidth = 50, kHeight = 9;

constexpr const char* kLines[kHeight] = {
    " Рисовать:  ( ) все положения   ( ) все вектора   ",
    "            ( ) выбоpочно ...   ( ) выбоpочно ... ",
    " ------------------------------------------------ ",
    " Кадр:  ( ) Фотогpафия  [ ] Нумеpация векторов    ",
    "        ( ) Кино        [ ] Сетка координатная    ",
    "                      [ ] Цвет положений/контуров ",
    "Help:  Таб - переход от одного поля до другого,   ",
    "    Стрелки - переход внутри поля, Пробел - выбор,",
    "F2- список выборки,Enter - выполнение,Esc - отказ.",
};

// A field: a choice of two options on two rows (options at rows r and r + 1,
// "*" at column `col`), or a check box ("x" at column `col` of row `row`).
struct FieldDef {
  bool choice;
  int row, col;
  std::int16_t PLAN_POL::*value;
  int width;  // cells of an option or of the box's label
};
constexpr int kFields = 6;
constexpr std::array<FieldDef, kFields> kDefs{{
    {true, 0, 13, &PLAN_POL::pos_mode, 17},
    {true, 0, 33, &PLAN_POL::vec_mode, 17},
    {true, 3, 9, &PLAN_POL::frame_mode, 14},
    {false, 3, 25, &PLAN_POL::numbering, 23},
    {false, 4, 25, &PLAN_POL::coord_grid, 22},
    {false, 5, 23, &PLAN_POL::colouring, 27},
}};
enum Field { kPositions, kVectors };

// The cells of one choice grid: its two options, one under the other.
struct Choice {
  tui::ChoiceGrid grid;
  std::string labels;
  std::array<std::int16_t, 2> col{}, row{0, 1}, len{}, mark{};
};

struct State {
  tui::Okno okno;
  std::string title, body;
  std::array<Choice, 3> choices;
  std::array<std::string, 3> box_labels;
  int focus = 0;
};
State g;

const FieldDef& def(int k) { return kDefs[static_cast<std::size_t>(k)]; }

// The body rows with the marks blank: the fields draw their own marks.
void build_body() {
  g.body.clear();
  for (const char* line : kLines) shell::append_line(g.body, cp866(line), kWidth);
  g.okno.text = g.body;
}

// Choice k with its options cut from the body rows and its value from the model.
tui::ChoiceGrid& choice(int k, SPASE_DAT& root) {
  Choice& ch = g.choices[static_cast<std::size_t>(k)];
  const FieldDef& d = def(k);
  const int start = d.col - 1;  // the option begins at its "("
  ch.labels.clear();
  for (int r = 0; r < 2; ++r)
    ch.labels += g.body.substr(static_cast<std::size_t>((d.row + r) * kWidth + start),
                               static_cast<std::size_t>(d.width));
  ch.len = {static_cast<std::int16_t>(d.width), static_cast<std::int16_t>(d.width)};
  ch.mark = {1, 1};
  tui::ChoiceGrid& gr = ch.grid;
  gr.page = g.okno.page;
  gr.attr_item = gr.attr_item_off = root.config.field_normal;
  gr.attr_item_cur = gr.attr_item_off_cur = root.config.field_focus;
  gr.labels = ch.labels;
  gr.count = 2;
  gr.col = static_cast<std::int16_t>(g.okno.col + start);
  gr.row = static_cast<std::int16_t>(g.okno.body_row() + d.row);
  gr.item_col = ch.col.data();
  gr.item_row = ch.row.data();
  gr.item_len = ch.len.data();
  gr.item_mark = ch.mark.data();
  gr.chosen = root.model.plan_pol.*d.value == 1 ? 1 : 0;
  if (gr.current < 0 || gr.current > 1) gr.current = gr.chosen;
  return gr;
}

// Where check box k lies on the screen.
tui::FieldPlace box_place(int k) {
  const FieldDef& d = def(k);
  return {g.okno.page, g.okno.body_row() + d.row, g.okno.col + d.col - 1, d.width};
}

std::string_view box_label(int k) {
  std::string& label = g.box_labels[static_cast<std::size_t>(k - 3)];
  const FieldDef& d = def(k);
  label = g.body.substr(static_cast<std::size_t>(d.row * kWidth + d.col - 1),
                        static_cast<std::size_t>(d.width));
  return label;
}

// Field k without the focus.
void show_field(int k, SPASE_DAT& root) {
  if (def(k).choice) {
    tui::show_choice_grid(choice(k, root), root.control);
    return;
  }
  tui::show_check_box(box_place(k), tui::FieldColors::of(root.config), box_label(k), 1,
                      root.model.plan_pol.*def(k).value, root.control);
}

// Runs field k on the event of the last poll.
std::int16_t run_field(int k, SPASE_DAT& root) {
  if (!def(k).choice)
    return tui::check_box(box_place(k), tui::FieldColors::of(root.config), box_label(k), 1,
                          root.model.plan_pol.*def(k).value, root.control);
  tui::ChoiceGrid& gr = choice(k, root);
  // Of two options Space always takes the other one.
  if (tui::char_key(root.control, tui::kChSpace)) gr.current = static_cast<std::int16_t>(1 - gr.chosen);
  const std::int16_t r = tui::choice_grid(gr, root.control);
  if (r == tui::kFieldChanged) root.model.plan_pol.*def(k).value = gr.chosen;
  return r;
}

// Draws the focused field as focused: the field runs on no event, and the
// event of the poll is kept for whoever handles it.
void focus_without_event(SPASE_DAT& root) {
  tui::reset_field_focus();
  Control& c = root.control;
  const std::int16_t key_event = c.key_event, mouse_event = c.mouse_event;
  c.key_event = c.mouse_event = 0;
  run_field(g.focus, root);
  c.key_event = key_event;
  c.mouse_event = mouse_event;
}

// The window, every field, and the focused one as focused.
void redraw(SPASE_DAT& root) {
  if (!g.okno.is_open()) return;
  g.okno.draw(root.control);
  for (int k = 0; k < kFields; ++k) show_field(k, root);
  focus_without_event(root);
}

// The field whose cells hold the pointer, or -1.
int field_under_mouse(const Control& c) {
  for (int k = 0; k < kFields; ++k) {
    const tui::FieldPlace p = box_place(k);
    const int rows = def(k).choice ? 2 : 1;
    for (int r = 0; r < rows; ++r)
      if (tui::clicked_on(c, {p.page, p.row + r, p.col, p.width})) return k;
  }
  return -1;
}

// Moves the focus by `step`; false when it would leave the first or last field.
bool move_focus(int step, SPASE_DAT& root) {
  const int k = g.focus + step;
  if (k < 0 || k >= kFields) return false;
  show_field(g.focus, root);
  g.focus = k;
  focus_without_event(root);
  return true;
}

// F2 on the positions or vectors field with "выбоpочно ..." chosen.
std::int16_t open_list(SPASE_DAT& root) {
  const PLAN_POL& p = root.model.plan_pol;
  if (g.focus == kPositions && p.pos_mode == 1) return open_in_front(pos_list, root);
  if (g.focus == kVectors && p.vec_mode == 1) return open_in_front(vec_list, root);
  return shell::kResDone;
}

// The dialog's own keys: the arrows between fields, F2, Enter and Esc.
// -1 when the key is for the focused field.
int dialog_key(SPASE_DAT& root) {
  const Control& c = root.control;
  if (tui::alt_held(c)) return -1;
  if (c.key == tui::kChEscape) return shell::kResClose;
  if (c.key == tui::kChEnter) {
    redraw_plans(root, true);
    return shell::kResDone;
  }
  if (c.key != 0) return -1;
  switch (c.scan) {
    case tui::kScanF2:
      return open_list(root);
    case tui::kScanUp:
      move_focus(-1, root);
      return shell::kResDone;
    case tui::kScanDown:
      move_focus(1, root);
      return shell::kResDone;
    case tui::kScanLeft:
      return move_focus(-1, root) ? shell::kResDone : shell::kResNotMine;
    case tui::kScanRight:
      return move_focus(1, root) ? shell::kResDone : shell::kResNotMine;
    default:
      return -1;
  }
}

std::int16_t run(SPASE_DAT& root) {
  Control& c = root.control;
  if (tui::key_read(c)) {
    const int r = dialog_key(root);
    if (r >= 0) return static_cast<std::int16_t>(r);
  } else if (tui::left_click(c)) {
    const int k = field_under_mouse(c);
    if (k >= 0 && k != g.focus) {
      show_field(g.focus, root);
      tui::reset_field_focus();
      g.focus = k;
    }
  }
  const std::int16_t r = run_field(g.focus, root);
  if (r == tui::kFieldChanged) {
    redraw_plans(root, true);
    return shell::kResDone;
  }
  if (r != tui::kFieldLeave) return shell::kResDone;
  return g.okno.run(c);
}

void open(SPASE_DAT& root) {
  g.title = cp866(" Настройка панели планов положений ");
  g.okno.setup(kWinPlanSettings, 1, 1, kCol, kRow, kWidth, kHeight, tui::kFixedSize, g.title, {},
               root.config);
  g.okno.title = g.title;
  build_body();
  shell::set_front_window(g.okno);
  if (g.okno.handle(tui::kOknoOpen, root.control) == tui::kDone) redraw(root);
}

}  // namespace

std::int16_t plan_settings(std::int16_t msg, SPASE_DAT& root) {
  return shell::window_message(msg, root, g.okno, open, run, redraw);
}

void reset_plan_settings() { shell::renew(g); }

}  // namespace arkn::plan_windows
