// The rubber-band picker of a point and a rectangle on the graphics screen.
#include <algorithm>

#include "platform/backend.h"
#include "platform/graphics.h"
#include "platform/input.h"

namespace arkn {

namespace {

constexpr int kArm = 3;  // the cross is 7 pixels across

// The cross at p (phase 0) or the rectangle from a to p (phase 1), by XOR:
// drawing it twice leaves the screen as it was.
void marker(int phase, PickPoint a, PickPoint p) {
  if (phase == 0) {
    line(p.x - kArm, p.y, p.x + kArm, p.y);
    line(p.x, p.y - kArm, p.x, p.y - 1);
    line(p.x, p.y + 1, p.x, p.y + kArm);
  } else {
    rectangle(a.x, a.y, p.x, p.y);
  }
}

PickPoint clamp_to(PickPoint p, PickPoint lo, PickPoint hi) {
  return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
}

// The point moved one pixel by an arrow key (second code), or unchanged.
PickPoint arrow_step(PickPoint p, std::uint8_t scan) {
  switch (scan) {
    case 72: --p.y; break;
    case 80: ++p.y; break;
    case 75: --p.x; break;
    case 77: ++p.x; break;
    default: break;
  }
  return p;
}

}  // namespace

// A left button confirms when it goes down, so that one click held a little
// longer than a poll does not confirm both points.
void pick_points(int color, PickPoint points[2], int x0, int y0, PickPoint min, PickPoint max) {
  const PickPoint lo{std::min(min.x, max.x), std::min(min.y, max.y)};
  const PickPoint hi{std::max(min.x, max.x), std::max(min.y, max.y)};
  Control t;
  t.max_x = static_cast<std::int16_t>(getmaxx());
  t.max_y = static_cast<std::int16_t>(getmaxy());
  points[0] = points[1] = clamp_to({x0, y0}, lo, hi);
  PickPoint cur = points[0];
  mouse_limits(lo.x, lo.y, hi.x, hi.y);
  setwritemode(XOR_PUT);
  setcolor(color);
  int phase = 0;
  bool was_down = input_state().mouse.left;
  for (;;) {
    // A played script that ends inside the picker ends it as Escape does.
    const Backend* b = current_backend();
    if (b && b->exhausted()) break;
    mouse_goto(cur.x, cur.y);
    marker(phase, points[0], cur);
    poll(t);
    marker(phase, points[0], cur);
    if (t.close_request) break;
    bool confirm = false;
    if (t.mouse_event) {
      cur = clamp_to({t.mouse_x, t.mouse_y}, lo, hi);
      confirm = t.btn_left && !was_down;
    }
    was_down = t.btn_left != 0;
    if (t.key_event) {
      if (t.key == 27) break;
      if (t.key == 13) confirm = true;
      if (t.key == 0) cur = clamp_to(arrow_step(cur, t.scan), lo, hi);
    }
    points[phase] = cur;
    if (!confirm) continue;
    if (phase == 1) break;
    phase = 1;
    points[1] = points[0];
  }
  setwritemode(COPY_PUT);
  mouse_limits(0, 0, getmaxx(), getmaxy());
}

}  // namespace arkn
