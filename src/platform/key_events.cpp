// Pairing of key-down reports with the text they typed.
#include "platform/key_events.h"

namespace arkn {

namespace {

// Types each CP866 character of `text`.
void type_text(const std::string& text, InputState& in) {
  for (char c : text) in.type({static_cast<std::uint8_t>(c), 0});
}

}  // namespace

void deliver_key_events(const std::vector<RawKeyEvent>& events, InputState& in) {
  KeyboardState& kb = in.keyboard;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const RawKeyEvent& e = events[i];
    if (e.is_text) {
      type_text(e.cp866, in);
      continue;
    }
    const bool text_follows = i + 1 < events.size() && events[i + 1].is_text;
    // The key's own shift state goes with whatever it types.
    kb.lshift = e.lshift;
    kb.rshift = e.rshift;
    kb.ctrl = e.mods.ctrl;
    kb.alt = e.mods.alt;
    if (types_text(e.key) && !e.mods.ctrl && !e.mods.alt && text_follows) {
      type_text(events[++i].cp866, in);
      continue;
    }
    if (e.key != Key::None)
      if (auto k = pc_key(e.key, e.mods)) in.type(*k);
    if (text_follows && (e.mods.ctrl || e.mods.alt)) ++i;  // the stray text of the combination
  }
}

}  // namespace arkn
