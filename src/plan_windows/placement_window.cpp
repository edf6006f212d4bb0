// The placement window "Размещение" (window 22): the model point at the
// centre of the plan, the view angles and the model length that 100 pixels
// show, with a 100-pixel segment to read it against. The values can be typed;
// the plan is then drawn in that view until the next full redraw fits it again.
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "model/access.h"
#include "model/cp866.h"
#include "plan_windows/plan_windows.h"
#include "plan_windows/plans_view.h"
#include "plan_windows/view_moves.h"
#include "plans/view_fit.h"
#include "platform/graphics.h"
#include "shell/dialog_text.h"
#include "shell/handler.h"
#include "shell/renew.h"
#include "shell/window_message.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/events.h"
#include "tui/fields/int_field.h"
#include "tui/fields/real_field.h"
#include "tui/okno.h"

namespace arkn::plan_windows {

namespace {

constexpr std::int16_t kCol = 1, kRow = 21, kWidth = 32, kHeight = 6;

constexpr const char* kHeader = " Координаты центра  Точка обзора";
constexpr const char* kXLine = "   X= %-12.8g    А= %-6.0f ";
constexpr const char* kYLine = "   Y= %-12.8g    В= %-6.0f ";
constexpr const char* kZLine = "   Z= %-12.8g              ";
constexpr const char* kSegmentLine = " В отрезке:  %-12.6g ";

// The segment under the text: 100 pixels with ticks of 2 pixels each way.
constexpr int kSegmentPx = 100, kTickPx = 2, kSegmentRow = 5, kSegmentIndent = 16;

// The fields in the order the arrows walk them: X, А, Y, В, Z, "В отрезке".
enum FieldId { kX, kA, kY, kB, kZ, kSegment, kFieldCount };
struct FieldSpot {
  int row, col, width;
};
constexpr std::array<FieldSpot, kFieldCount> kSpots{{
    {1, 6, 12}, {1, 25, 6}, {2, 6, 12}, {2, 25, 6}, {3, 6, 12}, {4, 13, 12},
}};

// What the fields edit: copies of the model's values in display terms.
struct Values {
  double x = 0, y = 0, z = 0;
  std::int16_t a = 0, b = 0;
  double segment = 0;  // model length of 100 pixels
};

struct State {
  tui::Okno okno;
  std::string title, body;
  Values v;
  int focus = kSegment;
};
State g;

bool spatial(const MODEL& m) { return is_spatial(m.space_mode); }

// The length 100 pixels stand for; 0 while there is no scale.
double segment_of(const PLAN_POL& p) { return p.scale > 0 && std::isfinite(p.scale) ? 100 / p.scale : 0; }

void load_values(const MODEL& m) {
  const PLAN_POL& p = m.plan_pol;
  const WholeAngles w = whole_angles(m);
  g.v = {p.centre_x, p.centre_y, p.centre_z, static_cast<std::int16_t>(w.a),
         static_cast<std::int16_t>(w.b), segment_of(p)};
}

std::string format_line(const char* format, double a, double b) {
  char text[96];
  std::snprintf(text, sizeof text, cp866(format).c_str(), a, b);
  return text;
}

void build_body(const MODEL& m) {
  const PLAN_POL& p = m.plan_pol;
  const WholeAngles w = whole_angles(m);
  g.body.clear();
  shell::append_line(g.body, cp866(kHeader), kWidth);
  shell::append_line(g.body, format_line(kXLine, p.centre_x, w.a), kWidth);
  shell::append_line(g.body, format_line(kYLine, p.centre_y, w.b), kWidth);
  shell::append_line(g.body, spatial(m) ? format_line(kZLine, p.centre_z, 0) : std::string(), kWidth);
  shell::append_line(g.body, format_line(kSegmentLine, segment_of(p), 0), kWidth);
  shell::append_line(g.body, {}, kWidth);
  g.okno.text = g.body;
}

tui::FieldPlace place(int k) {
  const FieldSpot& s = kSpots[static_cast<std::size_t>(k)];
  return {g.okno.page, g.okno.body_row() + s.row, g.okno.col + s.col, s.width};
}

// The black 100-pixel segment with its end ticks.
void draw_segment_bar(const Control& c) {
  tui::GraphicsGuard guard(g.okno.page);
  const int x0 = tui::cell_x(c, g.okno.col) + kSegmentIndent;
  const int y = tui::cell_y(c, g.okno.body_row() + kSegmentRow) + static_cast<int>(c.cell_h) / 2;
  setcolor(BLACK);
  line(x0, y, x0 + kSegmentPx, y);
  line(x0, y - kTickPx, x0, y + kTickPx);
  line(x0 + kSegmentPx, y - kTickPx, x0 + kSegmentPx, y + kTickPx);
}

// Runs field k; with `show` only draws it without the focus.
std::int16_t field(int k, bool show, SPASE_DAT& root) {
  const tui::FieldColors colors = tui::FieldColors::of(root.config);
  Control& c = root.control;
  double* real = k == kX ? &g.v.x : k == kY ? &g.v.y : k == kZ ? &g.v.z : k == kSegment ? &g.v.segment : nullptr;
  std::int16_t& whole = k == kA ? g.v.a : g.v.b;
  if (show) {
    if (real) tui::show_real_field(place(k), colors, *real, c);
    else tui::show_int_field(place(k), colors, whole, c);
    return tui::kFieldKept;
  }
  if (real) return tui::real_field(place(k), colors, true, *real, c);
  return tui::int_field(place(k), colors, -360, 360, true, whole, c);
}

bool field_used(int k, const MODEL& m) { return k != kZ || spatial(m); }

// Draws the focused field as focused: the field runs on no event, and the
// event of the poll is kept for whoever handles it.
void focus_without_event(SPASE_DAT& root) {
  tui::reset_field_focus();
  Control& c = root.control;
  const std::int16_t key_event = c.key_event, mouse_event = c.mouse_event;
  c.key_event = c.mouse_event = 0;
  field(g.focus, false, root);
  c.key_event = key_event;
  c.mouse_event = mouse_event;
}

void redraw(SPASE_DAT& root) {
  if (!g.okno.is_open()) return;
  load_values(root.model);
  build_body(root.model);
  tui::CursorHidden hidden(root.control);
  g.okno.draw(root.control);
  draw_segment_bar(root.control);
  for (int k = 0; k < kFieldCount; ++k)
    if (field_used(k, root.model)) field(k, true, root);
  focus_without_event(root);
}

// The typed values go into the view: centre, angles and scale (a length that
// is not positive leaves the scale as it is), then the origin follows.
void apply(SPASE_DAT& root) {
  MODEL& m = root.model;
  PLAN_POL& p = m.plan_pol;
  if (std::isfinite(g.v.x)) p.centre_x = g.v.x;
  if (std::isfinite(g.v.y)) p.centre_y = g.v.y;
  if (spatial(m) && std::isfinite(g.v.z)) p.centre_z = g.v.z;
  set_view_angles(m, {g.v.a, g.v.b});
  if (g.v.segment > 0 && std::isfinite(100 / g.v.segment)) p.scale = 100 / g.v.segment;
  p.rot = view_matrix(p.view_a, p.view_b);
  view_origin(p, spatial(m));
  redraw(root);
  redraw_in_view(root);
}

// The next field in `step` direction that the model uses.
void move_focus(int step, const MODEL& m) {
  int k = g.focus;
  do k = (k + step + kFieldCount) % kFieldCount;
  while (!field_used(k, m));
  g.focus = k;
  tui::reset_field_focus();
}

std::int16_t run(SPASE_DAT& root) {
  Control& c = root.control;
  if (tui::char_key(c, tui::kChEscape)) return shell::kResClose;
  const bool enter = tui::char_key(c, tui::kChEnter);
  if (tui::ext_key(c, tui::kScanUp) || tui::ext_key(c, tui::kScanDown)) {
    field(g.focus, true, root);
    move_focus(tui::ext_key(c, tui::kScanUp) ? -1 : 1, root.model);
    c.key_event = 0;
  }
  const std::int16_t r = field(g.focus, false, root);
  if (enter) {
    apply(root);
    return shell::kResDone;
  }
  if (r != tui::kFieldLeave) return shell::kResDone;
  if (tui::ext_key(c, tui::kScanLeft) || tui::ext_key(c, tui::kScanRight)) {
    field(g.focus, true, root);
    move_focus(tui::ext_key(c, tui::kScanLeft) ? -1 : 1, root.model);
    focus_without_event(root);
    return shell::kResDone;
  }
  return g.okno.run(c);
}

void open(SPASE_DAT& root) {
  g.title = cp866("Размещение");
  g.okno.setup(shell::kWinPlacement, 1, 1, kCol, kRow, kWidth, kHeight, tui::kFixedSize, g.title,
               {}, root.config);
  g.okno.title = g.title;
  load_values(root.model);
  build_body(root.model);
  shell::set_front_window(g.okno);
  if (g.okno.handle(tui::kOknoOpen, root.control) == tui::kDone) redraw(root);
}

// True when no window in front of the placement window covers it.
bool uncovered() {
  const int n = shell::win_find_number(shell::kWinPlacement);
  if (n < 0) return false;
  for (int i = 0; i < n; ++i) {
    const tui::Okno* w = shell::windows()[i].win;
    if (w && w->is_open() && shell::windows_overlap(*w, g.okno)) return false;
  }
  return true;
}

}  // namespace

void refresh_placement(SPASE_DAT& root) {
  if (g.okno.is_open() && uncovered()) redraw(root);
}

std::int16_t placement_window(std::int16_t msg, SPASE_DAT& root) {
  return shell::window_message(msg, root, g.okno, open, run, refresh_placement);
}

void reset_placement() { shell::renew(g); }

}  // namespace arkn::plan_windows
