// The window table and the operations that re-stack it.
#include "shell/window_table.h"

#include <algorithm>

#include "tui/draw.h"

namespace arkn::shell {

WindowTable& windows() {
  static WindowTable table;
  return table;
}

int WindowTable::count() const {
  int n = 0;
  // The last entry always stays free, so the list is always terminated.
  while (n < kTableEntries - 1 && e[static_cast<std::size_t>(n)].handler != nullptr) ++n;
  return n;
}

void set_front_window(tui::Okno& w) { windows()[0].win = &w; }

void win_insert() {
  WindowTable& t = windows();
  const int n = std::min(t.count(), kTableEntries - 2);
  for (int i = n; i >= 0; --i) t[i + 1] = t[i];
  t[0] = {};
}

void win_remove_front() { win_remove(0); }

void win_to_front(int n) {
  WindowTable& t = windows();
  if (n <= 0 || !t.has(n)) return;
  const auto first = t.e.begin();
  std::rotate(first, first + n, first + n + 1);
}

void win_remove(int n) {
  WindowTable& t = windows();
  const int count = t.count();
  if (n < 0 || n >= count) return;
  for (int i = n; i < count; ++i) t[i] = t[i + 1];
  t[count] = {};
}

std::int16_t send(int n, std::int16_t msg, SPASE_DAT& root) {
  WindowTable& t = windows();
  if (!t.has(n)) return kResNotMine;
  return t[n].handler(msg, root);
}

bool windows_overlap(const tui::Okno& a, const tui::Okno& b) {
  const bool apart = a.px + a.pw_total < b.px || b.px + b.pw_total < a.px ||
                     a.py + a.ph_total < b.py || b.py + b.ph_total < a.py;
  return !apart;
}

namespace {

// Do entries i and j of the table overlap? A window that never set its Okno
// covers nothing.
bool entries_overlap(int i, int j) {
  const WindowTable& t = windows();
  return t[i].win != nullptr && t[j].win != nullptr && windows_overlap(*t[i].win, *t[j].win);
}

// Brings entry `last` to the front `times` times, opening the marked ones as
// they arrive: with times = last + 1 the order ends as it began, and every
// marked window has been opened bottom up over a fresh picture.
void reopen_by_rotation(int last, std::array<bool, kTableEntries>& marks, SPASE_DAT& root) {
  for (int k = 0; k <= last; ++k) {
    win_to_front(last);
    std::rotate(marks.begin(), marks.begin() + last, marks.begin() + last + 1);
    if (marks[0]) send(0, kMsgOpen, root);
  }
}

}  // namespace

std::array<bool, kTableEntries> redraw_marks(int n) {
  std::array<bool, kTableEntries> m{};
  for (int i = 0; i < n; ++i) m[static_cast<std::size_t>(n)] |= entries_overlap(i, n);
  if (!m[static_cast<std::size_t>(n)]) return m;
  for (int i = n - 1; i >= 0; --i)
    for (int j = n; j > i && !m[static_cast<std::size_t>(i)]; --j)
      if (m[static_cast<std::size_t>(j)] && entries_overlap(i, j)) m[static_cast<std::size_t>(i)] = true;
  return m;
}

void win_raise(int n, SPASE_DAT& root) {
  if (n <= 0 || !windows().has(n)) return;
  std::array<bool, kTableEntries> marks = redraw_marks(n);
  if (!marks[static_cast<std::size_t>(n)]) {
    win_to_front(n);
    return;
  }
  tui::CursorHidden hidden(root.control);
  // Peel the windows off front to back, so each restores what it saved.
  for (int i = 0; i <= n; ++i)
    if (marks[static_cast<std::size_t>(i)]) send(i, kMsgClose, root);
  win_to_front(n);
  std::rotate(marks.begin(), marks.begin() + n, marks.begin() + n + 1);
  reopen_by_rotation(n, marks, root);
}

void win_close(int n, SPASE_DAT& root) {
  if (n <= 0 || !windows().has(n)) return;
  std::array<bool, kTableEntries> marks = redraw_marks(n);
  marks[static_cast<std::size_t>(n)] = true;
  tui::CursorHidden hidden(root.control);
  for (int i = 0; i <= n; ++i)
    if (marks[static_cast<std::size_t>(i)]) send(i, kMsgClose, root);
  win_remove(n);
  std::copy(marks.begin() + n + 1, marks.end(), marks.begin() + n);
  if (n > 0) reopen_by_rotation(n - 1, marks, root);
}

void win_reopen_all(SPASE_DAT& root) {
  const int k = windows().count();
  tui::CursorHidden hidden(root.control);
  for (int i = 0; i < k; ++i) send(i, kMsgClose, root);
  std::array<bool, kTableEntries> all{};
  all.fill(true);
  if (k > 0) reopen_by_rotation(k - 1, all, root);
}

int win_find_number(std::int16_t number) {
  const WindowTable& t = windows();
  for (int i = 0; i < t.count(); ++i)
    if (t[i].win != nullptr && t[i].win->number == number) return i;
  return -1;
}

bool win_raise_number(std::int16_t number, SPASE_DAT& root) {
  const int n = win_find_number(number);
  if (n < 0) return false;
  win_raise(n, root);
  return true;
}

}  // namespace arkn::shell
