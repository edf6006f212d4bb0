#pragma once
// The headless back end: no window; input is played from a script and the
// visual page is saved as PNG where the script says `shot`.
//
// Playback is paced by the polls: each poll takes at most one input event
// (`key`, `move`, `down`, `up`, `close`; `text` one character per poll; `click`
// is a press on one poll and the release on the next), so the program handles
// every event before it sees the next. `shot` lines are carried out as soon as
// playback reaches them, before the next event. `wait MS` lets polls go empty
// until the virtual clock has gone MS further. The clock moves only by the
// program's own waits (16 ms per idle poll, 150 ms per held button), so a
// script plays the same way on every run and as fast as the program can go.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/script.h"

namespace arkn {

struct HeadlessOptions {
  std::string shot_dir;     // directory of relative `shot` names; empty = current
  bool close_at_end = true; // after the last event every poll reports a close request
};

class HeadlessBackend final : public Backend {
 public:
  explicit HeadlessBackend(Script script, HeadlessOptions options = {});

  void pump(InputState& in) override;
  void delay(int ms) override { clock_ms_ += ms; }
  void idle() override { clock_ms_ += kFrameMs; }
  void warp_pointer(int, int) override {}
  bool exhausted() const override { return finished(); }

  // Virtual milliseconds since the start.
  std::int64_t clock_ms() const { return clock_ms_; }
  // True when every event has been played.
  bool finished() const {
    return next_ >= script_.events.size() && pending_text_.empty() && release_button_ < 0 &&
           clock_ms_ >= wait_until_;
  }
  // Pictures written, and the messages of those that could not be.
  const std::vector<std::string>& shots() const { return shots_; }
  const std::vector<std::string>& errors() const { return errors_; }

  static constexpr int kFrameMs = 16;

 private:
  bool play_one(InputState& in);
  void take_shot(const std::string& name);
  void set_button(InputState& in, int button, bool down);

  Script script_;
  HeadlessOptions options_;
  std::size_t next_ = 0;
  std::int64_t clock_ms_ = 0;
  std::int64_t wait_until_ = 0;
  std::string pending_text_;          // CP866 characters of a `text` still to type
  int release_button_ = -1;           // button of a `click` to release on the next poll
  bool mods_set_ = false;             // the last key held modifiers: release them
  std::vector<std::string> shots_;
  std::vector<std::string> errors_;
};

}  // namespace arkn
