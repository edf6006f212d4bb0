#pragma once
// The PC keyboard: physical keys with Shift, Ctrl and Alt become the pair the
// console read gives, a character or 0 followed by a second code.
#include <cstdint>
#include <optional>
#include <string_view>

namespace arkn {

// Physical keys, named after the US layout.
enum class Key : std::uint8_t {
  None,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  D0, D1, D2, D3, D4, D5, D6, D7, D8, D9,
  F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
  Up, Down, Left, Right, Home, End, PgUp, PgDn, Ins, Del,
  Enter, Esc, Backspace, Tab, Space,
  Minus, Equals, LBracket, RBracket, Backslash, Semicolon, Quote, Grave, Comma, Period, Slash,
  KpCenter,  // keypad 5 with Num Lock off
};

struct Mods {
  bool shift = false;
  bool ctrl = false;
  bool alt = false;
  bool caps = false;  // Caps Lock on: letters without Shift come out capital
};

// What one key read gives: `key` the CP866 character, or 0 and `scan`.
struct KeyStroke {
  std::uint8_t key = 0;
  std::uint8_t scan = 0;
  bool operator==(const KeyStroke&) const = default;
};

// The PC scan code of a physical key (the second code of Alt + it).
std::uint8_t scan_code(Key k);

// The key read of `k` with `m` held as a PC BIOS delivers it: F1-F10 give 0 and
// 59..68 (Shift 84.., Ctrl 94.., Alt 104..), arrows 72/75/77/80, Home 71, End
// 79, PgUp 73, PgDn 81, Ins 82, Del 83 with their Ctrl and Alt codes, Alt +
// letter 0 and the letter's scan code, Ctrl + letter 1..26, Enter 13, Escape
// 27, Backspace 8, Tab 9, Shift+Tab 0 and 15. Nothing for combinations the
// keyboard does not deliver.
std::optional<KeyStroke> pc_key(Key k, Mods m);

// True when the key without Ctrl and Alt types a character (letters, digits,
// punctuation, space): such keys take their character from the text the
// window system reports, so that the keyboard layout is respected.
bool types_text(Key k);

// The physical key of a USB HID keyboard usage (the codes SDL calls
// scancodes). Keypad digits and the keypad point are the navigation keys
// when `numlock` is off and Key::None (they type text) when it is on; keypad
// Enter is Enter. Key::None for keys the PC table does not know.
Key key_from_hid(int usage, bool numlock);

// The key that types CP866 character `ch` on the standard layouts (US for
// Latin, ЙЦУКЕН for Cyrillic), with `shifted` set when it needs Shift;
// Key::None for characters no key types. Used when a window system reports
// the text of an Alt or Ctrl combination without the key.
Key key_of_char(std::uint8_t ch, bool& shifted);

// A key by its script name: "F10", "Enter", "Esc", "Tab", "Backspace",
// "Space", "Up", "PgDn", "Ins", "Del", a letter or digit, or a punctuation
// character; case-insensitive. Key::None when unknown.
Key key_by_name(std::string_view name);

}  // namespace arkn
