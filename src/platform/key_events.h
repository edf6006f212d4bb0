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
  Mods mods;                    // Shift, Ctrl, Alt and Caps Lock held at the time
  bool lshift = false, rshift = false;  // which Shift keys
  std::string cp866;            // text: the characters typed, code page 866
};

// Puts the keys of `events` (in order) into the keyboard buffer of `in`:
// - a key that types (letter, digit, punctuation, space) without Ctrl or Alt
//   takes its characters from the text that follows it, so the layout is
//   respected (Cyrillic included); with no text after it, the US character;
// - any other key gives its PC key read; the text that follows a typing key
//   with Ctrl or Alt held is a stray and is dropped (Alt+F types no "f");
// - text that follows no key of its own is typed as it is (input methods,
//   keys the window system could not name), except with Ctrl or Alt held:
//   then each character stands for the key that types it on the standard
//   layout, so Alt with the "а" of a Russian keyboard still gives Alt+F.
// The shift state of each key is recorded with it.
void deliver_key_events(const std::vector<RawKeyEvent>& events, InputState& in);

}  // namespace arkn
