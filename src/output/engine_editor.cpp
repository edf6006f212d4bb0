// The engine-chamber editor " Параметры рабочей камеры ДВС ": the indicator
// diagrams of the root record, one at a time (PgUp and PgDn choose it), with
// the pressure of the diagram over the positions drawn beside the fields.
// "Принять" writes the gas force of every diagram into its active force.
#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "dynamics/gas_force.h"
#include "editors/editor_window.h"
#include "graphs/frame_fit.h"
#include "graphs/series.h"
#include "model/access.h"
#include "model/cp866.h"
#include "model/units.h"
#include "output/output_windows.h"
#include "platform/graphics.h"
#include "shell/handler.h"
#include "shell/renew.h"
#include "shell/window_numbers.h"
#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/events.h"
#include "tui/series_frame.h"

namespace arkn::output {

namespace {

using editors::FieldType;
using editors::FormEvent;
using editors::FormField;

// The text takes the 43 columns of the chamber's rows; the pressure diagram
// takes the columns to the right of them.
constexpr int kTextWidth = 43;
constexpr int kDiagramWidth = 32;
constexpr editors::EditorLook kLook{shell::kWinEngine, 3, 3, kTextWidth + kDiagramWidth, 21,
                                    tui::kFixedSize, " Параметры рабочей камеры ДВС "};
constexpr int kValueCol = 32, kValueWidth = 10, kCountCol = 36, kCountWidth = 4;
constexpr int kAccept = 17, kCancel = 18, kLastField = 18;
constexpr int kPanelColour = 7, kCurveColour = 1;

struct State {
  editors::Editor e;
  int diagram = 0;  // the diagram shown, 0-based
  std::string strokes, accept, cancel;  // CP866 texts of the choice and the buttons
};
State g;

// The diagram shown, kept within the diagrams in use (the first when none is).
DVS& shown(SPASE_DAT& root) {
  g.diagram = std::clamp(g.diagram, 0, std::max(root.n_dvs - 1, 0));
  return root.dvs[static_cast<std::size_t>(g.diagram)];
}

// The two options of the stroke choice: the row's cells from column 6 with
// "*" at column 8 or 25.
void build_texts() {
  if (!g.strokes.empty()) return;
  const std::string row = cp866(" Тип:  ( ) 2-х тактный  ( ) 4-х тактный   ");
  for (int k = 0; k < 2; ++k) {
    std::string option = row.substr(6, 34);
    option[2 + 17 * k] = '*';
    g.strokes += option;
  }
  g.accept = cp866(" Принять  ");
  g.cancel = cp866(" Отменить ");
}

// The 21 rows of the diagram's text.
void build_body(SPASE_DAT& root, const DVS& d) {
  std::string& b = g.e.body;
  const ED_IZM& u = root.model.units;
  const bool four = d.strokes == 1;
  const double fl = unit_factor(u, kLength), fa = unit_factor(u, kAngle);
  const char* len = unit_name(u, kLength);
  const char* ang = unit_name(u, kAngle);
  const int w = g.e.okno.width;
  using editors::append_format;
  b.clear();
  append_format(b, w, " Число диаграмм                     %-4d ", root.n_dvs);
  append_format(b, w, "             %4d-я диаграмма             ", g.diagram + 1);
  std::string type = cp866(" Тип:  ( ) 2-х тактный  ( ) 4-х тактный   ");
  type[static_cast<std::size_t>(8 + 17 * (four ? 1 : 0))] = '*';
  type.resize(static_cast<std::size_t>(w), ' ');
  b += type;
  append_format(b, w, " Номер силы                         %-4d ", d.force_no);
  append_format(b, w, " Номер вектора - кривошипа          %-4d ", d.crank_vec);
  append_format(b, w, " Номер вектора - поршня             %-4d ", d.piston_vec);
  append_format(b, w, " Диаметр  поршня, %-s            %-10.4g ", len, d.bore * fl);
  append_format(b, w, " Степень сжатия:                %-10.4g ", d.compr);
  append_format(b, w, four ? " Фаза впуска,%-s   угол до ВМТ %-10.4g "
                           : " Фаза впуска,%-s   угол до НМТ %-10.4g ",
                ang, d.in_open * fa);
  append_format(b, w, "                 угол после НМТ %-10.4g ", d.in_close * fa);
  append_format(b, w, " Фаза выпуска,%-s  угол до НМТ %-10.4g ", ang, d.ex_open * fa);
  append_format(b, w, four ? "                 угол после ВМТ %-10.4g "
                           : "                 угол после НМТ %-10.4g ",
                d.ex_close * fa);
  append_format(b, w, " Фаза опережения зажигания,%-s %-10.4g ", ang, d.ign_adv * fa);
  append_format(b, w, " Фаза впрыска,%-s              %-10.4g ", ang, d.inj_phase * fa);
  append_format(b, w, " Коэффициент прироста давления  %-10.4g ", d.p_rise);
  append_format(b, w, " Давление рабочей среды,Па      %-10.4g ", d.p_work);
  append_format(b, w, " по умолчанию =101000 Па(Н/(м*м) или 1атм)");
  append_format(b, w, " Коэффициент адиабаты повыш.    %-10.4g ", d.k_up);
  append_format(b, w, " Коэффициент адиабаты пониж.    %-10.4g ", d.k_down);
  append_format(b, w, "");
  append_format(b, w, "      Принять     Отменить               ");
}

// A field of its own navigation row (the focus order), or of `row`.
FormField field(FieldType type, int row, int line, int col, int width) {
  FormField f;
  f.type = type;
  f.row = row;
  f.line = line;
  f.col = col;
  f.width = width;
  return f;
}

// The 19 fields in focus order; the buttons share a row, so that Left and
// Right go from one to the other.
void build_fields(SPASE_DAT& root, DVS& d) {
  std::vector<FormField>& fs = g.e.fields;
  const ED_IZM& u = root.model.units;
  const double fl = unit_factor(u, kLength), fa = unit_factor(u, kAngle);
  fs.clear();
  editors::add_int(fs, 0, 0, kCountCol, kCountWidth, root.n_dvs, 0, kMaxDvs);
  FormField strokes = field(FieldType::Cycler, 1, 2, 6, 34);
  strokes.i = &d.strokes;
  strokes.options = g.strokes;
  strokes.count = 2;
  fs.push_back(strokes);
  editors::add_int(fs, 2, 3, kCountCol, kCountWidth, d.force_no, 1, std::max<int>(root.n_dvs, 1));
  editors::add_int(fs, 3, 4, kCountCol, kCountWidth, d.crank_vec, 1, kMaxVec);
  editors::add_int(fs, 4, 5, kCountCol, kCountWidth, d.piston_vec, 1, kMaxVec);
  editors::add_real(fs, 5, 6, kValueCol, kValueWidth, d.bore, fl);
  editors::add_real(fs, 6, 7, kValueCol, kValueWidth, d.compr, 1);
  double* angles[] = {&d.in_open, &d.in_close, &d.ex_open, &d.ex_close, &d.ign_adv, &d.inj_phase};
  for (int k = 0; k < 6; ++k) editors::add_real(fs, 7 + k, 8 + k, kValueCol, kValueWidth, *angles[k], fa);
  editors::add_real(fs, 13, 14, kValueCol, kValueWidth, d.p_rise, 1);
  editors::add_real(fs, 14, 15, kValueCol, kValueWidth, d.p_work, 1);
  editors::add_real(fs, 15, 17, kValueCol, kValueWidth, d.k_up, 1);
  editors::add_real(fs, 16, 18, kValueCol, kValueWidth, d.k_down, 1);
  FormField accept = field(FieldType::Button, 17, 20, 5, 10);
  accept.options = g.accept;
  FormField cancel = field(FieldType::Button, 17, 20, 17, 10);
  cancel.options = g.cancel;
  fs.push_back(accept);
  fs.push_back(cancel);
}

void build(SPASE_DAT& root) {
  build_texts();
  DVS& d = shown(root);
  build_body(root, d);
  build_fields(root, d);
}

// The pressure of the shown diagram at every position, from a copy of the
// model, so that looking at a diagram never changes the forces. False when
// the diagram names no usable vectors.
bool pressures(SPASE_DAT& root, CylinderState& st) {
  auto copy = std::make_unique<MODEL>(root.model);
  DVS d = shown(root);
  d.force_no = 1;  // any force will do for the pressures
  return gas_force(*copy, d, &st) == kGasForceDone;
}

// The pressure over the cycle angle (display angle units), in the panel
// right of the text: the positions in the order of their cycle angles, so
// that compression, the rise at ignition and expansion follow one another.
void draw_diagram(SPASE_DAT& root) {
  const tui::Okno& w = g.e.okno;
  const Control& c = root.control;
  const std::array<std::int16_t, 4> box{
      static_cast<std::int16_t>(tui::cell_x(c, w.col + kTextWidth)),
      static_cast<std::int16_t>(tui::cell_x(c, w.col + w.width) - 1),
      static_cast<std::int16_t>(tui::cell_y(c, w.body_row())),
      static_cast<std::int16_t>(tui::cell_y(c, w.body_row() + w.height) - 1)};
  tui::GraphicsGuard keep(w.page);
  setfillstyle(SOLID_FILL, kPanelColour);
  bar(box[0], box[2], box[1], box[3]);
  CylinderState st;
  if (!pressures(root, st)) return;
  const int n = pos_count(root.model);
  std::array<int, kMaxPos> order{};
  for (int k = 0; k < n; ++k) order[static_cast<std::size_t>(k)] = k;
  std::sort(order.begin(), order.begin() + n, [&](int a, int b) {
    return st.cycle_angle[static_cast<std::size_t>(a)] < st.cycle_angle[static_cast<std::size_t>(b)];
  });
  const double fa = unit_factor(root.model.units, kAngle);
  Graf graf;
  auto point = [&](int i) {
    const auto k = static_cast<std::size_t>(order[static_cast<std::size_t>(i)]);
    graf.x_cur = st.cycle_angle[k] * fa;
    graf.y_cur = st.pressure[k];
  };
  for (int i = 0; i < n; ++i) {
    point(i);
    extend_range(graf, i == 0);
  }
  const SeriesFrame frame = fit_graf(graf, box, 0, false, 0);
  tui::draw_series_axes(graf, frame, true, 0);
  setcolor(kCurveColour);
  for (int i = 0; i < n; ++i) {
    point(i);
    tui::draw_series_step(take_step(graf, i), tui::kStepLine);
  }
  setlinestyle(SOLID_LINE, 0, NORM_WIDTH);
}

// The buttons and the keys the fields give up.
std::optional<std::int16_t> event(SPASE_DAT& root, FormEvent ev) {
  const Control& c = root.control;
  if (ev == FormEvent::Pressed) {
    if (g.e.form.focus == kCancel) return shell::kResNotMine;
    apply_engine_diagrams(root.model, root.dvs, root.n_dvs);
    return shell::kResModelChanged;
  }
  if (tui::right_click(c)) return shell::kResNotMine;
  if (!tui::key_read(c) || tui::alt_held(c)) return std::nullopt;
  if (c.key == tui::kChEscape) return shell::kResNotMine;
  if (tui::ext_key(c, tui::kScanPgUp) || tui::ext_key(c, tui::kScanPgDn)) {
    const int step = tui::ext_key(c, tui::kScanPgUp) ? -1 : 1;
    g.diagram = std::clamp(g.diagram + step, 0, std::max(root.n_dvs - 1, 0));
    return shell::kResRedraw;
  }
  return std::nullopt;
}

// Up and Down go by one over all the fields, the two buttons included.
bool vertical(SPASE_DAT&, int dir) {
  int& focus = g.e.form.focus;
  if (focus == kAccept && dir > 0) focus = kCancel;
  else if (focus == kCancel && dir < 0) focus = kAccept;
  else if (focus == 0 && dir < 0) focus = kLastField;
  else return false;
  return true;
}

constexpr editors::EditorHooks kHooks{build, draw_diagram, nullptr, event, vertical};

}  // namespace

std::int16_t engine_editor(std::int16_t msg, SPASE_DAT& root) {
  return editors::editor_message(g.e, kLook, kHooks, msg, root);
}

void reset_engine_editor() { shell::renew(g); }

}  // namespace arkn::output
