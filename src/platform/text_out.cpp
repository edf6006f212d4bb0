// Graphics text: outtextxy with the 8 x 8 screen font, scaled and justified.
#include "platform/device.h"
#include "platform/fonts.h"

namespace arkn {

namespace {

constexpr int kGlyph = 8;

// Characters before the first NUL.
std::string_view up_to_nul(std::string_view s) {
  std::size_t n = s.find('\0');
  return n == std::string_view::npos ? s : s.substr(0, n);
}

}  // namespace

int textwidth(std::string_view text) {
  Device* d = device();
  int size = d ? d->text.charsize : 1;
  return static_cast<int>(up_to_nul(text).size()) * kGlyph * size;
}

int textheight(std::string_view) {
  Device* d = device();
  return kGlyph * (d ? d->text.charsize : 1);
}

// Glyph pixels are drawn in the drawing colour; the background stays. Along
// the text runs left to right, or bottom to top in the vertical direction.
void outtextxy(int x, int y, std::string_view text) {
  Device* d = device();
  const Font* f = screen_font(8);
  if (!d || !f) return;
  text = up_to_nul(text);
  const TextSettings& ts = d->text;
  const long long s = ts.charsize;
  const long long len = static_cast<long long>(text.size()) * kGlyph * s;
  const long long tall = kGlyph * s;
  const bool vert = ts.direction == VERT_DIR;
  // Box of the text on the screen: wide x high.
  const long long box_w = vert ? tall : len, box_h = vert ? len : tall;
  long long left = x, top = y;
  if (ts.horiz == CENTER_TEXT) left -= box_w / 2;
  if (ts.horiz == RIGHT_TEXT) left -= box_w;
  if (ts.vert == CENTER_TEXT) top -= box_h / 2;
  if (ts.vert == BOTTOM_TEXT) top -= box_h;
  if (left >= d->fb.width || top >= d->fb.height || left + box_w <= 0 || top + box_h <= 0) return;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto ch = static_cast<std::uint8_t>(text[i]);
    for (int r = 0; r < kGlyph; ++r) {
      const std::uint8_t bits = f->row(ch, r);
      for (int c = 0; c < kGlyph; ++c) {
        if (!((bits >> (7 - c)) & 1)) continue;
        // Text coordinates: u along the text, v across it from the top.
        const long long u = static_cast<long long>(i) * kGlyph * s + c * s, v = r * s;
        for (long long a = 0; a < s; ++a)
          for (long long b = 0; b < s; ++b) {
            if (vert) plot(*d, left + v + b, top + box_h - 1 - (u + a), d->color, COPY_PUT);
            else plot(*d, left + u + a, top + v + b, d->color, COPY_PUT);
          }
      }
    }
  }
  touch(*d, top, top + box_h - 1);
}

}  // namespace arkn
