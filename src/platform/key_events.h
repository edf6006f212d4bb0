#pragma once
// Pairing of the two reports a window system gives for one key: the key going
// down, then the text it typed (in the keyboard layout of the user).
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/keys.h"

namespace arkn {

struct RawKeyEvent {
  bool is_text = false;         // true: typed text; false: a key went down
  Key key = Key::None;          // key down: the physical key (None: not in the PC table)
  Mods mods;                    // key down: Shift, Ctrl, Alt and Caps Lock
  bool lshift = false, rshift = false;  // key down: which Shift keys
  std::string cp866;            // text: the characters typed, code page 866
};

// Puts the keys of `events` (in order) into the keyboard buffer of `in`:
// - a key that types (letter, digit, punctuation, space) without Ctrl or Alt
//   takes its characters from the text that follows it, so the layout is
//   respected (Cyrillic included); with no text after it, the US character;
// - any other key gives its PC key read; the text that follows a key with
//   Ctrl or Alt held is a stray and is dropped (Alt+F types no "f");
// - text that follows no key (input methods, pasted text) is typed as it is.
// The shift state of each key is recorded with it.
void deliver_key_events(const std::vector<RawKeyEvent>& events, InputState& in);

}  // namespace arkn
