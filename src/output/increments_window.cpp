// The window " Приращение,1-я,2-я производные ": which parameter of which
// vector the increments table of the report follows, and the drawing scale
// of its lengths. It opens from the report dialog (F2 on the increments
// section); every change is in the model at once.
#include <array>
#include <cstdio>
#include <string>

#include "model/cp866.h"
#include "model/limits.h"
#include "output/output_windows.h"
#include "shell/dialog_text.h"
#include "shell/renew.h"
#include "shell/window_message.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/fields/choice_fields.h"
#include "tui/fields/int_field.h"
#include "tui/fields/real_field.h"
#include "tui/okno.h"

namespace arkn::output {

using namespace arkn::shell;

namespace {

constexpr std::int16_t kCol = 10, kRow = 22, kWidth = 40, kHeight = 2;  // below the dialog
constexpr int kScaleCol = 25, kScaleWidth = 13;
constexpr int kVectorCol = 35, kVectorWidth = 3;
enum Field { kScale, kKind, kVector };
constexpr int kFields = 3;

struct State {
  tui::Okno okno;
  std::string title, body, labels;
  std::array<std::int16_t, 2> item_col{2, 13}, item_row{0, 0}, item_len{9, 8}, item_mark{1, 1};
  tui::ChoiceGrid grid;
  int focus = kScale;
};
State g;

// The two rows with the model's scale, kind and vector.
void build_body(const MODEL& m) {
  char scale[32], vec[16];
  std::snprintf(scale, sizeof scale, "%-13.7g", m.z_v.zv_scale);
  std::snprintf(vec, sizeof vec, "%-2d", m.z_v.zv_vec);
  std::string kind_row = cp866("  ( ) длина  ( ) угол   вектора N: ") + vec + " ";
  kind_row[m.z_v.zv_kind == 0 ? 3 : 14] = tui::kChoiceMark;
  g.body.clear();
  append_line(g.body, cp866(" Масштабный коэффициент: ") + scale + " ", kWidth);
  append_line(g.body, kind_row, kWidth);
  g.okno.text = g.body;
}

// A place on row `row` of the body.
tui::FieldPlace at(int row, int col, int width) {
  return {g.okno.page, g.okno.body_row() + row, g.okno.col + col, width};
}

// The choice of length or angle, placed where the window is.
tui::ChoiceGrid& kind_grid(SPASE_DAT& root) {
  tui::ChoiceGrid& k = g.grid;
  if (g.labels.empty()) g.labels = cp866("( ) длина  ( ) угол");
  k.page = g.okno.page;
  k.attr_item = k.attr_item_off = root.config.field_normal;
  k.attr_item_cur = k.attr_item_off_cur = root.config.field_focus;
  k.labels = g.labels;
  k.gap = 2;
  k.count = 2;
  k.col = g.okno.col;
  k.row = static_cast<std::int16_t>(g.okno.body_row() + 1);
  k.item_col = g.item_col.data();
  k.item_row = g.item_row.data();
  k.item_len = g.item_len.data();
  k.item_mark = g.item_mark.data();
  k.chosen = root.model.z_v.zv_kind == 0 ? 0 : 1;
  return k;
}

// Runs field f on the event in `c`.
std::int16_t run_field(int f, SPASE_DAT& root, Control& c) {
  const tui::FieldColors colors = tui::FieldColors::of(root.config);
  Z_v& z = root.model.z_v;
  switch (f) {
    case kScale:
      return tui::real_field(at(0, kScaleCol, kScaleWidth), colors, false, z.zv_scale, c);
    case kKind: {
      tui::ChoiceGrid& k = kind_grid(root);
      // Space turns the choice over: the other item becomes the one chosen.
      if (tui::char_key(c, tui::kChSpace)) k.current = static_cast<std::int16_t>(1 - k.chosen);
      const std::int16_t r = tui::choice_grid(k, c);
      z.zv_kind = k.chosen;
      return r;
    }
    default:
      return tui::int_field(at(1, kVectorCol, kVectorWidth), colors, 1, kMaxVec, false,
                            z.zv_vec, c);
  }
}

// Draws field f without focus.
void show_field(int f, SPASE_DAT& root) {
  const tui::FieldColors colors = tui::FieldColors::of(root.config);
  const Z_v& z = root.model.z_v;
  Control& c = root.control;
  if (f == kScale) tui::show_real_field(at(0, kScaleCol, kScaleWidth), colors, z.zv_scale, c);
  if (f == kKind) tui::show_choice_grid(kind_grid(root), c);
  if (f == kVector) tui::show_int_field(at(1, kVectorCol, kVectorWidth), colors, z.zv_vec, c);
}

// Moves the focus to field f, which draws itself focused.
void focus_field(int f, SPASE_DAT& root) {
  show_field(g.focus, root);
  g.focus = f;
  Control quiet = root.control;
  quiet.key_event = quiet.mouse_event = 0;
  run_field(f, root, quiet);
}

void draw_fields(SPASE_DAT& root) {
  tui::reset_field_focus();
  for (int f = 0; f < kFields; ++f)
    if (f != g.focus) show_field(f, root);
  focus_field(g.focus, root);
}

void redraw(SPASE_DAT& root) {
  if (!g.okno.is_open()) return;
  build_body(root.model);
  g.okno.draw(root.control);
  draw_fields(root);
}

void open(SPASE_DAT& root) {
  g.title = cp866(" Приращение,1-я,2-я производные ");
  g.okno.setup(kWinIncrements, 1, 1, kCol, kRow, kWidth, kHeight, tui::kFixedSize, g.title, {},
               root.config);
  g.okno.title = g.title;
  g.focus = kScale;
  build_body(root.model);
  set_front_window(g.okno);
  if (g.okno.handle(tui::kOknoOpen, root.control) == tui::kDone) draw_fields(root);
}

// Up and Down go between the scale and the second row, Left and Right along
// the second row; true when the key moved the focus.
bool move_focus(SPASE_DAT& root) {
  const Control& c = root.control;
  if (!tui::key_read(c) || c.key != 0) return false;
  if (c.scan == tui::kScanUp || c.scan == tui::kScanDown) {
    focus_field(g.focus == kScale ? kKind : kScale, root);
    return true;
  }
  if ((c.scan == tui::kScanLeft || c.scan == tui::kScanRight) && g.focus != kScale) {
    focus_field(g.focus == kKind ? kVector : kKind, root);
    return true;
  }
  return false;
}

// The field under the pointer, or -1.
int field_under_mouse(const Control& c) {
  const tui::Cell m = tui::mouse_cell(c);
  const int top = g.okno.body_row(), left = g.okno.col;
  if (m.row == top && m.col >= left + kScaleCol && m.col < left + kScaleCol + kScaleWidth)
    return kScale;
  if (m.row != top + 1) return -1;
  if (m.col >= left + kVectorCol && m.col < left + kVectorCol + kVectorWidth) return kVector;
  if (m.col >= left + 2 && m.col < left + 21) return kKind;
  return -1;
}

std::int16_t run(SPASE_DAT& root) {
  Control& c = root.control;
  // The choice would take the arrows itself; the number fields finish what
  // was typed before they let the focus go.
  if (g.focus == kKind && move_focus(root)) return kResDone;
  const std::int16_t r = run_field(g.focus, root, c);
  if (r != tui::kFieldLeave) return kResDone;
  if (move_focus(root)) return kResDone;
  if (tui::char_key(c, tui::kChEnter) || tui::char_key(c, tui::kChEscape)) return kResClose;
  if (tui::key_read(c)) focus_field(g.focus, root);  // the field let the key go unfocused
  if (tui::left_click(c)) {
    const int f = field_under_mouse(c);
    if (f >= 0) {
      focus_field(f, root);
      run_field(f, root, c);
      return kResDone;
    }
  }
  return g.okno.run(c);
}

}  // namespace

std::int16_t increments_window(std::int16_t msg, SPASE_DAT& root) {
  return shell::window_message(msg, root, g.okno, open, run, redraw);
}

void reset_increments_window() { renew(g); }

}  // namespace arkn::output
