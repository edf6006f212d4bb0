// The editor of the model arguments, "Аргументы модели": the number of
// positions and of arguments, the type and vector of the current argument,
// its given positions and values, and its graph over the positions.
#include <algorithm>

#include "editors/arg_graph.h"
#include "editors/editor_window.h"
#include "editors/editor_windows.h"
#include "editors/value_table.h"
#include "model/access.h"
#include "model/model_ops.h"
#include "model/units.h"
#include "shell/handler.h"
#include "shell/renew.h"
#include "shell/window_numbers.h"
#include "tui/codes.h"
#include "tui/events.h"

namespace arkn::editors {

namespace {

constexpr EditorLook kLook{shell::kWinArgs, 1, 1, 46, 12, tui::kNormalSize, "Аргументы модели"};
constexpr int kTextWidth = 23;  // the graph fills the window right of it
constexpr const char* kParLetters = "LABVQ_WE_";
constexpr int kParCount = 9;
enum FieldIndex { kNposField = 0, kNargField, kParField, kVecField };

struct State {
  Editor e;
  ValueTable table;
  GraphShown graph;              // what the graph on the screen was drawn from
  int current = 0;               // argument shown, from 0
  std::int16_t n_pos_shown = 0;  // the count as typed, applied when the field is left
  bool n_pos_typed = false;
  std::int16_t par_typed = 0;
};
State g;

// The zero position is not counted for the user when zero_pos is 1.
int hidden_zero(const MODEL& m) { return m.zero_pos == 1 ? 1 : 0; }

int current_arg(const MODEL& m) { return std::clamp(g.current, 0, std::max(arg_count(m) - 1, 0)); }

// Display factor and unit of a parameter code (1 and blanks for a bad code).
double par_factor(const MODEL& m, int par) {
  const auto q = par_quantity(par);
  return q ? unit_factor(m.units, *q) : 1.0;
}
const char* par_unit(const MODEL& m, int par) {
  const auto q = par_quantity(par);
  return q ? unit_name(m.units, *q) : "";
}

// The typed number of positions goes into the model once the field is left:
// resampling on every digit would lose the tables on the way to "12".
void apply_positions(MODEL& m) {
  if (!g.n_pos_typed) return;
  g.n_pos_typed = false;
  const int old_n = pos_count(m);
  const int new_n = std::clamp(g.n_pos_shown + hidden_zero(m), 1, kMaxPos);
  if (new_n == old_n && m.n_pos == old_n) return;
  m.n_pos = static_cast<std::int16_t>(new_n);
  resize_positions(m, old_n);
  m.cur_pos = static_cast<std::int16_t>(current_pos(m));
}

// A new type: the next code the model has (planar models have no B), with
// the given values rescaled so that the numbers shown stay the same.
void apply_type(MODEL& m, Arg& arg) {
  int code = g.par_typed;
  while (!is_spatial(m.space_mode) && (code == 2 || code == 5 || code == 8))
    code = (code + 1) % kParCount;
  const double from = valid_par_code(arg.par) ? par_factor(m, arg.par) : 0.0;
  const double to = par_factor(m, code);
  if (from > 0 && to > 0)
    for (int p = 0; p < pos_count(m); ++p)
      if (arg.given[static_cast<std::size_t>(p)] == 1)
        arg.value[static_cast<std::size_t>(p)] *= from / to;
  arg.par = static_cast<std::int16_t>(code);
}

void build(SPASE_DAT& root) {
  MODEL& m = root.model;
  Editor& e = g.e;
  const int w = e.okno.width;
  if (g.e.form.focus != kNposField) apply_positions(m);
  Arg& arg = m.args[static_cast<std::size_t>(current_arg(m))];
  const int n = pos_count(m);
  if (!g.n_pos_typed) g.n_pos_shown = static_cast<std::int16_t>(n - hidden_zero(m));
  if (!column_focused(e.form, e.fields)) g.table.load(arg, n);
  const char letter = valid_par_code(arg.par) ? kParLetters[arg.par] : ' ';
  e.body.clear();
  append_format(e.body, w, " Число положений : %-3d ", g.n_pos_shown);
  append_format(e.body, w, " Число аргументов: %-3d ", arg_count(m));
  append_format(e.body, w, "     %3d-й аргумент    ", current_arg(m) + 1);
  append_format(e.body, w, " Тип и вектор :  %1c %-3d ", letter, arg.vec);
  g.table.append_lines(e.body, arg, n, par_unit(m, arg.par), par_factor(m, arg.par), w);
  g.par_typed = valid_par_code(arg.par) ? arg.par : std::int16_t{0};
  e.fields.clear();
  add_int(e.fields, 0, 0, 19, 3, g.n_pos_shown, 1, kMaxPos - hidden_zero(m));
  add_int(e.fields, 1, 1, 19, 3, m.n_arg, 1, kMaxArg);
  add_cycler(e.fields, 2, 3, 17, 1, g.par_typed, kParLetters, kParCount);
  add_int(e.fields, 2, 3, 19, 3, arg.vec, 1, kMaxVec);
  g.table.add_fields(e.fields, arg, n, par_factor(m, arg.par), 3, 4);
}

void decorate(SPASE_DAT& root) {
  const MODEL& m = root.model;
  const Arg& arg = m.args[static_cast<std::size_t>(current_arg(m))];
  show_graph_beside(g.e.okno, kTextWidth, arg, pos_count(m), par_factor(m, arg.par),
                    g.table.selected(pos_count(m)), root.control, g.graph, g.e.whole);
}

void changed(SPASE_DAT& root) {
  MODEL& m = root.model;
  Arg& arg = m.args[static_cast<std::size_t>(current_arg(m))];
  switch (g.e.form.focus) {
    case kNposField:
      g.n_pos_typed = true;
      break;
    case kNargField:
      g.current = current_arg(m);
      break;
    case kParField:
      apply_type(m, arg);
      break;
    default:
      if (column_focused(g.e.form, g.e.fields)) g.table.store(arg, pos_count(m));
      break;
  }
}

std::optional<std::int16_t> event(SPASE_DAT& root, FormEvent) {
  const Control& c = root.control;
  if (!tui::key_read(c) || tui::alt_held(c)) return std::nullopt;
  if (c.key == tui::kChEnter) {
    apply_positions(root.model);
    complete_args(root.model);
    const Arg& arg = root.model.args[static_cast<std::size_t>(current_arg(root.model))];
    g.table.load(arg, pos_count(root.model));
    return shell::kResModelChanged;
  }
  if (c.key == tui::kChEscape) return shell::kResNotMine;
  if (tui::ext_key(c, tui::kScanPgUp) || tui::ext_key(c, tui::kScanPgDn)) {
    // Another argument, its first given position selected.
    apply_positions(root.model);
    const int k = current_arg(root.model) + (tui::ext_key(c, tui::kScanPgUp) ? -1 : 1);
    g.current = std::clamp(k, 0, std::max(arg_count(root.model) - 1, 0));
    g.table.view = {};
    return shell::kResRedraw;
  }
  return std::nullopt;
}

bool vertical(SPASE_DAT& root, int dir) {
  const Arg& arg = root.model.args[static_cast<std::size_t>(current_arg(root.model))];
  return value_focused(g.e.form, g.e.fields, arg) && g.table.step(dir);
}

constexpr EditorHooks kHooks{build, decorate, changed, event, vertical};

}  // namespace

std::int16_t arg_editor(std::int16_t msg, SPASE_DAT& root) {
  if (msg == shell::kMsgClose) apply_positions(root.model);
  return editor_message(g.e, kLook, kHooks, msg, root);
}

void reset_arg_editor() { shell::renew(g); }

}  // namespace arkn::editors
