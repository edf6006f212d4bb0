#pragma once
// What every editor window shares: its window, body text and form, and the
// answers to the messages of the window protocol. Each editor gives the
// pieces that are its own: how it builds its body and fields from the model,
// what it draws over them, and what it does with the keys its fields give up.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/spase_dat.h"
#include "editors/form.h"
#include "tui/okno.h"

namespace arkn::editors {

// Ctrl with PgDn.
inline constexpr std::uint8_t kScanCtrlPgDn = 0x76;

struct Editor {
  tui::Okno okno;
  std::string title, body;
  Form form;
  std::vector<FormField> fields;
  std::string shown;   // the body as it is on the screen
  bool drawn = false;  // the window is on the screen as `shown` says
  bool whole = true;   // while decorating: the window was drawn whole, not only its changes
};

// Where a window opens the first time and how it looks.
struct EditorLook {
  std::int16_t number = 0;
  std::int16_t col = 0, row = 0, width = 0, height = 0;
  std::int16_t zoom = tui::kFixedSize;
  const char* title = "";  // UTF-8
};

struct EditorHooks {
  // Fills body (okno.width wide, okno.height lines) and fields from the model.
  void (*build)(SPASE_DAT& root) = nullptr;
  // Draws what goes over the body text (a graph); may be null. After a
  // change only the body text that differs is written anew, so what it drew
  // before is still there unless `Editor::whole` says the window was drawn whole.
  void (*decorate)(SPASE_DAT& root) = nullptr;
  // After a field changed the model; may be null.
  void (*changed)(SPASE_DAT& root) = nullptr;
  // A key or click the form gave up, or a pressed button: the result for
  // the loop, or none to let the window itself take it.
  std::optional<std::int16_t> (*event)(SPASE_DAT& root, FormEvent e) = nullptr;
  // Up or Down given up by the focused field; may be null.
  bool (*vertical)(SPASE_DAT& root, int dir) = nullptr;
};

// The handler of an editor: open, run, close, hit test and redraws.
std::int16_t editor_message(Editor& e, const EditorLook& look, const EditorHooks& hooks,
                            std::int16_t msg, SPASE_DAT& root);

// Draws the window again: its body, what goes over it and its fields.
void paint_editor(Editor& e, const EditorHooks& hooks, SPASE_DAT& root, bool fresh);

// The CP866 text of a printf format (UTF-8) with its arguments, padded or cut
// to `width` and appended to `body`.
void append_format(std::string& body, int width, const char* utf8_format, ...);

// Adds an integer field of navigation row `row`.
void add_int(std::vector<FormField>& fields, int row, int line, int col, int width,
             std::int16_t& value, int min, int max);
// Adds a cycler of `count` options, `width` characters each.
void add_cycler(std::vector<FormField>& fields, int row, int line, int col, int width,
                std::int16_t& value, std::string_view options, int count);
// Adds a real field shown as stored x factor.
void add_real(std::vector<FormField>& fields, int row, int line, int col, int width, double& value,
              double factor);

}  // namespace arkn::editors
