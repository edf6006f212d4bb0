/*
 * Answers queries on a recorded cycle's event table: a position's flags, the earliest event, and
 * flags as text.
 */
#include "kinematics/cycle_events.h"

namespace arkn {

std::uint8_t CycleEvents::flags_at(int pos) const {
  // clear() resets only `last`, so rows beyond it may still hold an earlier cycle's flags.
  if (pos < 0 || pos > last || pos >= kMaxPos) return 0;
  return row_flags[pos];
}

FirstEvent first_event(const CycleEvents& events) {
  // A row whose union is 0 is passed over without reading its entries.
  for (int pos = 0; pos <= events.last && pos < kMaxPos; ++pos)
    for (int c = 0; c < kMaxContur && events.row_flags[pos] != 0; ++c) {
      const std::uint8_t f = events.at[pos][c].flags;
      if (f == 0) continue;
      // Flags 6, singular and branch together, give singular.
      const std::uint8_t flag = (f & kEventOpen) ? kEventOpen
                                : (f & kEventSingular) ? kEventSingular
                                                       : kEventBranch;
      return {pos, c, flag};
    }
  return {};
}

const char* event_flags_text(std::uint8_t flags) {
  // Every combination of the three bits, in bit order.
  static constexpr const char* kTexts[8] = {
      "",       "open",          "singular",        "open+singular",
      "branch", "open+branch",   "singular+branch", "open+singular+branch"};
  // The mask keeps the index in 0..7; 5 = 1 + 4 gives "open+branch".
  return kTexts[flags & 7];
}

}  // namespace arkn
