// The precision editor " ТЕКУЩИЕ ДОПУСКИ ": significant digits and digits
// after the point of every quantity, sixteen whole-number fields 1..50.
// Up and Down go from row to row, Left, Right and Tab between the two
// columns; Enter opens every window again, its values shown anew.
#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "editors/dialog_window.h"
#include "editors/editor_fields.h"
#include "editors/editor_windows.h"
#include "model/cp866.h"
#include "shell/dialog_text.h"
#include "shell/handler.h"
#include "shell/renew.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/fields/field.h"
#include "tui/fields/int_field.h"
#include "tui/okno.h"

namespace arkn::shell {

namespace {

constexpr std::int16_t kCol = 8, kRow = 8, kWidth = 23, kHeight = 12;
constexpr std::int16_t kMin = 1, kMax = 50;
constexpr int kFieldWidth = 2;
constexpr std::array<int, 2> kFieldCols{13, 20};

// A row of values: its line and format, and the quantity it sets.
struct Row {
  int line;
  const char* format;
  PrecisionQuantity quantity;
};
constexpr std::array<Row, 8> kRows{{
    {3, " Длин     │  %-2d  │  %-2d ", kPrecLength},
    {4, " Углов    │  %-2d  │  %-2d ", kPrecAngle},
    {5, " Скоростей│  %-2d  │  %-2d ", kPrecVelocity},
    {6, " Ускорений│  %-2d  │  %-2d ", kPrecAcceleration},
    {7, " Масс     │  %-2d  │  %-2d ", kPrecMass},
    {9, " инерции  │  %-2d  │  %-2d ", kPrecInertia},
    {10, " Сил      │  %-2d  │  %-2d ", kPrecForce},
    {11, " Моментов │  %-2d  │  %-2d ", kPrecMoment},
}};
constexpr int kRowCount = static_cast<int>(kRows.size());
constexpr int kFieldCount = 2 * kRowCount;

constexpr const char* kFixedLines[] = {
    " Число    │Знача-│После",
    "  цифр    │ щих  │точки",
    "──────────┼──────┼─────",
};
constexpr int kMomentsLine = 8;
constexpr const char* kMomentsText = " Моментов │      │     ";

struct State {
  tui::Okno okno;
  std::string title, body;
  int field = 0;  // row * 2 + column of the focused field
  std::array<std::int16_t, kFieldCount> scratch{};
};
State g;

const Row& row_of(int field) { return kRows[static_cast<std::size_t>(field / 2)]; }

// The stored precision a field edits.
std::int16_t& value_of(int field, ED_IZM& u) {
  const auto q = static_cast<std::size_t>(row_of(field).quantity);
  return field % 2 == 0 ? u.sig_digits[q] : u.frac_digits[q];
}

tui::FieldPlace place_of(int field) {
  return {g.okno.page, g.okno.body_row() + row_of(field).line,
          g.okno.col + kFieldCols[static_cast<std::size_t>(field % 2)], kFieldWidth};
}

// The twelve lines, values clamped to their range as the fields show them.
void build_body(ED_IZM& u) {
  std::array<std::string, kHeight> lines;
  for (int i = 0; i < 3; ++i) lines[static_cast<std::size_t>(i)] = kFixedLines[i];
  lines[kMomentsLine] = kMomentsText;
  for (int r = 0; r < kRowCount; ++r) {
    const Row& row = kRows[static_cast<std::size_t>(r)];
    char buf[64];
    std::snprintf(buf, sizeof buf, row.format, std::clamp(value_of(2 * r, u), kMin, kMax),
                  std::clamp(value_of(2 * r + 1, u), kMin, kMax));
    lines[static_cast<std::size_t>(row.line)] = buf;
  }
  g.body.clear();
  for (const std::string& l : lines) append_line(g.body, cp866(l), kWidth);
  g.okno.text = g.body;
}

void redraw(SPASE_DAT& root) {
  if (!g.okno.is_open()) return;
  build_body(root.model.units);
  g.okno.draw(root.control);
  tui::mark_fields_stale();
}

// The field under the pointer, or -1.
int field_under_mouse(const Control& c) {
  for (int f = 0; f < kFieldCount; ++f)
    if (tui::clicked_on(c, place_of(f))) return f;
  return -1;
}

// What the window does with an event the field gave up.
std::int16_t navigate(SPASE_DAT& root) {
  const Control& c = root.control;
  if (tui::left_click(c)) {
    const int f = field_under_mouse(c);
    if (f < 0) return g.okno.run(root.control);
    g.field = f;
    return kResDone;
  }
  if (!tui::key_read(c) || tui::alt_held(c)) return g.okno.run(root.control);
  if (c.key == tui::kChEnter) return kResReopenAll;
  if (c.key == tui::kChEscape) return kResNotMine;
  if (c.key == tui::kChTab) {
    g.field = (g.field + 1) % kFieldCount;
    return kResDone;
  }
  if (c.key != 0) return kResDone;
  switch (c.scan) {
    case tui::kScanUp: g.field = (g.field + kFieldCount - 2) % kFieldCount; break;
    case tui::kScanDown: g.field = (g.field + 2) % kFieldCount; break;
    case tui::kScanLeft:
    case tui::kScanRight: g.field ^= 1; break;
    default: return g.okno.run(root.control);
  }
  return kResDone;
}

std::int16_t run(SPASE_DAT& root) {
  const int f = g.field;
  const std::int16_t r =
      edit_int(place_of(f), tui::FieldColors::of(root.config), kMin, kMax,
               value_of(f, root.model.units), g.scratch[static_cast<std::size_t>(f)], root.control);
  if (r != tui::kFieldLeave) return kResDone;
  const std::int16_t res = navigate(root);
  // The new field draws itself focused on this same pass.
  if (res == kResDone && g.field != f && !tui::left_click(root.control)) {
    Control quiet = root.control;
    quiet.key_event = 0;
    quiet.mouse_event = 0;
    edit_int(place_of(g.field), tui::FieldColors::of(root.config), kMin, kMax,
             value_of(g.field, root.model.units), g.scratch[static_cast<std::size_t>(g.field)],
             quiet);
  }
  return res;
}

void redraw_whole(SPASE_DAT& root, bool) { redraw(root); }

void prepare(SPASE_DAT& root) { build_body(root.model.units); }

}  // namespace

std::int16_t precision_window(std::int16_t msg, SPASE_DAT& root) {
  return dialog_message({g.okno, g.title, kWinPrecision, kCol, kRow, kWidth, kHeight,
                         " ТЕКУЩИЕ ДОПУСКИ ", prepare, redraw_whole, run, nullptr},
                        msg, root);
}

void reset_precision_window() { renew(g); }

}  // namespace arkn::shell
