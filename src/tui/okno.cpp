/*
 * Sets up, opens, closes and reopens a window, and decides which events and Alt keys belong to it.
 * setup has to come first, because open lays the window out from the stored geometry and then
 * saves the picture that close puts back. A move or resize is a close followed by an open at the
 * new place.
 */
#include "tui/okno.h"

#include "tui/codes.h"
#include "tui/events.h"

namespace arkn::tui {

Okno& Okno::setup(std::int16_t number_, std::int16_t shadow_, std::int16_t frame_,
                  std::int16_t col_, std::int16_t row_, std::int16_t width_,
                  std::int16_t height_, std::int16_t zoom_, std::string_view title_,
                  std::string_view text_, const Config& config) {
  // A window that was opened keeps the place the user gave it.
  if (state == kNeverOpened) {
    number = number_;
    shadow = shadow_;
    frame = frame_;
    col = col_;
    row = row_;
    width = width_;
    height = height_;
    zoom = zoom_;
    title = title_;
    text = text_;
    active = 1;
  }
  page = config.page;
  attr_body = config.win_body;
  attr_title = config.win_title;
  attr_aux1 = config.win_spare1;
  attr_title_off = config.win_title_inactive;
  attr_aux2 = config.win_spare2;
  return *this;
}

std::int16_t Okno::handle(std::int16_t op, Control& c) {
  switch (op) {
    case kOknoOpen:
      return is_open() ? kDone : open(c);
    case kOknoRun:
      return run(c);
    case kOknoClose:
    case kOknoCloseToo:
    case kOknoCloseAlso:
      return close(c);
    case kOknoHit:
      return hit(c) ? 1 : 0;
    case kOknoDraw:
      return draw(c);
    case kOknoIsOpen:
      return is_open() ? 1 : 0;
    case kOknoMouseInside:
      // Also answers 1 when there is no mouse event, so a 0 means the pointer is known to be
      // outside.
      return !mouse_seen(c) || rects(c).outer.contains(c.mouse_x, c.mouse_y) ? 1 : 0;
    case kOknoDrawTitle:
    case kOknoDrawTitleToo:
      return draw_title(c);
    default:
      return kDone;
  }
}

std::int16_t Okno::open(Control& c) {
  // Must be set before layout, since the row counts depend on it. A title of 2 characters gives 0,
  // and the body then starts on the window's first row.
  title_len = title.size() >= static_cast<std::size_t>(kMinTitle)
                  ? static_cast<std::int16_t>(title.size())
                  : std::int16_t{0};
  layout(c);
  // The picture has to be saved before drawing, or it would contain the window itself.
  if (!save_under(c)) return kNoMemory;
  draw(c);
  return kDone;
}

std::int16_t Okno::close(Control& c) {
  if (!is_open()) return 0;
  restore_under(c);
  return 1;
}

bool Okno::hit(const Control& c) const {
  if (!is_open() || alt_held(c)) return false;
  // Only a left click is tested by position; other events count as hits wherever the pointer is.
  return !left_click(c) || rects(c).outer.contains(c.mouse_x, c.mouse_y);
}

std::int16_t Okno::reopen_if_moved(CellGeometry old, Control& c) {
  if (geometry() == old) return kDone;
  // The saved picture knows its own rectangle, so closing puts back exactly
  // what the window covered at its old place.
  close(c);
  const std::int16_t r = open(c);
  // A successful reopening is reported as kRedrawMe because draw does not restore contents the
  // owner adds, such as menu items.
  return r == kDone ? kRedrawMe : r;
}

bool Okno::takes_alt_key(std::uint8_t scan) const {
  if (all_alt_keys) return true;
  for (int k = 0; k < n_own_alt_keys; ++k)
    if (own_alt_keys[k] == scan) return true;
  return false;
}

}  // namespace arkn::tui
