#pragma once
// What a cycle met at each position and contour besides the values: a contour
// left open (with its closing error), a singular derivative system (the rates
// were held from the previous position) and a change of assembly branch. The
// table sits beside the vector records; it is filled by the driver, allocates
// nothing and changes no value of the calculation.
#include <array>
#include <cstdint>

#include "model/limits.h"

namespace arkn {

// Bits of ContourEvent::flags.
inline constexpr std::uint8_t kEventOpen = 1;      // the contour did not close
inline constexpr std::uint8_t kEventSingular = 2;  // derivative system singular: rates held
inline constexpr std::uint8_t kEventBranch = 4;    // the assembly changed branch here

// What one contour met at one position.
struct ContourEvent {
  std::uint8_t flags = 0;  // kEvent* bits; 0 when the contour was solved cleanly
  std::int16_t vec = 0;    // open: the vector at which the contour stays open
  double delta = 0;        // open: the length it falls short by, metres
};

// The events of one cycle, by position and contour record (0..5). The driver
// writes only the entries that met something: a row is cleared when its
// position is solved again only if it held an event, so that a clean cycle
// costs one byte per position.
struct CycleEvents {
  std::array<std::array<ContourEvent, kMaxContur>, kMaxPos> at{};
  std::array<std::uint8_t, kMaxPos> row_flags{};  // per position: the union of its row's flags
  int last = -1;  // the last position recorded; -1 before the first

  // What the driver carries from one position to the next for a contour
  // with two assemblies: where the vectors that tell them apart pointed
  // and how fast they turned when the contour was last solved.
  struct Heading {
    int pos = -1;      // the position it was taken at
    double a[2] = {};  // their angles A, radians
    double w[2] = {};  // their angular rates dA/dt
  };
  std::array<Heading, kMaxContur> heading{};
  // Per contour record: its branch is watched in the run of positions now
  // recorded (a contour whose two assemblies provably never meet is not).
  std::array<bool, kMaxContur> watched{};

  // Forgets every position (a new cycle).
  void clear() { last = -1; }
  // The union of the flags of every contour at position pos (0 when not recorded).
  std::uint8_t flags_at(int pos) const;
};

// The first event of a cycle in position order, then contour order.
struct FirstEvent {
  int pos = -1;        // -1: the cycle met nothing
  int contur = -1;     // contour record 0..5
  std::uint8_t flag = 0;  // the most telling of its bits: open, then singular, then branch
};
FirstEvent first_event(const CycleEvents& events);

// "open", "singular", "branch" joined by '+', or "" for no flag; a static text.
const char* event_flags_text(std::uint8_t flags);

}  // namespace arkn
