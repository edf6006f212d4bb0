// What every editor window shares.
#include "editors/editor_window.h"

#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "model/cp866.h"
#include "platform/cells.h"
#include "shell/handler.h"
#include "shell/window_table.h"
#include "tui/codes.h"
#include "tui/events.h"

namespace arkn::editors {

namespace {

// Writes the characters of the body that differ from what the screen shows,
// one span per line: a key typed into a field changes a few of them.
void write_changes(Editor& e, SPASE_DAT& root) {
  // The body is one string without line breaks, each line exactly `width` bytes, so line r starts
  // at byte r * w and a byte index within a line is also its screen column.
  const auto w = static_cast<std::size_t>(e.okno.width);
  tui::CursorHidden hidden(root.control);
  for (std::size_t r = 0; r * w < e.body.size(); ++r) {
    const std::string_view now = std::string_view(e.body).substr(r * w, w);
    const std::string_view was =
        std::string_view(e.shown).substr(std::min(r * w, e.shown.size()), w);
    // The span runs from the first differing byte to just past the last. With "Lr=12.5 " on the
    // screen and "Lr=13.5 " now, `first` stops at 4 and `last` comes back from 8 to 5, so only the
    // "3" is written.
    std::size_t first = 0, last = now.size();
    while (first < now.size() && first < was.size() && now[first] == was[first]) ++first;
    if (first == now.size()) continue;
    while (last > first && last <= was.size() && now[last - 1] == was[last - 1]) --last;
    put_text(e.okno.page, e.okno.body_row() + static_cast<int>(r),
             e.okno.col + static_cast<int>(first), e.okno.attr_body,
             now.substr(first, last - first));
  }
}

}  // namespace

// Also the answer to a redraw and to a changed model. The body goes down first, then the
// decoration, then the fields, since each lies over the one before.
void paint_editor(Editor& e, const EditorHooks& hooks, SPASE_DAT& root, bool fresh) {
  if (!e.okno.is_open()) return;
  hooks.build(root);
  e.okno.text = e.body;
  // A window drawn anew has nothing of the old picture; after a change
  // within it only what differs is written.
  const bool whole = fresh || !e.drawn || e.shown.size() != e.body.size();
  if (whole)
    e.okno.draw(root.control);
  else
    write_changes(e, root);
  // These are set before `decorate` runs: the hook may read `whole` to learn whether its earlier
  // drawing is still on the screen.
  e.shown = e.body;
  e.drawn = true;
  e.whole = whole;
  if (hooks.decorate) hooks.decorate(root);
  // `fresh` and `whole` differ on purpose: when a change alters the number of lines, the window is
  // drawn whole, yet the focused field goes on with what is being typed.
  draw_form(e.form, e.fields, e.okno, root, fresh);
}

namespace {

void open(Editor& e, const EditorLook& look, const EditorHooks& hooks, SPASE_DAT& root) {
  e.title = cp866(look.title);
  // The window is set up before `build`, because builders lay out their lines by okno.width.
  e.okno.setup(look.number, 1, 1, look.col, look.row, look.width, look.height, look.zoom, e.title,
               {}, root.config);
  e.okno.title = e.title;
  hooks.build(root);
  e.okno.text = e.body;
  shell::set_front_window(e.okno);
  // Only kDone counts as drawn. After another answer the flag stays false, and the next
  // paint_editor draws the whole window.
  e.drawn = false;
  if (e.okno.handle(tui::kOknoOpen, root.control) == tui::kDone) {
    e.shown = e.body;
    e.drawn = true;
    e.whole = true;
    if (hooks.decorate) hooks.decorate(root);
    draw_form(e.form, e.fields, e.okno, root, true);
  }
}

std::int16_t run(Editor& e, const EditorHooks& hooks, SPASE_DAT& root) {
  // The fields hold pointers into the model, so they are rebuilt before the form uses them; the
  // current record may have changed since the last pass.
  hooks.build(root);
  VerticalHook vertical;
  if (hooks.vertical) vertical = [&](int dir) { return hooks.vertical(root, dir); };
  const FormEvent ev = run_form(e.form, e.fields, e.okno, root, vertical);
  switch (ev) {
    case FormEvent::None:
      return shell::kResDone;
    case FormEvent::Changed:
      // The hook goes first, so that what it alters in the model is already in the body painted
      // next.
      if (hooks.changed) hooks.changed(root);
      paint_editor(e, hooks, root, false);
      return shell::kResDone;
    case FormEvent::Moved:
      paint_editor(e, hooks, root, true);
      return shell::kResDone;
    case FormEvent::Pressed:
    case FormEvent::Leave:
      break;
  }
  // An empty result means the hook did not want the event, and the window then gets it.
  if (hooks.event) {
    const std::optional<std::int16_t> r = hooks.event(root, ev);
    if (r) return *r;
  }
  return e.okno.run(root.control);
}

}  // namespace

std::int16_t editor_message(Editor& e, const EditorLook& look, const EditorHooks& hooks,
                            std::int16_t msg, SPASE_DAT& root) {
  switch (msg) {
    case shell::kMsgOpen:
      open(e, look, hooks, root);
      return shell::kResDone;
    case shell::kMsgRun:
      return run(e, hooks, root);
    case shell::kMsgClose:
      e.drawn = false;
      return e.okno.close(root.control);
    case shell::kMsgHit:
      return e.okno.hit(root.control) ? 1 : 0;
    case shell::kMsgRedraw:
    case shell::kMsgTitle:
    case shell::kMsgModelChanged:
      paint_editor(e, hooks, root, true);
      return shell::kResDone;
    default:
      return shell::kResDone;
  }
}

// Only the format is converted to CP866; string arguments are copied as they come. The formatted
// text is limited to 511 bytes. A negative width adds nothing.
void append_format(std::string& body, int width, const char* utf8_format, ...) {
  char buf[512];
  va_list args;
  va_start(args, utf8_format);
  std::vsnprintf(buf, sizeof buf, cp866(utf8_format).c_str(), args);
  va_end(args);
  std::string line(buf);
  // This keeps each line at the exact width that write_changes divides the body by.
  line.resize(static_cast<std::size_t>(width < 0 ? 0 : width), ' ');
  body += line;
}

// The field keeps the address of `value`, which must stay in place until the list is rebuilt.
void add_int(std::vector<FormField>& fields, int row, int line, int col, int width,
             std::int16_t& value, int min, int max) {
  FormField f;
  f.type = FieldType::Int;
  f.row = row;
  f.line = line;
  f.col = col;
  f.width = width;
  f.i = &value;
  f.min = static_cast<std::int16_t>(min);
  f.max = static_cast<std::int16_t>(max);
  fields.push_back(f);
}

// `options` is kept as a view, so its characters must outlive the field.
void add_cycler(std::vector<FormField>& fields, int row, int line, int col, int width,
                std::int16_t& value, std::string_view options, int count) {
  FormField f;
  f.type = FieldType::Cycler;
  f.row = row;
  f.line = line;
  f.col = col;
  f.width = width;
  f.i = &value;
  f.options = options;
  f.count = count;
  fields.push_back(f);
}

void add_real(std::vector<FormField>& fields, int row, int line, int col, int width, double& value,
              double factor) {
  FormField f;
  f.type = FieldType::Real;
  f.row = row;
  f.line = line;
  f.col = col;
  f.width = width;
  f.d = &value;
  f.factor = factor;
  fields.push_back(f);
}

}  // namespace arkn::editors
