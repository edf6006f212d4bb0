// The selection lists of the plans (windows 184 and 185, no title): the
// numbers of the positions or of the vectors that are drawn, typed as a list
// ("0,5,10"). Every change rewrites the flags of the list; closing the list
// draws the plan with the new selection.
#include <array>
#include <span>

#include "model/access.h"
#include "plan_windows/plans_view.h"
#include "shell/handler.h"
#include "shell/renew.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/fields/int_list_field.h"
#include "tui/okno.h"

namespace arkn::plan_windows {

namespace {

constexpr std::int16_t kWidth = 44, kHeight = 1;
constexpr std::string_view kNoTitle = " ";

// One list: the flags it edits and the numbers chosen among them.
struct List {
  tui::Okno okno;
  std::array<std::int16_t, kMaxPos> values{};
  std::int16_t count = 0;
  tui::ListView view;
};

struct State {
  List pos, vec;
};
State g;

// The flags of a list and how many of them it offers: the positions of the
// model, or vectors 0..50.
std::span<std::int16_t> flags_of(bool positions, MODEL& m) {
  if (positions)
    return {m.plan_pol.pos_sel.data(), static_cast<std::size_t>(pos_count(m))};
  return {m.plan_pol.vec_sel.data(), m.plan_pol.vec_sel.size()};
}

// The chosen numbers from the flags.
void load(List& l, std::span<const std::int16_t> flags) {
  l.count = 0;
  for (std::size_t k = 0; k < flags.size() && l.count < static_cast<int>(l.values.size()); ++k)
    if (flags[k] == 1) l.values[static_cast<std::size_t>(l.count++)] = static_cast<std::int16_t>(k);
}

// The flags from the chosen numbers: all cleared, the chosen ones set.
void store(const List& l, std::span<std::int16_t> flags) {
  for (std::int16_t& f : flags) f = 0;
  for (int i = 0; i < l.count; ++i) {
    const auto k = static_cast<std::size_t>(l.values[static_cast<std::size_t>(i)]);
    if (k < flags.size()) flags[k] = 1;
  }
}

tui::IntList int_list(List& l, std::size_t n) {
  return {l.values, l.count, 0, static_cast<std::int16_t>(n - 1), false};
}

tui::FieldPlace place_of(const List& l) { return {l.okno.page, l.okno.body_row(), l.okno.col, kWidth}; }

// The list runs the event; a key it does not take closes it, and the plan is
// drawn with the new selection.
std::int16_t run(List& l, bool positions, SPASE_DAT& root) {
  const std::span<std::int16_t> flags = flags_of(positions, root.model);
  Control& c = root.control;
  const std::int16_t r = tui::int_list_field(place_of(l), tui::FieldColors::of(root.config),
                                             int_list(l, flags.size()), l.view, true, c);
  if (r == tui::kFieldChanged) store(l, flags);
  if (r != tui::kFieldLeave) return shell::kResDone;
  const bool ends = tui::char_key(c, tui::kChEnter) || tui::char_key(c, tui::kChEscape);
  if (!ends) return l.okno.run(c);
  l.okno.close(c);
  shell::win_remove_front();
  redraw_plans(root, true);
  return shell::kResDone;
}

// Opens the list under the settings dialog's field, with the numbers whose
// flag is set.
void open(List& l, bool positions, std::int16_t number, SPASE_DAT& root) {
  const std::span<std::int16_t> flags = flags_of(positions, root.model);
  load(l, flags);
  l.view = {};
  l.okno.setup(number, 1, 1, positions ? 16 : 24, positions ? 7 : 8, kWidth, kHeight,
               tui::kFixedSize, kNoTitle, {}, root.config);
  shell::set_front_window(l.okno);
  if (l.okno.handle(tui::kOknoOpen, root.control) != tui::kDone) return;
  tui::reset_field_focus();
  tui::show_int_list_field(place_of(l), tui::FieldColors::of(root.config),
                           int_list(l, flags.size()), l.view, root.control);
}

std::int16_t list_window(List& l, bool positions, std::int16_t number, std::int16_t msg,
                         SPASE_DAT& root) {
  switch (msg) {
    case shell::kMsgOpen:
      open(l, positions, number, root);
      return shell::kResDone;
    case shell::kMsgRun:
      return run(l, positions, root);
    case shell::kMsgClose:
      return l.okno.close(root.control);
    case shell::kMsgHit:
      return l.okno.hit(root.control) ? 1 : 0;
    default:
      return shell::kResDone;
  }
}

}  // namespace

std::int16_t pos_list(std::int16_t msg, SPASE_DAT& root) {
  return list_window(g.pos, true, kWinPosList, msg, root);
}

std::int16_t vec_list(std::int16_t msg, SPASE_DAT& root) {
  return list_window(g.vec, false, kWinVecList, msg, root);
}

void reset_selection_lists() { shell::renew(g); }

}  // namespace arkn::plan_windows
