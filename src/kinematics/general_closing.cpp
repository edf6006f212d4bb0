#include "kinematics/general_closing.h"

#include <bit>
#include <cmath>

#include "kinematics/closing_modules.h"
#include "kinematics/closure_partials.h"

namespace arkn {
namespace {

constexpr double kClosed = 1e-13;     // |closure| / size of the contour taken as closed
constexpr double kSingular = 1e-12;   // |det| / Π |column| taken as singular
constexpr double kMaxTurn = 0.5;      // radians an angle may turn in one Newton step
constexpr double kMaxStretch = 0.5;   // share of the size a length may change in one step
constexpr int kMaxEvaluations = 60;   // closure evaluations of one Newton run
constexpr int kMaxHalvings = 6;       // halvings of one step that does not shrink the closure
constexpr double kNudge = 0.1;        // radians (and share of the size) of a nudge off a singular start

using X = std::array<double, 3>;      // the functions' values (or changes), in fn order

// ---- Reasons ---------------------------------------------------------------------------------

// A UTF-8 literal of Russian text turned into code page 866 by the compiler,
// so that reporting a reason allocates nothing.
template <std::size_t N>
struct Cp866Literal {
  char text[N] = {};
  std::size_t n = 0;
  consteval Cp866Literal(const char8_t (&s)[N]) {
    for (std::size_t i = 0; i + 1 < N; ++i) {
      const unsigned b = s[i];
      if (b < 0x80) {
        text[n++] = static_cast<char>(b);
        continue;
      }
      // Two-byte sequences: А..п are 80h..AFh, р..я are E0h..EFh.
      const unsigned ch = ((b & 0x1F) << 6) | (static_cast<unsigned>(s[++i]) & 0x3F);
      text[n++] = static_cast<char>(ch >= 0x440 ? ch - 0x440 + 0xE0 : ch - 0x410 + 0x80);
    }
  }
  std::string_view view() const { return {text, n}; }
};

constexpr Cp866Literal kTooFew(u8"(функций меньше, чем нужно)");
constexpr Cp866Literal kRepeated(u8"(функция задана дважды)");
constexpr Cp866Literal kNotListed(u8"(вектора функции нет в контуре)");
constexpr Cp866Literal kPlanarB(u8"(угол B в плоской модели)");
constexpr Cp866Literal kDrivesLinks(u8"(от функции идут связи)");

// ---- The closure and its columns -------------------------------------------------------------

double norm(const Vec3& r) { return std::sqrt(r[0] * r[0] + r[1] * r[1] + r[2] * r[2]); }

// The unit direction of a vector through the trig memo: (cos A, sin A)
// planar, u(A, B) spatial.
Vec3 direction(const Vector& x, bool spatial) {
  double ca, sa;
  cos_sin(x, ca, sa);
  if (!spatial) return {ca, sa, 0};
  double cb, sb;
  cos_sin_b(x, cb, sb);
  return {ca * cb, sa, ca * sb};
}

// Σ L·u over the listed vectors that carry no function: constant while the
// functions move.
Vec3 fixed_sum(const GeneralPlan& p) {
  Vec3 s{};
  for (int k = 0; k < p.n_fixed; ++k) {
    const Vec3 u = direction(*p.fixed[k], p.spatial);
    const double l = p.fixed[k]->par[kParL];
    for (int i = 0; i < 3; ++i) s[i] += l * u[i];
  }
  return s;
}

// The size of the contour, Σ |L| over its list: the scale of the closure.
double contour_size(const GeneralPlan& p) {
  double s = 0;
  for (int k = 0; k < p.n_fixed; ++k) s += std::abs(p.fixed[k]->par[kParL]);
  for (int k = 0; k < p.n_carrier; ++k)
    s += p.carrier[k].count * std::abs(p.carrier[k].rec->par[kParL]);
  return s;
}

void set_x(const GeneralPlan& p, const X& x) {
  for (int i = 0; i < p.n; ++i) p.fn[i].rec->par[p.fn[i].par] = x[i];
}

X get_x(const GeneralPlan& p) {
  X x{};
  for (int i = 0; i < p.n; ++i) x[i] = p.fn[i].rec->par[p.fn[i].par];
  return x;
}

// A carrier's length and the cos and sin of its angles.
struct Direction {
  double l = 0, ca = 1, sa = 0, cb = 1, sb = 0;
};

// The closure of one position as the iterations see it: what stays constant
// while the functions move (the fixed sum, the size, the carriers' other
// parameters with their cos and sin), and the carriers' directions at the
// functions' values last evaluated. The iterations work on these values
// alone: the records are written once the position is done, and each
// evaluation turns only the angles that are functions.
struct Closure {
  Vec3 fixed{};
  double size = 0;
  std::array<Direction, 3> dir{};  // per carrier, in plan order
  X at{};                          // the functions' values dir was evaluated at
};

// The closure of the current position: the constant parts from the records,
// cos and sin of the angles that are not functions from the trig memo.
Closure closure_of(const GeneralPlan& p) {
  Closure cl;
  cl.fixed = fixed_sum(p);
  cl.size = contour_size(p);
  for (int k = 0; k < p.n_carrier; ++k) {
    const GeneralPlan::Carrier& c = p.carrier[k];
    Direction& d = cl.dir[k];
    d.l = c.rec->par[kParL];
    if (c.fn_of[kParA] < 0) cos_sin(*c.rec, d.ca, d.sa);
    if (p.spatial && c.fn_of[kParB] < 0) cos_sin_b(*c.rec, d.cb, d.sb);
  }
  return cl;
}

// How many functions a closing in space (S) or in the plane solves for: as
// many as its closure has equations. The iterations are compiled for each.
template <bool S>
constexpr int kFunctions = S ? 3 : 2;

// The closure r = fixed + Σ count·L·u over the carriers with the functions at
// x; turns each angle that is a function once and keeps its cos and sin in cl.
template <bool S>
Vec3 residual(const GeneralPlan& p, Closure& cl, const X& x) {
  cl.at = x;
  Vec3 r = cl.fixed;
  for (int k = 0; k < p.n_carrier; ++k) {
    const GeneralPlan::Carrier& c = p.carrier[k];
    Direction& d = cl.dir[k];
    if (c.fn_of[kParL] >= 0) d.l = x[c.fn_of[kParL]];
    if (c.fn_of[kParA] >= 0) {
      const double a = x[c.fn_of[kParA]];
      d.ca = std::cos(a);
      d.sa = std::sin(a);
    }
    if constexpr (!S) {
      r[0] += c.count * d.l * d.ca;
      r[1] += c.count * d.l * d.sa;
    } else {
      if (c.fn_of[kParB] >= 0) {
        const double b = x[c.fn_of[kParB]];
        d.cb = std::cos(b);
        d.sb = std::sin(b);
      }
      r[0] += c.count * d.l * (d.ca * d.cb);
      r[1] += c.count * d.l * d.sa;
      r[2] += c.count * d.l * (d.ca * d.sb);
    }
  }
  return r;
}

// The columns ∂r/∂x_i at the values the last residual was evaluated at: the
// partials the exact derivatives solve with, once for every time the list
// names the vector. Each function is a parameter of one carrier alone.
template <bool S>
void columns(const GeneralPlan& p, const Closure& cl, Vec3 col[3]) {
  for (int k = 0; k < p.n_carrier; ++k) {
    const GeneralPlan::Carrier& c = p.carrier[k];
    const Direction& d = cl.dir[k];
    const Frame f = S ? frame_of(d.ca, d.sa, d.cb, d.sb) : Frame{};
    for (int code = kParL; code <= (S ? kParB : kParA); ++code) {
      const int i = c.fn_of[code];
      if (i < 0) continue;
      const Vec3 dc = S ? spatial_partial(code, d.l, f) : planar_partial(code, d.l, d.ca, d.sa);
      // 0 + …, as a sum over the list starts: a −0 term gives +0.
      for (int j = 0; j < 3; ++j) col[i][j] = 0.0 + c.count * dc[j];
    }
  }
}

// Leaves the cos and sin of the functions' angles, as the last residual
// turned them, in the trig memo for the derivative step, where the records
// hold those very angles (an angle brought into −π..π is turned again there).
void carry_directions(const GeneralPlan& p, const Closure& cl) {
  for (int k = 0; k < p.n_carrier; ++k) {
    const GeneralPlan::Carrier& c = p.carrier[k];
    const Direction& d = cl.dir[k];
    const auto same = [&](int code) {
      const int i = c.fn_of[code];
      return i >= 0 && std::bit_cast<std::uint64_t>(c.rec->par[code]) ==
                           std::bit_cast<std::uint64_t>(cl.at[i]);
    };
    if (same(kParA)) carry_cos_sin<kParA>(*c.rec, d.ca, d.sa);
    if (p.spatial && same(kParB)) carry_cos_sin<kParB>(*c.rec, d.cb, d.sb);
  }
}

// The Newton step: solves J·dx = −r by Cramer's rule; false when J is
// singular relative to its columns.
template <bool S>
bool newton_step(const Vec3 col[3], const Vec3& r, X& dx) {
  double scale = 1;
  for (int i = 0; i < kFunctions<S>; ++i) scale *= norm(col[i]);
  if constexpr (!S) {
    const double det = col[0][0] * col[1][1] - col[1][0] * col[0][1];
    if (!(std::abs(det) > kSingular * scale)) return false;
    dx[0] = -(col[1][1] * r[0] - col[1][0] * r[1]) / det;
    dx[1] = -(col[0][0] * r[1] - col[0][1] * r[0]) / det;
    return true;
  } else {
    const double det = det3(col[0], col[1], col[2]);
    if (!(std::abs(det) > kSingular * scale)) return false;
    const Vec3 nr = {-r[0], -r[1], -r[2]};
    dx[0] = det3(nr, col[1], col[2]) / det;
    dx[1] = det3(col[0], nr, col[2]) / det;
    dx[2] = det3(col[0], col[1], nr) / det;
    return true;
  }
}

// Shortens the step so that no angle turns by more than kMaxTurn and no
// length changes by more than kMaxStretch of the size: far from the solution
// the linear model is poor, and a long step can land on the other assembly.
template <bool S>
void limit_step(const GeneralPlan& p, double size, X& dx) {
  double f = 1;
  for (int i = 0; i < kFunctions<S>; ++i) {
    const double most = p.fn[i].par == kParL ? kMaxStretch * size : kMaxTurn;
    if (std::abs(dx[i]) * f > most) f = most / std::abs(dx[i]);
  }
  for (int i = 0; i < kFunctions<S>; ++i) dx[i] *= f;
}

// Moves the functions by kNudge radians for an angle, kNudge of the size for
// a length, each the other way from the one before (two angles turned alike
// would stay parallel); `sign` picks which way the first goes.
void nudge(const GeneralPlan& p, double size, double sign, X& x) {
  for (int i = 0; i < p.n; ++i, sign = -sign)
    x[i] += sign * kNudge * (p.fn[i].par == kParL ? size : 1);
}

// Newton's method from x with limited, damped steps: a step that does not
// shrink the closure is halved. x holds the solution when the result is
// `closed`, and cl the directions at x; the records are not written. Where
// there is no assembly to follow (`unsettled`), a singular matrix nudges x
// off the singular place, once each way: a model typed with every angle 0
// starts stretched, at a dead centre.
template <bool S>
GeneralResult newton(const GeneralPlan& p, Closure& cl, X& x, bool unsettled = false) {
  const double tol = kClosed * cl.size;
  const X origin = x;
  int nudges = unsettled ? 2 : 0;
  Vec3 r = residual<S>(p, cl, x);
  double rn = norm(r);
  for (int evals = 1;;) {
    if (!std::isfinite(rn)) return GeneralResult::not_converged;
    if (rn <= tol) return GeneralResult::closed;
    if (evals >= kMaxEvaluations) return GeneralResult::not_converged;
    Vec3 col[3];
    columns<S>(p, cl, col);  // cl holds the directions at x: the last residual was there
    X dx;
    if (!newton_step<S>(col, r, dx)) {
      if (nudges == 0) return GeneralResult::singular;
      x = origin;
      nudge(p, cl.size, nudges-- == 2 ? 1 : -1, x);
      r = residual<S>(p, cl, x);
      rn = norm(r);
      ++evals;
      continue;
    }
    limit_step<S>(p, cl.size, dx);
    const X from = x;
    for (int h = 0;; ++h) {
      for (int i = 0; i < kFunctions<S>; ++i) x[i] = from[i] + dx[i];
      const Vec3 rt = residual<S>(p, cl, x);
      ++evals;
      const double rtn = norm(rt);
      if (rtn < rn || h == kMaxHalvings || evals >= kMaxEvaluations) {
        r = rt;
        rn = rtn;
        break;
      }
      for (int i = 0; i < kFunctions<S>; ++i) dx[i] *= 0.5;
    }
  }
}

// x + v·dt from the functions' rates at the previous position, + a·dt²/2 when
// the rates are exact (backward-difference accelerations lag a step). False
// when the prediction is not to be trusted: a function would move by more
// than a Newton step may, because the rates differenced a jump (numeric rates
// where the variant changed the assembly) or the step is too coarse to
// predict over; the correction then starts from the previous values.
bool predicted(const GeneralPlan& p, const GeneralStep& step, double size, X& x) {
  for (int i = 0; i < p.n; ++i) {
    const Vector& v = *p.fn[i].rec;
    const int c = p.fn[i].par;
    double move = v.vel[c] * step.dt;
    if (step.exact_rates) move += 0.5 * v.acc[c] * step.dt * step.dt;
    const double most = c == kParL ? kMaxStretch * size : kMaxTurn;
    if (!(std::abs(move) <= most)) return false;
    x[i] += move;
  }
  return true;
}

// ---- Assemblies ------------------------------------------------------------------------------

// True when x is the first assembly of the plan's rule, as the modules name it:
// module 3's variant 1 points T against S, module 4's turns G clockwise from F.
bool first_assembly(const GeneralPlan& p, const X& x) {
  const double a = x[p.branch_fn[0]], b = x[p.branch_fn[1]];
  if (p.rule == BranchRule::length_angle) {
    const double as = p.fn[p.branch_fn[0]].rec->par[kParA];  // S's direction, not a function
    return std::cos(b - as) < 0;
  }
  return std::sin(b - a) < 0;
}

// The other assembly of the same closure. Two angles: F and G mirrored in
// their sum D, A' = 2·A_D − A. A length and an angle: T mirrored in the
// normal of S, A' = 2·A_S + π − A_T; S's length follows in one Newton step.
X other_assembly(const GeneralPlan& p, const Vec3& fixed, const X& x) {
  X m = x;
  if (p.rule == BranchRule::two_angles) {
    const double ad = std::atan2(-fixed[1], -fixed[0]);
    for (int k : p.branch_fn) m[k] = 2 * ad - x[k];
  } else {
    const double as = p.fn[p.branch_fn[0]].rec->par[kParA];
    m[p.branch_fn[1]] = 2 * as + kPi - x[p.branch_fn[1]];
  }
  return m;
}

// Moves a closed solution x to the assembly the variant asks for.
template <bool S>
void pick_assembly(const GeneralPlan& p, Closure& cl, int variant, X& x) {
  if (p.rule == BranchRule::none || first_assembly(p, x) == (variant == 1)) return;
  X m = other_assembly(p, cl.fixed, x);
  if (newton<S>(p, cl, m) == GeneralResult::closed) x = m;
}

// Reports the contour open at the functions' current values: the gap r is
// best closed by the carrier vector with the largest |r·u|, lengthened by −r·u.
template <bool S>
void report_open(const GeneralPlan& p, Closure& cl, Close_Contur& close) {
  const Vec3 r = residual<S>(p, cl, get_x(p));
  double best = -1;
  close.open = 1;
  for (int k = 0; k < p.n_carrier; ++k) {
    const Vec3 u = direction(*p.carrier[k].rec, S);
    const double along = r[0] * u[0] + r[1] * u[1] + r[2] * u[2];
    if (!(std::abs(along) > best)) continue;
    best = std::abs(along);
    close.vec = static_cast<std::int16_t>(p.carrier[k].vec);
    close.delta = -along;
  }
}

// Adds listed vector v to the plan as a carrier of functions or a fixed vector.
void add_listed(GeneralPlan& p, int v, Vector* rec) {
  std::uint8_t fns = 0;
  for (int i = 0; i < p.n; ++i)
    if (p.fn[i].vec == v) fns = static_cast<std::uint8_t>(fns | 1u << i);
  if (fns == 0) {
    p.fixed[p.n_fixed++] = rec;
    return;
  }
  for (int k = 0; k < p.n_carrier; ++k)
    if (p.carrier[k].rec == rec) {
      ++p.carrier[k].count;
      return;
    }
  GeneralPlan::Carrier& c = p.carrier[p.n_carrier++];
  c = {rec, v, 1, fns, {-1, -1, -1}};
  for (int i = 0; i < p.n; ++i)
    if (p.fn[i].vec == v) c.fn_of[p.fn[i].par] = static_cast<std::int8_t>(i);
}

// The rule of the variant for a planar pair of functions on two vectors.
void plan_rule(GeneralPlan& p) {
  if (p.spatial || p.fn[0].vec == p.fn[1].vec) return;
  const int a = p.fn[0].par, b = p.fn[1].par;
  if (a == kParA && b == kParA) {
    p.rule = BranchRule::two_angles;
    p.branch_fn = {0, 1};
  } else if (a != b) {
    p.rule = BranchRule::length_angle;
    p.branch_fn = a == kParL ? std::array<int, 2>{0, 1} : std::array<int, 2>{1, 0};
  }
}

// Why the chosen functions cannot be solved, or none.
Dependence dependence(const GeneralPlan& p, VecList list, int need) {
  if (p.n < need) return Dependence::too_few;
  for (int i = 0; i < p.n; ++i)
    if (!p.spatial && p.fn[i].par == kParB) return Dependence::planar_b;
  for (int i = 0; i < p.n; ++i)
    for (int j = 0; j < i; ++j)
      if (p.fn[i].vec == p.fn[j].vec && p.fn[i].par == p.fn[j].par) return Dependence::repeated;
  for (int i = 0; i < p.n; ++i) {
    bool listed = false;
    for (std::int16_t v : list) listed |= v == p.fn[i].vec;
    if (!listed || !p.fn[i].rec) return Dependence::not_listed;
  }
  return Dependence::none;
}

}  // namespace

std::string_view dependence_text(Dependence why) {
  switch (why) {
    case Dependence::none: return {};
    case Dependence::too_few: return kTooFew.view();
    case Dependence::repeated: return kRepeated.view();
    case Dependence::not_listed: return kNotListed.view();
    case Dependence::planar_b: return kPlanarB.view();
    case Dependence::drives_links: return kDrivesLinks.view();
  }
  return {};
}

GeneralPlan plan_general(int space_mode, VecList list, const Functions& fn, Vectors vectors) {
  GeneralPlan p;
  p.spatial = space_mode == 1;
  const int need = p.spatial ? 3 : 2;
  // The present slots in slot order: an empty first slot drops out, as the
  // driver shifts the module's functions.
  for (int i = 0; i < 3 && p.n < need; ++i) {
    if (fn.par[i] < kParL || fn.par[i] > kParB) continue;
    Vector* rec = fn.vec[i] >= 1 ? vec_in(vectors, fn.vec[i]) : nullptr;
    p.fn[p.n++] = {fn.vec[i], fn.par[i], rec, rec ? rec->par[fn.par[i]] : 0.0};
  }
  p.why = dependence(p, list, need);
  if (p.why != Dependence::none) return p;
  for (std::int16_t v : list)
    if (Vector* rec = vec_in(vectors, v)) add_listed(p, v, rec);
  plan_rule(p);
  return p;
}

namespace {

// One position of the general closing, in space (S) or in the plane.
template <bool S>
GeneralResult close_position(const GeneralPlan& p, const GeneralStep& step, Close_Contur& close) {
  if (step.restart) {
    X start{};
    for (int i = 0; i < p.n; ++i) start[i] = p.fn[i].start;
    set_x(p, start);
  }
  const X before = get_x(p);
  Closure cl = closure_of(p);
  X x = before;
  GeneralResult result = GeneralResult::not_converged;
  if (step.predict && predicted(p, step, cl.size, x)) result = newton<S>(p, cl, x);
  // Without a prediction, or when it led nowhere, from the previous values.
  if (result != GeneralResult::closed) {
    x = before;
    result = newton<S>(p, cl, x, step.select);
  }
  if (result != GeneralResult::closed) {
    set_x(p, before);
    report_open<S>(p, cl, close);
    return result;
  }
  if (step.select) pick_assembly<S>(p, cl, step.variant, x);
  for (int i = 0; i < kFunctions<S>; ++i)
    if (p.fn[i].par != kParL) x[i] = norm_angle(x[i]);
  set_x(p, x);
  carry_directions(p, cl);
  close.open = 0;
  return GeneralResult::closed;
}

}  // namespace

GeneralResult general_close(const GeneralPlan& p, const GeneralStep& step, Close_Contur& close) {
  if (p.why != Dependence::none) return GeneralResult::not_converged;
  return p.spatial ? close_position<true>(p, step, close) : close_position<false>(p, step, close);
}

}  // namespace arkn
