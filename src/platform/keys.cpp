// The PC keyboard table: physical key and shift state to the console read.
#include "platform/keys.h"

#include <array>
#include <cctype>
#include <string>

namespace arkn {

namespace {

using K = Key;

// Keys with the same handling, as ranges of the enum.
bool in(Key k, Key lo, Key hi) { return k >= lo && k <= hi; }
// Valid only while the letters, the digits from D0 to D9 and the function keys each stay
// consecutive in the enum; the conversions back to Key depend on the same order.
int offset(Key k, Key base) { return static_cast<int>(k) - static_cast<int>(base); }

// Indexed by the place in the alphabet: entry 0 is A with 30, entry 25 is Z with 44.
constexpr std::uint8_t kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                          49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

// Codes that follow a zero character in the read. Shift has no column because pc_key gives the
// plain scan code for it.
struct NavCodes {
  Key key;
  std::uint8_t scan, ctrl, alt;
};
constexpr NavCodes kNav[] = {
    {K::Home, 71, 119, 151}, {K::Up, 72, 141, 152},   {K::PgUp, 73, 132, 153},
    {K::Left, 75, 115, 155}, {K::Right, 77, 116, 157}, {K::End, 79, 117, 159},
    {K::Down, 80, 145, 160}, {K::PgDn, 81, 118, 161}, {K::Ins, 82, 146, 162},
    {K::Del, 83, 147, 163},
};

// Searched both ways: by key to get a character, and by character to find the key, so each
// character should stand in one row only.
struct Punct {
  Key key;
  char plain, shifted;
  std::uint8_t scan;
  int ctrl;  // character with Ctrl, -1 none
};
constexpr Punct kPunct[] = {
    {K::Minus, '-', '_', 12, 31},      {K::Equals, '=', '+', 13, -1},
    {K::LBracket, '[', '{', 26, 27},   {K::RBracket, ']', '}', 27, 29},
    {K::Backslash, '\\', '|', 43, 28}, {K::Semicolon, ';', ':', 39, -1},
    {K::Quote, '\'', '"', 40, -1},     {K::Grave, '`', '~', 41, -1},
    {K::Comma, ',', '<', 51, -1},      {K::Period, '.', '>', 52, -1},
    {K::Slash, '/', '?', 53, -1},
};

// Indexed by the digit itself, so 0 gives the closing parenthesis and 2 gives the at sign.
constexpr char kShiftedDigits[] = ")!@#$%^&*(";

// A read carries either a character with code 0, or character 0 with a code in the second byte;
// these two helpers build the two forms.
KeyStroke ch(int c) { return {static_cast<std::uint8_t>(c), 0}; }
KeyStroke ext(int s) { return {0, static_cast<std::uint8_t>(s)}; }

// F1..F12 by Alt, Ctrl, Shift in that order of precedence.
KeyStroke function_key(int i, Mods m) {
  // F11 and F12 do not continue the runs of the first ten keys and have pairs of their own:
  // Shift+F12 has j = 1 and gives 136.
  if (i >= 10) {
    int j = i - 10;
    return ext(m.alt ? 139 + j : m.ctrl ? 137 + j : m.shift ? 135 + j : 133 + j);
  }
  // The index starts at 0, so Ctrl+F3 gives 94 + 2 = 96.
  return ext(m.alt ? 104 + i : m.ctrl ? 94 + i : m.shift ? 84 + i : 59 + i);
}

std::optional<KeyStroke> letter_key(int i, Mods m) {
  if (m.alt) return ext(kLetterScan[i]);
  // Control characters count from 1: Ctrl+C has index 2 and gives 3.
  if (m.ctrl) return ch(i + 1);
  // Shift and Caps Lock cancel each other, so both together give a small letter.
  return ch((m.shift != m.caps ? 'A' : 'a') + i);
}

std::optional<KeyStroke> digit_key(int d, Mods m) {
  // The codes follow the key row, where 0 comes after 9: Alt+1 is 120, Alt+9 is 128 and Alt+0 is
  // 129.
  if (m.alt) return ext(d == 0 ? 129 : 119 + d);
  if (m.ctrl) {
    // Among the digits only 2 and 6 have a read with Ctrl; the others give none.
    if (d == 2) return ext(3);
    if (d == 6) return ch(30);
    return std::nullopt;
  }
  return ch(m.shift ? kShiftedDigits[d] : '0' + d);
}

std::optional<KeyStroke> punct_key(const Punct& p, Mods m) {
  if (m.alt) {
    // Minus and equals continue the Alt codes of the digit row, after 129 for zero; other
    // punctuation keeps its scan code.
    if (p.key == K::Minus) return ext(130);
    if (p.key == K::Equals) return ext(131);
    return ext(p.scan);
  }
  if (m.ctrl) return p.ctrl >= 0 ? std::optional<KeyStroke>(ch(p.ctrl)) : std::nullopt;
  return ch(m.shift ? p.shifted : p.plain);
}

// Enter, Escape, Backspace, Tab, Space and the keypad centre.
std::optional<KeyStroke> control_key(Key k, Mods m) {
  // Alt is tested before Ctrl, and Ctrl before Shift. Space ignores all three, and a key not
  // listed, Key::None included, gives no read.
  switch (k) {
    case K::Enter: return m.alt ? ext(28) : m.ctrl ? ch(10) : ch(13);
    case K::Esc: return m.alt ? ext(1) : ch(27);
    case K::Backspace: return m.alt ? ext(14) : m.ctrl ? ch(127) : ch(8);
    case K::Tab: return m.alt ? ext(165) : m.ctrl ? ext(148) : m.shift ? ext(15) : ch(9);
    case K::Space: return ch(' ');
    case K::KpCenter:
      if (m.alt) return std::nullopt;
      return m.ctrl ? ext(143) : ext(76);
    default: return std::nullopt;
  }
}

struct Named {
  const char* name;
  Key key;
};
constexpr Named kNames[] = {
    {"enter", K::Enter},   {"return", K::Enter},    {"esc", K::Esc},         {"escape", K::Esc},
    {"tab", K::Tab},       {"backspace", K::Backspace}, {"bs", K::Backspace}, {"space", K::Space},
    {"up", K::Up},         {"down", K::Down},       {"left", K::Left},       {"right", K::Right},
    {"home", K::Home},     {"end", K::End},         {"pgup", K::PgUp},       {"pageup", K::PgUp},
    {"pgdn", K::PgDn},     {"pagedown", K::PgDn},   {"ins", K::Ins},         {"insert", K::Ins},
    {"del", K::Del},       {"delete", K::Del},      {"kp5", K::KpCenter},    {"minus", K::Minus},
    {"equals", K::Equals},
};

}  // namespace

// The code of the bare key, whatever modifiers are held; 0 means the key is unknown. F11 and F12
// differ here from the codes pc_key reports for them.
std::uint8_t scan_code(Key k) {
  if (in(k, K::A, K::Z)) return kLetterScan[offset(k, K::A)];
  if (k == K::D0) return 11;
  // The offset is taken from D0, so D1 gives 2 and D9 gives 10; zero sits after nine with 11.
  if (in(k, K::D1, K::D9)) return static_cast<std::uint8_t>(1 + offset(k, K::D0));
  if (in(k, K::F1, K::F10)) return static_cast<std::uint8_t>(59 + offset(k, K::F1));
  if (k == K::F11) return 87;
  if (k == K::F12) return 88;
  for (const NavCodes& n : kNav)
    if (n.key == k) return n.scan;
  for (const Punct& p : kPunct)
    if (p.key == k) return p.scan;
  switch (k) {
    case K::Enter: return 28;
    case K::Esc: return 1;
    case K::Backspace: return 14;
    case K::Tab: return 15;
    case K::Space: return 57;
    case K::KpCenter: return 76;
    default: return 0;
  }
}

// An empty result means the combination types nothing, so callers must test it before using the
// stroke.
std::optional<KeyStroke> pc_key(Key k, Mods m) {
  if (in(k, K::A, K::Z)) return letter_key(offset(k, K::A), m);
  if (in(k, K::D0, K::D9)) return digit_key(offset(k, K::D0), m);
  if (in(k, K::F1, K::F12)) return function_key(offset(k, K::F1), m);
  for (const NavCodes& n : kNav)
    if (n.key == k) return ext(m.alt ? n.alt : m.ctrl ? n.ctrl : n.scan);
  for (const Punct& p : kPunct)
    if (p.key == k) return punct_key(p, m);
  return control_key(k, m);
}

// Enter, Tab, Backspace and Escape also yield characters but count as false, so deliver_key_events
// takes them from the key table and not from a following text.
bool types_text(Key k) {
  if (in(k, K::A, K::Z) || in(k, K::D0, K::D9) || k == K::Space) return true;
  for (const Punct& p : kPunct)
    if (p.key == k) return true;
  return false;
}

Key key_from_hid(int u, bool numlock) {
  // USB HID keyboard usages: 4 is A and 29 is Z. Digits run from 1 to 9 and then 0, so usage 39 is
  // handled apart below.
  if (u >= 4 && u <= 29) return static_cast<Key>(static_cast<int>(K::A) + u - 4);
  if (u >= 30 && u <= 38) return static_cast<Key>(static_cast<int>(K::D1) + u - 30);
  if (u >= 58 && u <= 69) return static_cast<Key>(static_cast<int>(K::F1) + u - 58);
  // Keypad 1..9, 0 and the point (usages 89..99) without Num Lock.
  static constexpr Key kKeypad[11] = {K::End,  K::Down,  K::PgDn, K::Left, K::KpCenter, K::Right,
                                      K::Home, K::Up,    K::PgUp, K::Ins,  K::Del};
  // With Num Lock on these keys stand for digits and the point, which have to arrive as typed text
  // instead.
  if (u >= 89 && u <= 99) return numlock ? K::None : kKeypad[u - 89];
  switch (u) {
    case 39: return K::D0;
    case 40: case 88: return K::Enter;
    case 41: return K::Esc;
    case 42: return K::Backspace;
    case 43: return K::Tab;
    case 44: return K::Space;
    case 45: return K::Minus;
    case 46: return K::Equals;
    case 47: return K::LBracket;
    case 48: return K::RBracket;
    case 49: case 50: case 100: return K::Backslash;
    case 51: return K::Semicolon;
    case 52: return K::Quote;
    case 53: return K::Grave;
    case 54: return K::Comma;
    case 55: return K::Period;
    case 56: return K::Slash;
    case 73: return K::Ins;
    case 74: return K::Home;
    case 75: return K::PgUp;
    case 76: return K::Del;
    case 77: return K::End;
    case 78: return K::PgDn;
    case 79: return K::Right;
    case 80: return K::Left;
    case 81: return K::Down;
    case 82: return K::Up;
    default: return K::None;
  }
}

// Finds the key for one code page 866 byte and tells through shifted whether Shift goes with it.
// Caps Lock plays no part, and shifted stays false when no key is found.
Key key_of_char(std::uint8_t ch, bool& shifted) {
  // US keys of а..я in code page order, and of ё: the ЙЦУКЕН layout.
  static constexpr char kRussian[] = "f,dult;pbqrkvyjghcnea[wxio]sm'.z";
  shifted = false;
  char us = 0;
  if (ch >= 'A' && ch <= 'Z') {
    shifted = true;
    us = static_cast<char>(ch - 'A' + 'a');
  } else if (ch >= 0x80 && ch <= 0x9F) {  // А..Я
    shifted = true;
    us = kRussian[ch - 0x80];
  } else if (ch >= 0xA0 && ch <= 0xAF) {  // а..п
    us = kRussian[ch - 0xA0];
  } else if (ch >= 0xE0 && ch <= 0xEF) {  // р..я
    // Small letters lie in two separate blocks of the code page, so the second starts at entry 16:
    // byte E1h takes entry 17, the c key.
    us = kRussian[ch - 0xE0 + 16];
  } else if (ch == 0xF0 || ch == 0xF1) {  // Ё ё
    shifted = ch == 0xF0;
    us = '`';
  } else if (ch == ' ' || (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9')) {
    us = static_cast<char>(ch);
  } else {
    for (const Punct& p : kPunct) {
      if (p.plain == ch) return p.key;
      if (p.shifted == ch) return shifted = true, p.key;
    }
    for (int d = 0; d < 10; ++d)
      if (kShiftedDigits[d] == ch) return shifted = true, static_cast<Key>(static_cast<int>(K::D0) + d);
    return K::None;
  }
  // Space needs its own case because a one-character name is looked up only among letters, digits
  // and unshifted punctuation.
  return us == ' ' ? K::Space : key_by_name(std::string_view(&us, 1));
}

// Upper and lower case are equal here. A lone f is the letter, since single characters are settled
// before the function keys.
Key key_by_name(std::string_view name) {
  std::string low;
  for (char c : name) low += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (low.size() == 1) {
    char c = low[0];
    if (c >= 'a' && c <= 'z') return static_cast<Key>(static_cast<int>(K::A) + (c - 'a'));
    if (c >= '0' && c <= '9') return static_cast<Key>(static_cast<int>(K::D0) + (c - '0'));
    for (const Punct& p : kPunct)
      if (p.plain == c) return p.key;
    return K::None;
  }
  if (low.size() >= 2 && low[0] == 'f') {
    int n = 0;
    for (std::size_t i = 1; i < low.size(); ++i) {
      if (!std::isdigit(static_cast<unsigned char>(low[i]))) return K::None;
      n = n * 10 + (low[i] - '0');
      // Checked after each digit, so a long run of digits cannot overflow n. Leading zeros pass,
      // so f05 is F5, while f0 is refused below.
      if (n > 12) return K::None;
    }
    return n >= 1 ? static_cast<Key>(static_cast<int>(K::F1) + n - 1) : K::None;
  }
  for (const Named& n : kNames)
    if (low == n.name) return n.key;
  return K::None;
}

}  // namespace arkn
