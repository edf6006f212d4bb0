/*
 * Runs a one-line window around a single text field. Opening presets the name buffer and draws it;
 * each later pass gives the event to the field first, and only what the field leaves reaches the
 * window. The field works on the same name, scroll and cursor in drawing and running, so a redraw
 * keeps what was typed.
 */
#include "output/name_dialog.h"

#include <algorithm>

#include "model/cp866.h"
#include "shell/dialog_text.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/fields/text_field.h"

namespace arkn::output {

namespace {

constexpr std::int16_t kCol = 3, kRow = 3, kWidth = 55;
// The label takes 12 cells, so 12 + 42 for the name + 1 closing blank fill the width of 55.
constexpr int kFieldCol = 12;  // the 13th column of the line

}  // namespace

void NameDialog::open(std::int16_t number, const char* utf8_title, std::string_view preset,
                      SPASE_DAT& root) {
  title = cp866(utf8_title);
  okno.setup(number, 1, 1, kCol, kRow, kWidth, 1, tui::kFixedSize, title, {}, root.config);
  okno.title = title;
  name.fill(' ');
  // A preset longer than 42 characters is cut; a shorter one keeps the blanks after it.
  std::copy_n(preset.begin(), std::min(preset.size(), name.size()), name.begin());
  scroll = cursor = 0;
  body.assign(static_cast<std::size_t>(kWidth), ' ');
  okno.text = body;
  shell::set_front_window(okno);
  if (okno.handle(tui::kOknoOpen, root.control) == tui::kDone) redraw(root);
}

void NameDialog::redraw(SPASE_DAT& root) {
  if (!okno.is_open()) return;
  body.clear();
  shell::append_line(body, cp866(" Имя файла: ") + std::string(name.begin(), name.end()) + " ",
                     kWidth);
  okno.text = body;
  okno.draw(root.control);
  tui::reset_field_focus();
  // The field draws itself from a copy without events, so a pending key is not acted on here.
  Control quiet = root.control;
  quiet.key_event = quiet.mouse_event = 0;
  const tui::FieldPlace place{okno.page, okno.body_row(), okno.col + kFieldCol,
                              static_cast<int>(kNameLength)};
  tui::text_field(place, tui::FieldColors::of(root.config), name, scroll, cursor, quiet);
}

NameEvent NameDialog::run(SPASE_DAT& root) {
  Control& c = root.control;
  const tui::FieldPlace place{okno.page, okno.body_row(), okno.col + kFieldCol,
                              static_cast<int>(kNameLength)};
  switch (tui::text_field(place, tui::FieldColors::of(root.config), name, scroll, cursor, c)) {
    case tui::kFieldEnter:
      return NameEvent::Enter;
    case tui::kFieldCancel:
      return NameEvent::Cancel;
    case tui::kFieldLeave:
      window_result = okno.run(c);
      // A close request from the window counts as Cancel, so callers handle both alike.
      return window_result == tui::kCloseMe ? NameEvent::Cancel : NameEvent::Window;
    default:
      return NameEvent::None;
  }
}

std::string NameDialog::typed() const {
  std::string s(name.begin(), name.end());
  const std::size_t end = s.find_last_not_of(' ');
  // Blanks inside the name stay; an all-blank field gives an empty string.
  return end == std::string::npos ? std::string() : s.substr(0, end + 1);
}

}  // namespace arkn::output
