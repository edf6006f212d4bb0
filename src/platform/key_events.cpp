// Pairing of key-down reports with the text they typed.
#include "platform/key_events.h"

namespace arkn {

namespace {

// Sets the shift keys that go with what is typed next.
void hold(const RawKeyEvent& e, KeyboardState& kb) {
  kb.lshift = e.lshift;
  kb.rshift = e.rshift;
  kb.ctrl = e.mods.ctrl;
  kb.alt = e.mods.alt;
}

// Types text that came without its key: as it is, or with Ctrl or Alt held
// as the combinations of the keys that type its characters.
void type_text(const RawKeyEvent& e, InputState& in) {
  hold(e, in.keyboard);
  for (char c : e.cp866) {
    const auto ch = static_cast<std::uint8_t>(c);
    if (!e.mods.ctrl && !e.mods.alt) {
      in.type({ch, 0});
      continue;
    }
    bool shifted = false;
    Mods m = e.mods;
    const Key k = key_of_char(ch, shifted);
    m.shift = shifted;
    m.caps = false;
    if (auto s = k == Key::None ? std::nullopt : pc_key(k, m)) in.type(*s);
  }
}

}  // namespace

void deliver_key_events(const std::vector<RawKeyEvent>& events, InputState& in) {
  KeyboardState& kb = in.keyboard;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const RawKeyEvent& e = events[i];
    if (e.is_text) {
      type_text(e, in);
      continue;
    }
    // Only a key that types can own the text after it.
    const bool own_text = types_text(e.key) && i + 1 < events.size() && events[i + 1].is_text;
    hold(e, kb);
    if (own_text && !e.mods.ctrl && !e.mods.alt) {
      for (char c : events[++i].cp866) in.type({static_cast<std::uint8_t>(c), 0});
      continue;
    }
    if (e.key != Key::None)
      if (auto k = pc_key(e.key, e.mods)) in.type(*k);
    if (own_text) ++i;  // the stray text of a Ctrl or Alt combination
  }
}

}  // namespace arkn
