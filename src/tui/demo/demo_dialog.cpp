// The demo's dialog: one field of each kind, Tab and the arrows between
// them, a click on a field gives it the focus.
#include <array>
#include <string>

#include "model/cp866.h"
#include "tui/codes.h"
#include "tui/demo/demo.h"
#include "tui/events.h"
#include "tui/fields/choice_fields.h"
#include "tui/fields/int_column.h"
#include "tui/fields/int_field.h"
#include "tui/fields/int_list_field.h"
#include "tui/fields/real_field.h"
#include "tui/fields/text_field.h"
#include "tui/okno.h"

namespace arkn::tui::demo {

namespace {

constexpr std::int16_t kDialogNumber = 30;
constexpr int kWidth = 54;
constexpr int kHeight = 15;
constexpr std::uint8_t kScanShiftTab = 0x0F;

// The values the dialog edits.
struct Values {
  // Fixed width, padded with blanks and without a terminating null.
  std::array<char, 40> name{};
  std::int16_t n_pos = 8;
  double step = 45.0;
  std::array<std::int16_t, 12> printed{1, 2, 5};
  // Counts the entries of `printed` in use; the other nine of the twelve are spare zeros.
  std::int16_t n_printed = 3;
  std::array<std::int16_t, 8> lengths{550, 2100, 1300, 2000};
  std::int16_t n_lengths = 4;
  std::int16_t axes = 1;
  std::int16_t scale = 1;
  // Scroll and cursor positions the caller keeps for some fields.
  std::int16_t name_scroll = 0, name_cursor = 0;
  ListView printed_view, lengths_view;
};

// Built on the first call and kept for the whole run, so closing and re-opening the dialog does
// not bring the starting values back.
Values& values() {
  static Values v = [] {
    Values init;
    init.name.fill(' ');
    const std::string s = cp866("Кривошипно-коромысловый механизм");
    // The name takes 32 of the 40 characters; copy() writes no null, so the last 8 stay blank.
    s.copy(init.name.data(), s.size());
    return init;
  }();
  return v;
}

// Texts in code page 866, made once.
struct Texts {
  std::string title = cp866(" Параметры расчёта ");
  std::string body;
  std::string axes = cp866("[ ] Показывать оси");
  // Three labels run together without separators. Their lengths, 11, 20 and 15 characters, are
  // repeated in Kinds::len, so new wording must change both.
  std::string kinds = cp866("( ) Плоская( ) Пространственная( ) Сферическая");
  // Four choices of 6 characters each, 24 in all, matching the width 6 and the count 4 given to
  // the cycler.
  std::string scales = cp866(" 1:1   1:2   1:5   1:10 ");
  std::string done = cp866("  Готово  ");
};

const Texts& texts() {
  static const Texts t = [] {
    Texts init;
    const char* lines[kHeight] = {
        " Название модели:",
        "",
        " Число положений:            Шаг, мм:",
        "",
        " Печатать положения:",
        "",
        " Длины, мм:",
        "                         Вид модели:",
        "",
        "",
        "",
        "                         Масштаб:",
        "",
        "",
        " Tab - поле   Пробел - выбор   Enter - готово",
    };
    for (const char* l : lines) {
      std::string row = cp866(l);
      // The body has no line breaks, so each row must be exactly kWidth characters: 15 rows of 54
      // make 810. Padding follows the conversion to code page 866 because only then is a Cyrillic
      // letter one char.
      row.resize(kWidth, ' ');
      init.body += row;
    }
    return init;
  }();
  return t;
}

// The choice grid of the model kind: three items, the last one disabled.
struct Kinds {
  std::array<std::int16_t, 3> col{25, 25, 25}, row{8, 9, 10}, len{11, 20, 15}, mark{1, 1, 1};
  std::array<std::uint8_t, 3> off{0, 0, 1};
  ChoiceGrid grid;
};

Kinds& kinds() {
  static Kinds k;
  return k;
}

Okno g_okno;
// Index of the focused field, 0 to kFields - 1. Opening the dialog does not reset it, so the focus
// returns to the field it was last on.
int g_focus = 0;
// Must agree with the switches in field() and show(), where cases 0 to 7 and the default make
// nine.
constexpr int kFields = 9;

// A field's place: a line of the body and a column of the window.
FieldPlace at(int line, int col, int width) {
  // Worked out from the window's current position on each call, so the fields follow a moved
  // window without storing coordinates.
  return {g_okno.page, g_okno.body_row() + line, g_okno.col + col, width};
}

// Calls field `k` on the event in `c`.
std::int16_t field(int k, Control& c, const FieldColors& colors) {
  // The case numbers are also the Tab order. Places and value lists are repeated in show(), so a
  // field moved here must be moved there too, or it would be drawn in two places.
  Values& v = values();
  const Texts& t = texts();
  switch (k) {
    case 0:
      return text_field(at(0, 19, 30), colors, v.name, v.name_scroll, v.name_cursor, c);
    case 1:
      return int_field(at(2, 19, 6), colors, 1, 72, false, v.n_pos, c);
    case 2:
      return real_field(at(2, 39, 12), colors, true, v.step, c);
    case 3:
      return int_list_field(at(4, 21, 30), colors, {v.printed, v.n_printed, 1, 72, false},
                            v.printed_view, true, c);
    case 4:
      return int_column(at(6, 12, 6), colors, {v.lengths, v.n_lengths, 0, 9999, false}, 5,
                        v.lengths_view, c);
    case 5:
      return check_box(at(6, 25, static_cast<int>(t.axes.size())), colors, t.axes, 1, v.axes, c);
    case 6:
      return choice_grid(kinds().grid, c);
    case 7:
      return cycler(at(11, 34, 6), colors, t.scales, 4, v.scale, c);
    default:
      return button(at(12, 22, static_cast<int>(t.done.size())), colors, t.done, c);
  }
}

FieldColors colors(const Demo& d) { return FieldColors::of(d.config()); }

// The grid follows the window when it moves.
void place_grid(const Demo& d) {
  // Fills in the page, colours, labels and layout only; the grid's other members keep their values
  // between calls. The pointers stay valid because they lead into the static Kinds object.
  Kinds& k = kinds();
  ChoiceGrid& g = k.grid;
  const Config& cfg = d.config();
  g.page = g_okno.page;
  g.attr_item = cfg.field_normal;
  g.attr_item_cur = cfg.field_focus;
  // Keeps the background half of the attribute and sets the foreground to 8, dark grey: 0x1F
  // becomes 0x18.
  g.attr_item_off = static_cast<std::uint8_t>((cfg.field_normal & 0xF0) | 0x08);
  g.attr_item_off_cur = static_cast<std::uint8_t>((cfg.field_focus & 0xF0) | 0x08);
  g.labels = texts().kinds;
  g.off = k.off.data();
  g.count = 3;
  g.col = g_okno.col;
  g.row = static_cast<std::int16_t>(g_okno.body_row());
  g.item_col = k.col.data();
  g.item_row = k.row.data();
  g.item_len = k.len.data();
  g.item_mark = k.mark.data();
}

// Calls field `k` with no event: it draws itself focused.
void focus_field(int k, Demo& d) {
  g_focus = k;
  // Works on a copy, so the key that moved the focus is not handled again by the new field, while
  // the caller's event stays intact for the window.
  Control quiet = d.control();
  quiet.key_event = 0;
  quiet.mouse_event = 0;
  field(k, quiet, colors(d));
}

// Draws field `k` without focus.
void show(int k, Control& c, const FieldColors& colors) {
  Values& v = values();
  const Texts& t = texts();
  switch (k) {
    case 0: show_text_field(at(0, 19, 30), colors, v.name, v.name_scroll, c); break;
    case 1: show_int_field(at(2, 19, 6), colors, v.n_pos, c); break;
    case 2: show_real_field(at(2, 39, 12), colors, v.step, c); break;
    case 3:
      show_int_list_field(at(4, 21, 30), colors, {v.printed, v.n_printed, 1, 72, false},
                          v.printed_view, c);
      break;
    case 4:
      show_int_column(at(6, 12, 6), colors, {v.lengths, v.n_lengths, 0, 9999, false}, 5,
                      v.lengths_view, c);
      break;
    case 5:
      show_check_box(at(6, 25, static_cast<int>(t.axes.size())), colors, t.axes, 1, v.axes, c);
      break;
    case 6: show_choice_grid(kinds().grid, c); break;
    case 7: show_cycler(at(11, 34, 6), colors, t.scales, 4, v.scale, c); break;
    default: show_button(at(12, 22, static_cast<int>(t.done.size())), colors, t.done, c); break;
  }
}

// Every field without focus, then the focused one.
void draw_fields(Demo& d) {
  place_grid(d);
  for (int k = 0; k < kFields; ++k)
    if (k != g_focus) show(k, d.control(), colors(d));
  mark_fields_stale();
  focus_field(g_focus, d);
}

// What the dialog does with an event its focused field let go of.
std::int16_t dialog_event(Demo& d) {
  // Keys that move the focus or close the dialog come first, then clicks on fields; whatever is
  // left goes to the window itself.
  Control& c = d.control();
  if (key_read(c)) {
    // "=" ends a calculation in a real field, which then lets the dialog move on.
    if (c.key == kChTab || c.key == '=') {
      focus_field((g_focus + 1) % kFields, d);
      return kDone;
    }
    if (c.key == kChEnter || c.key == kChEscape) return kCloseMe;
    if (c.key == 0 && (c.scan == kScanShiftTab || c.scan == kScanUp || c.scan == kScanLeft)) {
      // Adding kFields - 1 steps back without going negative: from field 0 it gives 8 % 9 = 8, the
      // button.
      focus_field((g_focus + kFields - 1) % kFields, d);
      return kDone;
    }
    if (c.key == 0 && (c.scan == kScanDown || c.scan == kScanRight)) {
      focus_field((g_focus + 1) % kFields, d);
      return kDone;
    }
  }
  if (left_click(c)) {
    for (int k = 0; k < kFields; ++k) {
      // Offers the click to the fields in turn; the first that does not answer kFieldLeave takes
      // the focus, and the button closes the dialog at once.
      const std::int16_t r = field(k, c, colors(d));
      if (r == kFieldLeave) continue;
      g_focus = k;
      return r == kFieldPressed ? kCloseMe : kDone;
    }
    // No field took the click, so the focused one is drawn again before the window gets the same
    // event.
    focus_field(g_focus, d);
  }
  const std::int16_t r = g_okno.handle(kOknoRun, c);
  return r;
}

}  // namespace

std::int16_t dialog_window(std::int16_t msg, Demo& d) {
  Control& c = d.control();
  switch (msg) {
    case kMsgOpen:
      g_okno.setup(kDialogNumber, 1, 1, 13, 6, kWidth, kHeight, kFixedSize, texts().title,
                   texts().body, d.config());
      // The fields are drawn over the window's body, so they are skipped when it did not open.
      if (g_okno.handle(kOknoOpen, c) != kDone) return kDone;
      draw_fields(d);
      return kDone;
    case kMsgRun: {
      // The window may have moved since the last event, and the grid holds its own copy of the
      // position.
      place_grid(d);
      const std::int16_t r = field(g_focus, c, colors(d));
      // Enter, cancel and the button all close the dialog alike; nothing here restores earlier
      // values.
      if (r == kFieldPressed || r == kFieldEnter || r == kFieldCancel) return kCloseMe;
      // The focused field has used the event; only kFieldLeave passes it on to the dialog.
      if (r != kFieldLeave) return kDone;
      return dialog_event(d);
    }
    case kMsgClose:
      return g_okno.handle(kOknoClose, c);
    case kMsgHit:
      return g_okno.handle(kOknoHit, c);
    case kMsgRedraw:
      // The window is drawn first because its body text would otherwise cover the fields.
      g_okno.handle(kOknoDraw, c);
      draw_fields(d);
      return kDone;
    default:
      return kDone;
  }
}

}  // namespace arkn::tui::demo
