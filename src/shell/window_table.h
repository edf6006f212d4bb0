#pragma once
// The window table: the open windows, front window first, and the operations
// that re-order the stack redrawing only what must be redrawn.
#include <array>
#include <cstdint>

#include "shell/handler.h"
#include "tui/okno.h"

namespace arkn::shell {

// Entries of the table; a null handler ends the list, so at most 49 windows
// are open at once.
inline constexpr int kTableEntries = 50;

struct WinEntry {
  Handler handler = nullptr;
  tui::Okno* win = nullptr;  // set by the handler when it receives kMsgOpen
};

struct WindowTable {
  std::array<WinEntry, kTableEntries> e{};

  // Number of windows (entries before the first null handler).
  int count() const;
  bool has(int n) const { return n >= 0 && n < count(); }
  WinEntry& operator[](int n) { return e[static_cast<std::size_t>(n)]; }
  const WinEntry& operator[](int n) const { return e[static_cast<std::size_t>(n)]; }
  // Forgets every entry.
  void clear() { e.fill({}); }
};

// The one table of the program.
WindowTable& windows();

// Stores `w` as the window of entry 0: what a handler does on kMsgOpen.
void set_front_window(tui::Okno& w);

// --- moves of entries, no messages sent ---
// Makes room at the front; the caller then sets entry 0's handler.
void win_insert();
// Every entry moves one place forward over entry 0.
void win_remove_front();
// Entry n moves to the front; entries 0 .. n-1 move one place back.
void win_to_front(int n);
// Entries after n move one place forward over entry n.
void win_remove(int n);

// --- operations that send messages and redraw ---
// Brings entry n to the front, closing and re-opening only the windows above
// it that touch it, directly or through each other.
void win_raise(int n, SPASE_DAT& root);
// Closes and removes entry n, re-opening the windows above it that touched it.
void win_close(int n, SPASE_DAT& root);
// Closes every window, front first, and re-opens them all bottom up.
void win_reopen_all(SPASE_DAT& root);
// Raises the window whose Okno has this number; false when none has.
bool win_raise_number(std::int16_t number, SPASE_DAT& root);
// Index of the window with this number, or -1.
int win_find_number(std::int16_t number);

// True when the rectangles of a and b, frame and shadow included, meet;
// touching edges count.
bool windows_overlap(const tui::Okno& a, const tui::Okno& b);

// Marks of the windows 0 .. n that must be redrawn when window n comes to the
// front or goes: m[n] is set when a window above touches it, and every window
// above that touches a marked one is marked too.
std::array<bool, kTableEntries> redraw_marks(int n);

// Sends `msg` to entry n and returns its answer.
std::int16_t send(int n, std::int16_t msg, SPASE_DAT& root);

}  // namespace arkn::shell
