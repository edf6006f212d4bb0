// The editor of the piston-stroke law " Закон движения - задание №14 ": the
// six numbers of the law, "Принять" to fill the model from them and
// "Отменить" to leave the model as it is.
#include "editors/editor_window.h"
#include "editors/editor_windows.h"
#include "model/cp866.h"
#include "model/law.h"
#include "model/units.h"
#include "shell/handler.h"
#include "shell/renew.h"
#include "shell/window_numbers.h"
#include "tui/codes.h"
#include "tui/events.h"

namespace arkn::editors {

namespace {

// Edits root.law_14, a law kept beside root.model, which reaches the model only through apply_law
// when the accept button is pressed. build writes twelve text lines and then lays the fields over
// them at matching lines and columns, so text and fields must change together. event answers
// button presses and Esc, and accept chooses between a redraw and a changed model. All of them
// work on the one State g, whose focus index is compared with FieldIndex.
constexpr EditorLook kLook{
    shell::kWinLaw14, 3, 3, 38, 12, tui::kFixedSize, " Закон движения - задание №14 "};
constexpr int kValueCol = 27, kValueWidth = 10;
constexpr int kFirstValueLine = 4, kButtonLine = 11;
// The values are indexes into e.fields, so they must keep the order in which build pushes the
// fields.
enum FieldIndex {
  kCountField = 0,
  kVectorField,
  kStrokeField,
  kStartField,
  kTimeField,
  kOffsetField,
  kAcceptButton,
  kCancelButton
};

struct State {
  Editor e;
  std::string accept = cp866("Принять"), cancel = cp866("Отменить");
};
State g;

void build(SPASE_DAT& root) {
  Law_14& law = root.law_14;
  const ED_IZM& u = root.model.units;
  const char* len = unit_name(u, kLength);
  // Text and field both use f: with f = 1000 a stored length of 0.25 shows as 250. The two times
  // go with the factor 1.
  const double f = unit_factor(u, kLength);
  Editor& e = g.e;
  const int w = e.okno.width;
  e.body.clear();
  append_format(e.body, w, " Ход поршня в момент времени(t) равен ");
  append_format(e.body, w, "                          (t-a)       ");
  append_format(e.body, w, "     S=0,5∙So∙(1-cos(3,14∙------)     ");
  append_format(e.body, w, "                            to        ");
  append_format(e.body, w, " Число расчетных положений:   %-2d  ", law.law_n);
  append_format(e.body, w, " Номер ведущего звена(поршня) %-2d  ", law.law_vec);
  append_format(e.body, w, " Ход поршня (So), %-s       %-10.4g ", len, law.law_so * f);
  append_format(e.body, w, " Начальная длина, %-s       %-10.4g ", len, law.law_l0 * f);
  append_format(e.body, w, " Время работы (to),сек:    %-10.4g ", law.law_to);
  append_format(e.body, w, " Смещение     (а) ,сек:    %-10.4g ", law.law_a);
  append_format(e.body, w, "");
  append_format(e.body, w, "      Принять     Отменить             ");
  e.fields.clear();
  // The field lets 0 and 1 in, although apply_law refuses a count below two; the refusal comes
  // only on accepting.
  add_int(e.fields, 0, kFirstValueLine, 30, 2, law.law_n, 0, kMaxPos);
  add_int(e.fields, 1, kFirstValueLine + 1, 30, 2, law.law_vec, 0, kMaxVec);
  add_real(e.fields, 2, kFirstValueLine + 2, kValueCol, kValueWidth, law.law_so, f);
  add_real(e.fields, 3, kFirstValueLine + 3, kValueCol, kValueWidth, law.law_l0, f);
  add_real(e.fields, 4, kFirstValueLine + 4, kValueCol, kValueWidth, law.law_to, 1.0);
  add_real(e.fields, 5, kFirstValueLine + 5, kValueCol, kValueWidth, law.law_a, 1.0);
  for (int k = 0; k < 2; ++k) {
    FormField b;
    b.type = FieldType::Button;
    b.row = 6 + k;
    b.line = kButtonLine;
    b.col = k == 0 ? 6 : 18;
    b.width = k == 0 ? 7 : 8;
    b.options = k == 0 ? g.accept : g.cancel;
    e.fields.push_back(b);
  }
}

// "Принять": the model takes the law. A law the model cannot hold (fewer
// than two positions, or more than the tables have) changes nothing, and the
// count is shown for correcting.
std::int16_t accept(SPASE_DAT& root) {
  if (apply_law(root.model, root.law_14) == LawResult::kBadCount) {
    g.e.form.focus = kCountField;
    return shell::kResRedraw;
  }
  return shell::kResModelChanged;
}

std::optional<std::int16_t> event(SPASE_DAT& root, FormEvent ev) {
  // A press with the focus anywhere but on the accept button ends like Esc, with kResNotMine and
  // root.model untouched.
  if (ev == FormEvent::Pressed)
    return g.e.form.focus == kAcceptButton ? accept(root) : shell::kResNotMine;
  const Control& c = root.control;
  if (tui::key_read(c) && !tui::alt_held(c) && c.key == tui::kChEscape) return shell::kResNotMine;
  return std::nullopt;
}

constexpr EditorHooks kHooks{build, nullptr, nullptr, event, nullptr};

}  // namespace

std::int16_t law_editor(std::int16_t msg, SPASE_DAT& root) {
  return editor_message(g.e, kLook, kHooks, msg, root);
}

void reset_law_editor() { shell::renew(g); }

}  // namespace arkn::editors
