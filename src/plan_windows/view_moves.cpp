// The interactive moves of the plans window. They run inside the window's
// own handler, one event per pass of the main loop, so the clock and the
// screen stay live while the user moves the picture.
#include "plan_windows/view_moves.h"

#include <cmath>

#include "model/access.h"
#include "model/units.h"
#include "plan_windows/plans_view.h"
#include "plans/view_fit.h"
#include "shell/handler.h"
#include "shell/renew.h"
#include "tui/codes.h"
#include "tui/events.h"

namespace arkn::plan_windows {

namespace {

struct State {
  Move move = Move::None;
  double org_x = 0, org_y = 0;      // where the origin was, pixels
  double view_a = 0, view_b = 0;    // the angles the move started from, radians
};
State g;

// The picture after a step: the placement window's numbers, then one frame.
void show_step(SPASE_DAT& root) {
  refresh_placement(root);
  redraw_frame(root);
}

// The view after the angles changed: matrix and origin from them.
void turn(MODEL& m, WholeAngles angles) {
  set_view_angles(m, angles);
  PLAN_POL& p = m.plan_pol;
  p.rot = view_matrix(p.view_a, p.view_b);
  view_origin(p, true);
}

// Esc: the picture goes back to where the move began.
void restore(MODEL& m) {
  PLAN_POL& p = m.plan_pol;
  if (g.move == Move::Origin) {
    p.org_x = g.org_x;
    p.org_y = g.org_y;
    return;
  }
  p.view_a = g.view_a;
  p.view_b = g.view_b;
  p.rot = view_matrix(p.view_a, p.view_b);
  view_origin(p, true);
}

// A step of dx, dy: pixels of the origin, or the horizontal change of the
// second angle and the vertical change of the first.
void step(SPASE_DAT& root, int dx, int dy) {
  MODEL& m = root.model;
  if (g.move == Move::Origin) {
    m.plan_pol.org_x += dx;
    m.plan_pol.org_y += dy;
  } else {
    WholeAngles w = whole_angles(m);
    w.a -= dy;
    w.b += dx;
    turn(m, w);
  }
  show_step(root);
}

// The arrows as steps: Up lifts the origin one pixel or raises the first
// angle by one unit; Left moves it left or raises the second angle.
bool arrow_step(SPASE_DAT& root, std::uint8_t scan) {
  const bool origin = g.move == Move::Origin;
  switch (scan) {
    case tui::kScanUp:
      step(root, 0, -1);
      return true;
    case tui::kScanDown:
      step(root, 0, 1);
      return true;
    case tui::kScanLeft:
      step(root, origin ? -1 : 1, 0);
      return true;
    case tui::kScanRight:
      step(root, origin ? 1 : -1, 0);
      return true;
    default:
      return false;
  }
}

}  // namespace

double angle_factor(const MODEL& m) {
  const double f = unit_factor(m.units, kAngle);
  return std::isfinite(f) && f > 0 ? f : 1.0;
}

WholeAngles whole_angles(const MODEL& m) {
  const double f = angle_factor(m);
  auto whole = [](double v) {
    return std::isfinite(v) && std::fabs(v) <= 360 ? static_cast<int>(std::lround(v)) : 0;
  };
  return {whole(m.plan_pol.view_a * f), whole(m.plan_pol.view_b * f)};
}

void set_view_angles(MODEL& m, WholeAngles w) {
  if (std::abs(w.a) > 360) w.a = 0;
  if (std::abs(w.b) > 360) w.b = 0;
  const double f = angle_factor(m);
  m.plan_pol.view_a = w.a / f;
  m.plan_pol.view_b = w.b / f;
}

void start_move(Move move, SPASE_DAT& root) {
  const MODEL& m = root.model;
  if (move == Move::Angles && !is_spatial(m.space_mode)) return;  // a planar view does not turn
  g = {move, m.plan_pol.org_x, m.plan_pol.org_y, m.plan_pol.view_a, m.plan_pol.view_b};
}

bool move_running() { return g.move != Move::None; }

std::int16_t run_move(SPASE_DAT& root) {
  const Control& c = root.control;
  if (tui::key_read(c)) {
    if (c.key == tui::kChEnter) {
      g.move = Move::None;
    } else if (c.key == tui::kChEscape) {
      restore(root.model);
      show_step(root);
      g.move = Move::None;
    } else if (c.key == 0) {
      arrow_step(root, c.scan);
    }
    return shell::kResDone;
  }
  if (!tui::mouse_seen(c)) return shell::kResDone;
  if (c.btn_left != 0 || c.btn_right != 0) {
    g.move = Move::None;
    return shell::kResDone;
  }
  if (c.move_x != 0 || c.move_y != 0) step(root, c.move_x, c.move_y);
  return shell::kResDone;
}

void reset_moves() { shell::renew(g); }

}  // namespace arkn::plan_windows
