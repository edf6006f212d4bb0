#include "model/cp866.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace arkn {
namespace {

// Bytes 0x00..0x1F and 0x7F as the glyphs the screen font shows for them.
constexpr std::array<char32_t, 32> kLowGlyphs = {
    0x0000, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9,
    0x2642, 0x2640, 0x266A, 0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7,
    0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190, 0x221F, 0x2194, 0x25B2, 0x25BC};

// Bytes 0xB0..0xDF: shades, box drawing and blocks.
constexpr std::array<char32_t, 48> kBoxGlyphs = {
    0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557,
    0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F,
    0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559,
    0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580};

// Bytes 0xF0..0xFF.
constexpr std::array<char32_t, 16> kHighGlyphs = {0x0401, 0x0451, 0x0404, 0x0454, 0x0407, 0x0457,
                                                  0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7, 0x221A,
                                                  0x2116, 0x00A4, 0x25A0, 0x00A0};

void append_utf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

// Decodes one UTF-8 sequence at s[i]; returns U+FFFD and one byte on error.
char32_t next_utf8(std::string_view s, std::size_t& i) {
  auto b = static_cast<unsigned char>(s[i]);
  int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
  if (extra < 0 || i + extra >= s.size() + (extra == 0 ? 1 : 0)) {
    ++i;
    return extra == 0 ? b : 0xFFFD;
  }
  char32_t c = extra == 0 ? b : b & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    auto t = static_cast<unsigned char>(s[i + k]);
    if ((t & 0xC0) != 0x80) {
      ++i;
      return 0xFFFD;
    }
    c = (c << 6) | (t & 0x3F);
  }
  i += static_cast<std::size_t>(extra) + 1;
  return c;
}

}  // namespace

char32_t cp866_char(std::uint8_t b) {
  if (b < 0x20) return kLowGlyphs[b];
  if (b < 0x7F) return b;
  if (b == 0x7F) return 0x2302;
  if (b < 0xB0) return 0x0410 + (b - 0x80);  // А..Я, а..п
  if (b < 0xE0) return kBoxGlyphs[b - 0xB0];
  if (b < 0xF0) return 0x0440 + (b - 0xE0);  // р..я
  return kHighGlyphs[b - 0xF0];
}

namespace {

// Characters below this have their byte in the reverse table; the code page's
// glyphs all lie below it.
constexpr char32_t kReverseEnd = 0x2700;

// The byte of every character of the glyph tables, 0 for none; built once, so
// that converting text (every report line) costs a lookup per character.
const std::array<std::uint8_t, kReverseEnd>& reverse_table() {
  static const auto table = [] {
    std::array<std::uint8_t, kReverseEnd> t{};
    for (int b = 1; b < 256; ++b) {
      if ((b >= 0x20 && b < 0x7F) || (b >= 0x80 && b < 0xB0) || (b >= 0xE0 && b < 0xF0)) continue;
      const char32_t c = cp866_char(static_cast<std::uint8_t>(b));
      if (c < kReverseEnd && t[c] == 0) t[c] = static_cast<std::uint8_t>(b);
    }
    return t;
  }();
  return table;
}

}  // namespace

int cp866_byte(char32_t c) {
  // Control characters are their own bytes, so line breaks of a text survive.
  if (c < 0x80) return static_cast<int>(c);
  if (c >= 0x0410 && c <= 0x043F) return static_cast<int>(0x80 + (c - 0x0410));
  if (c >= 0x0440 && c <= 0x044F) return static_cast<int>(0xE0 + (c - 0x0440));
  if (c >= kReverseEnd) return -1;
  const std::uint8_t b = reverse_table()[c];
  return b ? b : -1;
}

std::string cp866_from_utf8(std::string_view utf8, bool* ok) {
  // Every character takes at least one byte of UTF-8, so the text fits.
  std::string out(utf8.size(), '\0');
  std::size_t n = 0;
  for (std::size_t i = 0; i < utf8.size();) {
    if (static_cast<unsigned char>(utf8[i]) < 0x80) {
      out[n++] = utf8[i++];
      continue;
    }
    int b = cp866_byte(next_utf8(utf8, i));
    if (b < 0) {
      if (ok) *ok = false;
      b = '?';
    }
    out[n++] = static_cast<char>(b);
  }
  out.resize(n);
  return out;
}

namespace {

// Tab, line feed and carriage return lay out a text; they are not glyphs there.
bool is_layout(char ch) { return ch == '\t' || ch == '\n' || ch == '\r'; }

}  // namespace

namespace {

// The UTF-8 text of every byte in its first bytes and their count in the
// last: a character takes at most three. Built once, so that converting a
// text (a whole report, say) costs one copy of four bytes per character.
using Utf8Entry = std::array<char, 4>;

const std::array<Utf8Entry, 256>& utf8_table() {
  static const auto table = [] {
    std::array<Utf8Entry, 256> t{};
    for (int b = 0; b < 256; ++b) {
      const char ch = static_cast<char>(b);
      std::string text;
      if (is_layout(ch)) text.push_back(ch);
      else append_utf8(text, cp866_char(static_cast<std::uint8_t>(b)));
      Utf8Entry& e = t[static_cast<std::size_t>(b)];
      std::copy(text.begin(), text.end(), e.begin());
      e[3] = static_cast<char>(text.size());
    }
    return t;
  }();
  return table;
}

}  // namespace

std::string cp866_to_utf8(std::string_view cp) {
  const std::array<Utf8Entry, 256>& table = utf8_table();
  // Three bytes a character at most; the last one starts 3·(n − 1) bytes in
  // at most, and its copy writes four.
  std::string out(cp.size() * 3 + 1, '\0');
  char* at = out.data();
  for (char ch : cp) {
    const Utf8Entry& e = table[static_cast<std::uint8_t>(ch)];
    std::memcpy(at, e.data(), e.size());
    at += e[3];
  }
  out.resize(static_cast<std::size_t>(at - out.data()));
  return out;
}

bool cp866_is_text(std::uint8_t b) { return b >= 0x20 && b != 0x7F; }

}  // namespace arkn
