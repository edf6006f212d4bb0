// The headless back end: a script played into the keyboard and mouse.
#include "platform/headless.h"

#include "platform/screen_text.h"

namespace arkn {

// Plays a parsed script into the input state one poll at a time, against a virtual clock.
// Leftovers of earlier polls come first: held modifiers are cleared, then a pending button release
// or the next character of a text takes the poll. Only after those does the wait deadline count
// and a new event get read. The clock moves only through the delay and idle calls, so a wait ends
// only if the caller keeps making them.
HeadlessBackend::HeadlessBackend(Script script, HeadlessOptions options)
    : script_(std::move(script)), options_(std::move(options)) {}

// Gives the poll at most one input event; see the header for the pacing.
void HeadlessBackend::pump(InputState& in) {
  in.mouse.present = true;
  KeyboardState& kb = in.keyboard;
  // Done before any return below, so the modifiers of a key last until the next poll and no
  // longer.
  if (mods_set_) {
    kb.lshift = kb.ctrl = kb.alt = false;
    mods_set_ = false;
  }
  if (release_button_ >= 0) {
    set_button(in, release_button_, false);
    release_button_ = -1;
    return;
  }
  if (!pending_text_.empty()) {
    in.type({static_cast<std::uint8_t>(pending_text_.front()), 0});
    pending_text_.erase(0, 1);
    return;
  }
  if (clock_ms_ < wait_until_) return;
  while (next_ < script_.events.size())
    if (play_one(in)) return;
  if (options_.close_at_end) in.close_request = true;
}

// Plays the next event; true when it was input (the poll is then its own).
bool HeadlessBackend::play_one(InputState& in) {
  const ScriptEvent& e = script_.events[next_++];
  KeyboardState& kb = in.keyboard;
  switch (e.op) {
    case ScriptOp::Key: {
      kb.lshift = e.mods.shift;
      kb.ctrl = e.mods.ctrl;
      kb.alt = e.mods.alt;
      mods_set_ = true;
      Mods m = e.mods;
      m.caps = kb.caps;
      // A combination without a console read types nothing but still uses up the poll.
      if (auto k = pc_key(e.key, m)) in.type(*k);
      return true;
    }
    case ScriptOp::Text:
      pending_text_ = e.text;
      if (!pending_text_.empty()) {
        in.type({static_cast<std::uint8_t>(pending_text_.front()), 0});
        pending_text_.erase(0, 1);
      }
      return true;
    case ScriptOp::Click:
      in.mouse.moved_to(e.x, e.y);
      set_button(in, e.button, true);
      release_button_ = e.button;
      return true;
    case ScriptOp::Down:
    case ScriptOp::Up:
      in.mouse.moved_to(e.x, e.y);
      set_button(in, e.button, e.op == ScriptOp::Down);
      return true;
    case ScriptOp::Move: in.mouse.moved_to(e.x, e.y); return true;
    // With the clock at 160, a wait of 100 ends at 260; idle steps of 16 ms pass it at 272, after
    // seven of them.
    case ScriptOp::Wait: wait_until_ = clock_ms_ + e.ms; return true;
    case ScriptOp::Shot: take_shot(e.text); return false;
    case ScriptOp::Close: in.close_request = true; return true;
  }
  return false;
}

void HeadlessBackend::set_button(InputState& in, int button, bool down) {
  in.mouse.set_button(button, down);
}

void HeadlessBackend::take_shot(const std::string& name) {
  std::string path = name;
  // A name starting with a slash is absolute and is left as it is.
  if (!options_.shot_dir.empty() && !name.empty() && name.front() != '/')
    path = options_.shot_dir + "/" + name;
  std::string error;
  if (save_screen_shot(path, error)) shots_.push_back(path);
  else errors_.push_back(error);
}

}  // namespace arkn
