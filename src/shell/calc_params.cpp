// The dialog " Параметры расчета модели ": how the derivatives are computed
// and whether the zero position is counted for the user. A cursor walks over
// the four options; Space or a click chooses the option under it in its
// group, and the choice is in the model at once.
#include <array>
#include <string>

#include "model/cp866.h"
#include "platform/cells.h"
#include "shell/dialog_text.h"
#include "shell/renew.h"
#include "shell/shell_windows.h"
#include "shell/window_message.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/events.h"
#include "tui/okno.h"

namespace arkn::shell {

namespace {

constexpr std::int16_t kCol = 2, kRow = 2, kWidth = 37, kHeight = 6;
constexpr int kMarkCol = 3;  // between the parentheses

constexpr const char* kLines[kHeight] = {
    " Расчет кинематических производных:  ",
    "  ( ) численным дифференцированием   ",
    "  ( ) по точным формулам             ",
    " Расчетное число положений:          ",
    "  ( ) с учетом \"нулевого\" положения  ",
    "  ( ) без учета \"нулевого\" положения ",
};

// An option: its row and the value it gives the model field of its group.
struct Option {
  int row;
  std::int16_t MODEL::*field;
  std::int16_t value;
};
constexpr std::array<Option, 4> kOptions{{
    {1, &MODEL::deriv_mode, 0},
    {2, &MODEL::deriv_mode, 1},
    {4, &MODEL::zero_pos, 0},
    {5, &MODEL::zero_pos, 1},
}};
constexpr int kOptionCount = static_cast<int>(kOptions.size());

struct State {
  tui::Okno okno;
  std::string title, body;
  int cursor = 0;  // option under the cursor
};
State g;

// The rows with "*" at the chosen option of each group.
void build_body(const MODEL& m) {
  g.body.clear();
  for (int r = 0; r < kHeight; ++r) {
    std::string line = cp866(kLines[r]);
    for (const Option& o : kOptions)
      if (o.row == r) line[kMarkCol] = m.*o.field == o.value ? '*' : ' ';
    append_line(g.body, line, kWidth);
  }
  g.okno.text = g.body;
}

// The body, then the cursor's row in the focused field colour.
void redraw(SPASE_DAT& root) {
  if (!g.okno.is_open()) return;
  build_body(root.model);
  g.okno.draw(root.control);
  const int r = kOptions[static_cast<std::size_t>(g.cursor)].row;
  const std::string row = g.body.substr(static_cast<std::size_t>(r * kWidth), kWidth);
  tui::CursorHidden hidden(root.control);
  put_text(g.okno.page, g.okno.body_row() + r, g.okno.col, root.config.field_focus, row);
}

// Writes option k into its group's field of the model.
void choose(int k, SPASE_DAT& root) {
  const Option& o = kOptions[static_cast<std::size_t>(k)];
  root.model.*o.field = o.value;
}

// The option whose row the pointer is on, or -1.
int option_under_mouse(const Control& c) {
  const tui::Cell at = tui::mouse_cell(c);
  if (at.col < g.okno.col || at.col >= g.okno.col + g.okno.width) return -1;
  for (int k = 0; k < kOptionCount; ++k)
    if (g.okno.body_row() + kOptions[static_cast<std::size_t>(k)].row == at.row) return k;
  return -1;
}

// The keys: the arrows walk the options, Space chooses, Enter and Esc close.
std::int16_t run_keys(SPASE_DAT& root) {
  const Control& c = root.control;
  if (c.key == tui::kChSpace) {
    choose(g.cursor, root);
  } else if (c.key == tui::kChEnter || c.key == tui::kChEscape) {
    return kResClose;
  } else if (c.key == 0 && (c.scan == tui::kScanUp || c.scan == tui::kScanLeft)) {
    g.cursor = (g.cursor + kOptionCount - 1) % kOptionCount;
  } else if (c.key == 0 && (c.scan == tui::kScanDown || c.scan == tui::kScanRight)) {
    g.cursor = (g.cursor + 1) % kOptionCount;
  } else {
    return g.okno.run(root.control);
  }
  redraw(root);
  return kResDone;
}

// Keys, then a click on an option, then the window's own handling.
std::int16_t run(SPASE_DAT& root) {
  Control& c = root.control;
  if (tui::key_read(c) && !tui::alt_held(c)) return run_keys(root);
  if (tui::left_click(c)) {
    const int k = option_under_mouse(c);
    if (k >= 0) {
      g.cursor = k;
      choose(k, root);
      redraw(root);
      return kResDone;
    }
  }
  return g.okno.run(c);
}

// Sets up and opens the dialog with the cursor where it was.
void open(SPASE_DAT& root) {
  g.title = cp866(" Параметры расчета модели ");
  g.okno.setup(kWinCalcParams, 1, 1, kCol, kRow, kWidth, kHeight, tui::kFixedSize, g.title, {},
               root.config);
  g.okno.title = g.title;
  build_body(root.model);
  set_front_window(g.okno);
  if (g.okno.handle(tui::kOknoOpen, root.control) == tui::kDone) redraw(root);
}

}  // namespace

std::int16_t calc_params_dialog(std::int16_t msg, SPASE_DAT& root) {
  return window_message(msg, root, g.okno, open, run, redraw);
}

void reset_calc_params() { renew(g); }

}  // namespace arkn::shell
