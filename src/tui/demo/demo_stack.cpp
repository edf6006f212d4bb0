// The demo's window stack: the front window gets the event, a click on a
// window below raises it, a pull-down that lets go of an arrow key hands it
// to the menu bar.
#include <algorithm>

#include "platform/input.h"
#include "tui/codes.h"
#include "tui/draw.h"
#include "tui/demo/demo.h"
#include "tui/events.h"

namespace arkn::tui::demo {

bool Demo::has(Handler h) const {
  return std::find(stack.begin(), stack.end(), h) != stack.end();
}

void Demo::open(Handler h) {
  if (auto it = std::find(stack.begin(), stack.end(), h); it != stack.end()) {
    raise(static_cast<std::size_t>(it - stack.begin()));
    return;
  }
  stack.insert(stack.begin(), h);
  h(kMsgOpen, *this);
}

void Demo::close_front() {
  if (stack.size() < 2) return;  // the menu bar stays
  stack.front()(kMsgClose, *this);
  stack.erase(stack.begin());
}

void Demo::raise(std::size_t i) {
  if (i == 0 || i >= stack.size()) return;
  CursorHidden hidden(control());
  for (std::size_t k = 0; k <= i; ++k) stack[k](kMsgClose, *this);
  std::rotate(stack.begin(), stack.begin() + static_cast<std::ptrdiff_t>(i),
              stack.begin() + static_cast<std::ptrdiff_t>(i) + 1);
  for (std::size_t k = i + 1; k-- > 0;) stack[k](kMsgOpen, *this);
}

namespace {

// The event was not for the front window: the first window below that takes
// it comes to the front and runs it.
std::int16_t offer_below(Demo& d) {
  for (std::size_t i = 1; i < d.stack.size(); ++i) {
    if (d.stack[i](kMsgHit, d) == 0) continue;
    d.raise(i);
    return d.stack.front()(kMsgRun, d);
  }
  return kDone;
}

// A pull-down let go of the event: it closes; an arrow key goes on to the
// bar, which moves and opens its neighbouring pull-down.
std::int16_t pass_on(Demo& d) {
  Control& c = d.control();
  d.close_front();
  if (d.stack.empty()) return kDone;
  if (key_read(c) && c.key == 0 && (c.scan == kScanLeft || c.scan == kScanRight)) {
    d.stack.front()(kMsgRun, d);
    c.key = kChEnter;
    return d.stack.front()(kMsgRun, d);
  }
  if (left_click(c)) return d.stack.front()(kMsgRun, d) == kNotMine ? offer_below(d) : kDone;
  return kDone;
}

}  // namespace

bool Demo::pass() {
  Control& c = control();
  if (c.close_request) return false;
  std::int16_t r = stack.front()(kMsgRun, *this);
  if (r == kNotMine && (left_click(c) || key_read(c))) r = offer_below(*this);
  switch (r) {
    case kQuit:
      return false;
    case kRedrawMe:
      stack.front()(kMsgRedraw, *this);
      break;
    case kCloseMe:
      close_front();
      break;
    case kLeaveMenu:
      if (pass_on(*this) == kQuit) return false;
      break;
    default:
      break;
  }
  return true;
}

}  // namespace arkn::tui::demo
