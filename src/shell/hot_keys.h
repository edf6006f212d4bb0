#pragma once
// Second codes of the Alt + key combinations the menus use as hot keys.
#include <cstdint>

namespace arkn::shell {

// Alt + a Latin letter key (the key that carries the Cyrillic letter of the
// item on the Russian layout).
inline constexpr std::uint8_t kAltW = 0x11, kAltE = 0x12, kAltR = 0x13, kAltP = 0x19,
                              kAltA = 0x1E, kAltD = 0x20, kAltF = 0x21, kAltG = 0x22,
                              kAltH = 0x23, kAltJ = 0x24, kAltK = 0x25, kAltL = 0x26,
                              kAltV = 0x2F, kAltI = 0x17, kAltC = 0x2E, kAltB = 0x30,
                              kAltN = 0x31;
// Alt + a digit: Alt+1 is 78h up to Alt+9 at 80h, then Alt+0.
inline constexpr std::uint8_t kAlt1 = 0x78, kAlt2 = 0x79, kAlt3 = 0x7A, kAlt4 = 0x7B,
                              kAlt5 = 0x7C, kAlt6 = 0x7D, kAlt7 = 0x7E, kAlt8 = 0x7F,
                              kAlt9 = 0x80, kAlt0 = 0x81;

}  // namespace arkn::shell
