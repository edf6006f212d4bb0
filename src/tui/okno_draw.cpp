// Painting a window: body, body text, shadow, frame and title row.
#include <algorithm>
#include <string>

#include "platform/cells.h"
#include "tui/codes.h"
#include "tui/events.h"
#include "tui/okno.h"

namespace arkn::tui {

namespace {

// The title row as `width` characters: zoomable mark, title, zoom and close boxes.
std::string title_line(const Okno& w) {
  const int width = w.width;
  std::string line(static_cast<std::size_t>(width), ' ');
  auto put = [&](int pos, char ch) {
    if (pos >= 0 && pos < width) line[static_cast<std::size_t>(pos)] = ch;
  };
  if (w.zoom != kFixedSize) put(1, static_cast<char>(kGlyphZoomable));
  const int room = std::max(width - 7, 0);
  const std::string_view shown = w.title.substr(0, static_cast<std::size_t>(room));
  for (std::size_t i = 0; i < shown.size(); ++i) put(3 + static_cast<int>(i), shown[i]);
  if (w.zoom == kNormalSize) put(width - 3, static_cast<char>(kGlyphUp));
  if (w.zoom == kMaximised) put(width - 3, static_cast<char>(kGlyphDown));
  put(width - 2, 'x');
  return line;
}

// Row `r` of the body text, or an empty view past its end.
std::string_view body_text_row(const Okno& w, int r) {
  const std::string_view text = w.text.substr(0, w.text.find('\0'));
  const std::size_t from = static_cast<std::size_t>(r) * static_cast<std::size_t>(w.width);
  if (from >= text.size()) return {};
  return text.substr(from, static_cast<std::size_t>(w.width));
}

}  // namespace

std::int16_t Okno::draw(Control& c) {
  if (!is_open()) return 0;
  {
    CursorHidden hidden(c);
    GraphicsGuard keep(page);
    const OknoRects r = rects(c);
    bar_clipped(r.outer, attr_bg(attr_body));
    // Every cell goes through the cell writer, so the text grid tells what the
    // window shows; a short text leaves the rest of the body blank.
    for (int i = 0; i < height; ++i) {
      const int screen_row = body_row() + i;
      const std::string_view line = body_text_row(*this, i);
      if (!line.empty()) put_text(page, screen_row, col, attr_body, line);
      const int rest = width - static_cast<int>(line.size());
      if (rest > 0)
        fill_cells(page, screen_row, col + static_cast<int>(line.size()), 1, rest, attr_body, ' ');
    }
    if (shadow) {
      bar_clipped(r.shadow_bottom, BLACK);
      bar_clipped(r.shadow_right, BLACK);
    }
    if (frame) draw_bevel(r.outer);
  }
  return draw_title(c);
}

std::int16_t Okno::draw_title(Control& c) {
  if (!is_open()) return 0;
  if (!has_title()) return 1;
  CursorHidden hidden(c);
  put_text(page, row, col, active ? attr_title : attr_title_off, title_line(*this));
  return 1;
}

}  // namespace arkn::tui
