/*
 * Lets the user type a number or a small calculation into a field, handling at most one key or
 * click per call. One shared calculator holds the typed text between calls and is restarted when
 * the focus record reports a start, so only one real field can be edited at a time. Input that
 * ends the editing goes through leave, which evaluates the text before giving up the focus.
 */
#include "tui/fields/real_field.h"

#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/events.h"
#include "tui/fields/calculator.h"

namespace arkn::tui {

namespace {

// The calculator of the focused real field.
Calculator g_calc;

std::int16_t leave(const FieldPlace& p, const FieldColors& k, double& value, Control& c) {
  // Evaluation comes first because show_real_field formats the stored number, not the typed text.
  g_calc.evaluate(value);
  show_real_field(p, k, value, c);
  field_focus(FieldKind::Real) = {};
  return kFieldLeave;
}

// An extended key: cursor moves and Del; kFieldLeave at the edges and for
// keys the field does not use.
std::int16_t extended(std::uint8_t scan) {
  CellText& e = g_calc.edit();
  switch (scan) {
    case kScanHome: e.cursor = 0; break;
    case kScanEnd: e.cursor = e.width - 1; break;
    case kScanLeft:
      if (e.cursor == 0) return kFieldLeave;
      --e.cursor;
      break;
    case kScanRight:
      // The last cell is width - 1: in a field of 8 cells, Right moves up to cell 7 and leaves
      // from there.
      if (e.cursor >= e.width - 1) return kFieldLeave;
      ++e.cursor;
      break;
    case kScanDel:
      g_calc.edited();
      e.erase();
      break;
    default:
      return kFieldLeave;
  }
  return kFieldKept;
}

}  // namespace

std::int16_t real_field(const FieldPlace& place, const FieldColors& colors, bool minus,
                        double& value, Control& c) {
  FieldFocus& focus = field_focus(FieldKind::Real);
  // Must be asked before the focus record is overwritten below; the address of the value
  // identifies the field.
  const bool starting = focus.starts(&value);
  if (starting) g_calc.start(value, place.width, minus);
  bool redraw = starting || focus.state == kFocusStale;
  focus = {kFocusDrawn, &value};
  std::int16_t r = kFieldKept;
  if (key_read(c)) {
    if (alt_held(c)) return leave(place, colors, value, c);
    // A zero key marks an extended key, whose code is in scan.
    r = c.key == 0 ? extended(c.scan) : g_calc.type(c.key, value);
    if (r == kFieldLeave) return leave(place, colors, value, c);
    redraw = true;
  } else if (left_click(c)) {
    if (!clicked_on(c, place)) return leave(place, colors, value, c);
    g_calc.edit().cursor = mouse_cell(c).col - place.col;
    redraw = true;
  } else if (right_click(c)) {
    return leave(place, colors, value, c);
  }
  if (redraw) {
    CursorHidden hidden(c);
    const CellText& e = g_calc.edit();
    draw_field_text(place, e.text, colors.focus, e.cursor, colors.cursor);
  }
  return r;
}

void show_real_field(const FieldPlace& place, const FieldColors& colors, double value,
                     Control& c) {
  CursorHidden hidden(c);
  draw_field_text(place, format_real(value, place.width), colors.normal);
}

}  // namespace arkn::tui
