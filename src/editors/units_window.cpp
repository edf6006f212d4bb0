// The units editor " Единицы измерения ": ten groups of three units, one
// chosen in each. Up/Left and Down/Right walk the groups, Space takes the
// next unit of the current group, 1..3 or a click take one directly; the
// choice is in the model at once and every value shown follows it.
#include <array>
#include <string>

#include "editors/dialog_window.h"
#include "editors/editor_windows.h"
#include "model/cp866.h"
#include "platform/cells.h"
#include "shell/dialog_text.h"
#include "shell/handler.h"
#include "shell/renew.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/events.h"
#include "tui/fields/field.h"
#include "tui/okno.h"

namespace arkn::shell {

namespace {

constexpr std::int16_t kCol = 2, kRow = 2, kWidth = 58, kHeight = 16;
constexpr int kOptions = 3;

constexpr const char* kLines[kHeight] = {
    " Длина:            Угол:               Масса:             ",
    " ( ) миллиметp/мм/  ( ) гpадус /град/   ( ) гpамм    /г / ",
    " ( ) сантиметp/см/  ( ) гpад   /грд /   ( ) килогpамм/кг/ ",
    " ( ) метp     /м /  ( ) радианы/рад /   ( ) тонна    /т / ",
    "       Скорости:   линейная:           угловая:           ",
    "                    ( ) мм/с            ( ) гpад/с        ",
    "                    ( ) см/с            ( ) гpд/с         ",
    "                    ( ) м/с             ( ) рад/с         ",
    "       Ускорения:  линейное:           угловое:           ",
    "                    ( ) мм/(с∙с)        ( ) гpад/(с∙с)    ",
    "                    ( ) см/(с∙с)        ( ) гpд/(с∙с)     ",
    "                    ( ) м/(с∙с)         ( ) рад/(с∙с)     ",
    " Сила:                   Момент силы:  Момент инерции:    ",
    " ( ) дина          /дин/  ( ) дин∙мм    ( ) г∙см∙см       ",
    " ( ) килограмм-сила/кгс/  ( ) кг∙мм     ( ) кг∙см∙см      ",
    " ( ) Ньютон        / Н /  ( ) Н∙м       ( ) кг∙м∙м        ",
};

// A group: the unit field it chooses, its first line, and the columns its
// options take (the mark goes between the parentheses, two cells in).
struct Group {
  std::int16_t ED_IZM::*field;
  int line;
  int col;
  int width;
};
constexpr std::array<Group, 10> kGroups{{
    {&ED_IZM::u_len, 1, 0, 19},
    {&ED_IZM::u_ang, 1, 19, 20},
    {&ED_IZM::u_mass, 1, 39, 19},
    {&ED_IZM::u_lvel, 5, 19, 20},
    {&ED_IZM::u_avel, 5, 39, 19},
    {&ED_IZM::u_lacc, 9, 19, 20},
    {&ED_IZM::u_aacc, 9, 39, 19},
    {&ED_IZM::u_force, 13, 0, 25},
    {&ED_IZM::u_moment, 13, 25, 14},
    {&ED_IZM::u_inertia, 13, 39, 19},
}};
constexpr int kGroupCount = static_cast<int>(kGroups.size());
constexpr int kMarkOffset = 2;

struct State {
  tui::Okno okno;
  std::string title, body;
  int group = 0;  // the group with the focus
};
State g;

const Group& group(int k) { return kGroups[static_cast<std::size_t>(k)]; }

// The lines with "*" at the chosen unit of every group.
void build_body(const ED_IZM& u) {
  g.body.clear();
  for (int r = 0; r < kHeight; ++r) {
    std::string line = cp866(kLines[r]);
    for (const Group& gr : kGroups) {
      const int k = r - gr.line;
      if (k >= 0 && k < kOptions)
        line[static_cast<std::size_t>(gr.col + kMarkOffset)] = u.*gr.field == k ? '*' : ' ';
    }
    append_line(g.body, line, kWidth);
  }
  g.okno.text = g.body;
}

// The body, then the focused group's options in the field colours: the
// chosen one as the focused field.
void redraw(SPASE_DAT& root) {
  if (!g.okno.is_open()) return;
  build_body(root.model.units);
  g.okno.draw(root.control);
  const Group& gr = group(g.group);
  tui::CursorHidden hidden(root.control);
  for (int k = 0; k < kOptions; ++k) {
    const int r = gr.line + k;
    const std::string part =
        g.body.substr(static_cast<std::size_t>(r * kWidth + gr.col), static_cast<std::size_t>(gr.width));
    const std::uint8_t attr =
        root.model.units.*gr.field == k ? root.config.field_focus : root.config.field_normal;
    put_text(g.okno.page, g.okno.body_row() + r, g.okno.col + gr.col, attr, part);
  }
}

// The option of a group under the pointer: group * 3 + option, or -1.
int option_under_mouse(const Control& c) {
  const tui::Cell at = tui::mouse_cell(c);
  const int r = at.row - g.okno.body_row(), col = at.col - g.okno.col;
  for (int k = 0; k < kGroupCount; ++k) {
    const Group& gr = group(k);
    if (r >= gr.line && r < gr.line + kOptions && col >= gr.col && col < gr.col + gr.width)
      return k * kOptions + r - gr.line;
  }
  return -1;
}

void choose(int option, SPASE_DAT& root) {
  root.model.units.*group(g.group).field = static_cast<std::int16_t>(option);
}

// Enter shows every value anew in its unit: every window closes and opens
// again, so that none keeps a picture of the old numbers under it; Esc is
// not for this window.
std::int16_t run_keys(SPASE_DAT& root) {
  const Control& c = root.control;
  std::int16_t& chosen = root.model.units.*group(g.group).field;
  if (c.key == tui::kChEnter) return kResReopenAll;
  if (c.key == tui::kChEscape) return kResNotMine;
  if (c.key == tui::kChSpace) {
    choose(chosen >= 0 && chosen < kOptions - 1 ? chosen + 1 : 0, root);
  } else if (c.key >= '1' && c.key < '1' + kOptions) {
    choose(c.key - '1', root);
  } else if (c.key == 0 && (c.scan == tui::kScanUp || c.scan == tui::kScanLeft)) {
    g.group = (g.group + kGroupCount - 1) % kGroupCount;
  } else if (c.key == 0 && (c.scan == tui::kScanDown || c.scan == tui::kScanRight)) {
    g.group = (g.group + 1) % kGroupCount;
  } else {
    return g.okno.run(root.control);
  }
  redraw(root);
  return kResDone;
}

std::int16_t run(SPASE_DAT& root) {
  Control& c = root.control;
  if (tui::key_read(c) && !tui::alt_held(c)) return run_keys(root);
  if (tui::left_click(c)) {
    const int k = option_under_mouse(c);
    if (k >= 0) {
      g.group = k / kOptions;
      choose(k % kOptions, root);
      redraw(root);
      return kResDone;
    }
  }
  return g.okno.run(c);
}

void redraw_whole(SPASE_DAT& root, bool) { redraw(root); }

void prepare(SPASE_DAT& root) { build_body(root.model.units); }

}  // namespace

std::int16_t units_window(std::int16_t msg, SPASE_DAT& root) {
  return dialog_message({g.okno, g.title, kWinUnits, kCol, kRow, kWidth, kHeight,
                         " Единицы измерения ", prepare, redraw_whole, run, nullptr},
                        msg, root);
}

void reset_units_window() { renew(g); }

}  // namespace arkn::shell
