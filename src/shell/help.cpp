// The five help windows of the Help pull-down: fixed texts in a framed window
// at column 8, row 2. Escape hands the key to the window below (usually the
// menu bar) instead of closing the window.
#include <string>

#include "model/cp866.h"
#include "shell/dialog_text.h"
#include "shell/help_texts.h"
#include "shell/renew.h"
#include "shell/shell_windows.h"
#include "shell/window_numbers.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/okno.h"

namespace arkn::shell {

namespace {

constexpr std::int16_t kCol = 8, kRow = 2;

struct HelpDef {
  std::int16_t number;
  const char* title;
  std::int16_t width, height;
  // A pointer to a function is a constant, so the definitions below can be constexpr while the
  // text arrays stay inside help_texts.cpp.
  std::span<const char* const> (*lines)();
};

constexpr HelpDef kAbout{kWinAbout, " О программе ", 35, 7, about_lines};
constexpr HelpDef kGeneral{kWinGeneralHelp, " Общая справка ", 36, 8, general_help_lines};
constexpr HelpDef kRules{kWinArrayRules, " Правила ввода массивов аргументов, сил и моментов ", 63,
                         13, array_rules_lines};
constexpr HelpDef kNotation{kWinNotation, " Обозначения, принятые в программе ", 41, 16,
                            notation_lines};
constexpr HelpDef kKeys{kWinWindowKeys, " Клавиши управления окном ", 39, 7, window_keys_lines};

struct HelpWindow {
  tui::Okno okno;
  std::string title, body;
};

struct State {
  HelpWindow about, general, rules, notation, keys;
};
// Holds the windows between messages: open sets up the Okno that run, hit, redraw and close then
// work on, so open has to come first.
State g;

// Fills the body from the texts: line k at k x width, blank lines after them.
void fill_body(HelpWindow& w, const HelpDef& d) {
  w.body.clear();
  int n = 0;
  for (const char* line : d.lines()) {
    // Lines beyond the height are dropped. With height 7, an eighth line finds n at 7 and breaks
    // with n at 8, so the padding loop below adds nothing.
    if (n++ == d.height) break;
    append_line(w.body, cp866(line), d.width);
  }
  for (; n < d.height; ++n) append_line(w.body, {}, d.width);
  w.okno.text = w.body;
}

// The handler every help window shares.
std::int16_t help(HelpWindow& w, const HelpDef& d, std::int16_t msg, SPASE_DAT& root) {
  Control& c = root.control;
  switch (msg) {
    case kMsgOpen:
      w.title = cp866(d.title);
      w.okno.setup(d.number, 1, 1, kCol, kRow, d.width, d.height, tui::kFixedSize, w.title, {},
                   root.config);
      w.okno.title = w.title;
      fill_body(w, d);
      // Title and body are complete before the window becomes the front one and is opened.
      set_front_window(w.okno);
      w.okno.handle(tui::kOknoOpen, c);
      return kResDone;
    case kMsgRun: {
      const std::int16_t r = w.okno.run(c);
      if (r != tui::kDone) return r;
      // Escape turns into kResNotMine, which makes MainLoop::offer_below look for the first window
      // below that accepts the key. Other events that end in kDone stop here.
      return tui::char_key(c, tui::kChEscape) ? kResNotMine : kResDone;
    }
    case kMsgClose:
      return w.okno.close(c);
    case kMsgHit:
      return w.okno.hit(c) ? 1 : 0;
    case kMsgRedraw:
    case kMsgTitle:
      fill_body(w, d);
      return w.okno.draw(c);
    default:
      // kMsgModelChanged is sent to every window and ends here, because the fixed texts do not
      // depend on the model.
      return kResDone;
  }
}

}  // namespace

// A Handler has no parameter for the window, so each wrapper binds one HelpWindow to its
// definition. The separate functions also matter to MainLoop::offer_below, which tells windows
// apart by handler.
std::int16_t about_window(std::int16_t msg, SPASE_DAT& root) { return help(g.about, kAbout, msg, root); }
std::int16_t general_help_window(std::int16_t msg, SPASE_DAT& root) {
  return help(g.general, kGeneral, msg, root);
}
std::int16_t array_rules_window(std::int16_t msg, SPASE_DAT& root) {
  return help(g.rules, kRules, msg, root);
}
std::int16_t notation_window(std::int16_t msg, SPASE_DAT& root) {
  return help(g.notation, kNotation, msg, root);
}
std::int16_t window_keys_window(std::int16_t msg, SPASE_DAT& root) {
  return help(g.keys, kKeys, msg, root);
}

void reset_help_windows() { renew(g); }

}  // namespace arkn::shell
