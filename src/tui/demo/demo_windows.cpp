// The demo's plain windows: a plan of a linkage, a table of notes, the desktop.
#include <algorithm>
#include <cmath>
#include <string>

#include "model/cp866.h"
#include "platform/cells.h"
#include "platform/graphics.h"
#include "tui/codes.h"
#include "tui/demo/demo.h"
#include "tui/okno.h"

namespace arkn::tui::demo {

namespace {

// Window numbers.
constexpr std::int16_t kPlanNumber = 18;
constexpr std::int16_t kNoteNumber = 23;

}  // namespace

namespace {

struct Point {
  double x = 0, y = 0;
};

// A crank-rocker four-bar: ground 3, crank 1, coupler 3, rocker 2.5. The
// joints of the position with crank angle `a`: crank tip A and rocker tip B
// (B where the coupler circle about A meets the rocker circle about O4).
void four_bar(double a, Point& pa, Point& pb) {
  constexpr double kGround = 3.0, kCrank = 1.0, kCoupler = 3.0, kRocker = 2.5;
  pa = {kCrank * std::cos(a), kCrank * std::sin(a)};
  const double dx = kGround - pa.x, dy = -pa.y, dist = std::hypot(dx, dy);
  // Distance from A along A-O4 to the chord of the two circles, and half the chord.
  const double along = (kCoupler * kCoupler - kRocker * kRocker + dist * dist) / (2 * dist);
  const double half = std::sqrt(std::max(kCoupler * kCoupler - along * along, 0.0));
  pb = {pa.x + (along * dx - half * dy) / dist, pa.y + (along * dy + half * dx) / dist};
}

// The linkage in eight positions, fitted into the body of `w` below its
// first text row.
void draw_linkage(const Okno& w, Control& c) {
  const OknoRects r = w.rects(c);
  const int edge = w.frame ? kFramePx : 0;
  const double left = r.title.x1 + 16, right = r.title.x2 - 16;
  const double top = r.title.y2 + 1 + 2 * c.cell_h, bottom = r.outer.y2 - edge - 16;
  if (right - left < 60 || bottom - top < 40) return;
  constexpr int kPositions = 8;
  Point a[kPositions], b[kPositions];
  double x0 = -1.0, x1 = 3.0, y0 = 0.0, y1 = 0.0;
  for (int k = 0; k < kPositions; ++k) {
    four_bar(k * 2 * 3.14159265358979 / kPositions, a[k], b[k]);
    for (const Point& p : {a[k], b[k]}) {
      x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
      y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
  }
  const double s = std::min((right - left) / (x1 - x0), (bottom - top) / (y1 - y0));
  const double ox = left + ((right - left) - s * (x1 - x0)) / 2 - s * x0;
  const double oy = bottom - ((bottom - top) - s * (y1 - y0)) / 2 + s * y0;
  auto sx = [&](double x) { return static_cast<int>(ox + s * x); };
  auto sy = [&](double y) { return static_cast<int>(oy - s * y); };
  CursorHidden hidden(c);
  GraphicsGuard keep(w.page);
  setcolor(DARKGRAY);
  line(sx(x0) - 8, sy(0) + 7, sx(x1) + 8, sy(0) + 7);
  for (int k = kPositions - 1; k >= 0; --k) {
    setcolor(k == 0 ? YELLOW : CYAN);
    line(sx(0), sy(0), sx(a[k].x), sy(a[k].y));
    line(sx(a[k].x), sy(a[k].y), sx(b[k].x), sy(b[k].y));
    line(sx(b[k].x), sy(b[k].y), sx(3.0), sy(0));
  }
  setcolor(BLACK);
  setfillstyle(SOLID_FILL, RED);
  for (double gx : {0.0, 3.0}) {
    const int x = sx(gx), y = sy(0);
    const int tri[] = {x, y, x - 5, y + 7, x + 5, y + 7, x, y};
    fillpoly(4, tri);
  }
}

}  // namespace

std::int16_t plan_window(std::int16_t msg, Demo& d) {
  static Okno w;
  static const std::string title = cp866(" План механизма ");
  static const std::string text = cp866(" Положение 1 из 8   Шаг 45°   Масштаб 1:2");
  Control& c = d.control();
  switch (msg) {
    case kMsgOpen:
      w.setup(kPlanNumber, 1, 1, 3, 3, 44, 14, kNormalSize, title, text, d.config());
      if (w.handle(kOknoOpen, c) != kDone) return kDone;
      draw_linkage(w, c);
      return kDone;
    case kMsgRun:
      return w.handle(kOknoRun, c);
    case kMsgClose:
      return w.handle(kOknoClose, c);
    case kMsgHit:
      return w.handle(kOknoHit, c);
    case kMsgRedraw:
      w.handle(kOknoDraw, c);
      draw_linkage(w, c);
      return kDone;
    default:
      return kDone;
  }
}

std::int16_t note_window(std::int16_t msg, Demo& d) {
  static Okno w;
  static const std::string title = cp866(" Заметки ");
  // 28 columns a row.
  static const std::string text = cp866(
      " Звенья:                    "
      " ┌────┬──────────┬────────┐ "
      " │ №  │ Длина, м │ Угол,° │ "
      " ├────┼──────────┼────────┤ "
      " │  1 │    0.550 │   45.0 │ "
      " │  2 │    2.100 │   12.7 │ "
      " │  3 │    1.300 │   78.3 │ "
      " └────┴──────────┴────────┘ ");
  Control& c = d.control();
  switch (msg) {
    case kMsgOpen:
      w.setup(kNoteNumber, 1, 1, 49, 15, 28, 8, kFixedSize, title, text, d.config());
      return w.handle(kOknoOpen, c);
    case kMsgRun:
      return w.handle(kOknoRun, c);
    case kMsgClose:
      return w.handle(kOknoClose, c);
    case kMsgHit:
      return w.handle(kOknoHit, c);
    case kMsgRedraw:
      return w.handle(kOknoDraw, c);
    default:
      return kDone;
  }
}

void paint_desktop(Demo& d) {
  const Control& c = d.control();
  CursorHidden hidden(d.control());
  fill_cells(d.config().page, 0, 0, c.rows, c.cols, d.config().desktop_attr,
             d.config().desktop_char);
}

}  // namespace arkn::tui::demo
