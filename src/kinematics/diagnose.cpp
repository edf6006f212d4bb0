#include "kinematics/diagnose.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "kinematics/closing_modules.h"
#include "kinematics/closure_partials.h"
#include "kinematics/cycle.h"
#include "kinematics/cycle_events.h"
#include "kinematics/exact_derivatives.h"
#include "kinematics/link_prepass.h"
#include "model/access.h"

namespace arkn {
namespace {

constexpr double kArgTol = 1e-12;   // rad or m: how closely a bound or a sign change is found
constexpr int kBisectSteps = 200;   // bound of one bisection
constexpr int kGoldenSteps = 60;    // steps of one golden-section search: 0.618^60 ≈ 3e-13
constexpr double kTouch = 1e-9;     // |det| over the columns' lengths taken as zero
constexpr double kNearTouch = 0.1;  // a grid minimum of that |det| worth searching for a touch
constexpr double kSameArg = 1e-9;   // two dead centres closer than this are one
constexpr double kGrashofTol = 1e-12;  // relative: s + l = p + q

// What the diagnosis reads of one contour at one argument value.
struct Sample {
  bool open = false;
  double det = 0;            // the functions' determinant over the columns' lengths
  std::array<double, 3> rate{};  // d(function)/du, u the position parameter
  double mu = 0;             // transmission angle, where defined
  bool finite = true;
};

// How the transmission angle of a contour is measured.
enum class Transmission { none, four_bar, crank_slider };

// The models the diagnosis moves between the positions of a cycle: the
// vector records after each position, and one work model solved at any
// u in [0, n − 1], position k + s between positions k and k + 1.
class Sampler {
 public:
  explicit Sampler(const MODEL& model) : work_(std::make_unique<MODEL>(model)) {
    n_ = pos_count(*work_);
    CycleEvents& ev = *events_;
    run_cycle(*work_, ev, [&](MODEL& m, int) {
      vectors_.emplace_back();
      for (int v = 0; v <= kMaxVec; ++v)
        vectors_.back()[v] = {m.vectors[v].par, m.vectors[v].link_prev};
      closes_.emplace_back();
      for (int c = 0; c < kMaxContur; ++c) closes_.back()[c] = m.conturs[c].close;
    });
    plan_cycle(*work_, plan_);
  }

  int n() const { return n_; }
  const MODEL& model() const { return *work_; }
  const CyclePlan& plan() const { return plan_; }
  const CycleEvents& events() const { return *events_; }

  // The first argument's value at u.
  double arg(double u) const {
    const Arg& a = *plan_.arg[0].arg;
    const auto [k, s] = split(u);
    return k + 1 < n_ ? a.value[k] + s * (a.value[k + 1] - a.value[k]) : a.value[k];
  }

  // Solves the geometry at u and the rates per unit of u.
  void solve_at(double u) {
    const auto [k, s] = split(u);
    MODEL& m = *work_;
    // Only the parameters and the link memory differ between positions.
    for (int v = 0; v <= kMaxVec; ++v) {
      m.vectors[v].par = vectors_[k][v].par;
      m.vectors[v].link_prev = vectors_[k][v].link_prev;
    }
    for (int c = 0; c < kMaxContur; ++c) m.conturs[c].close = closes_[k][c];
    m.cur_pos = static_cast<std::int16_t>(k);
    const int k1 = std::min(k + 1, n_ - 1);
    for (int i = 0; i < plan_.n_arg; ++i) {
      const ArgPlan& a = plan_.arg[i];
      if (a.par > kParB) continue;
      a.v->par[a.par] = a.arg->value[k] + s * (a.arg->value[k1] - a.arg->value[k]);
    }
    solve_geometry(m, plan_);
    rates(k, k1);
  }

 private:
  std::pair<int, double> split(double u) const {
    if (n_ < 2 || !(u > 0)) return {0, 0.0};
    const int k = std::min(static_cast<int>(u), n_ - 2);
    return {k, std::min(u - k, 1.0)};
  }

  // The exact rates of every contour function for argument rates of one
  // position step: the arguments move by their step, nothing else on its own.
  void rates(int k, int k1) {
    MODEL& m = *work_;
    for (Vector& v : m.vectors) v.vel = {}, v.acc = {};
    for (int i = 0; i < plan_.n_arg; ++i) {
      const ArgPlan& a = plan_.arg[i];
      if (a.par <= kParB) a.v->vel[a.par] = a.arg->value[k1] - a.arg->value[k];
    }
    Vectors vs(m.vectors);
    for (int c = 0; c < plan_.n; ++c) {
      const ContourPlan& p = plan_.contour[c];
      // The chains carry the rates to the parameters that follow others.
      if (p.links.n_chain > 0) {
        CONTUR& contur = m.conturs[static_cast<std::size_t>(p.index)];
        const PrepassInput in{contur, p.span(), m.space_mode, effective_variant(contur, k),
                              args_in_use(m)};
        run_links(in, p.links, vs);
      }
      if (p.links.n_hit > 0) {
        struct Ctx { const LinkPlan* plan; Vectors vs; } ctx{&p.links, vs};
        auto follow = [](void* user) {
          auto* x = static_cast<Ctx*>(user);
          apply_driven_chains(*x->plan, x->vs);
        };
        linked_derivatives(p.derivs, p.span(), vs, {follow, &ctx});
      } else {
        exact_derivatives(p.derivs, p.span(), vs);
      }
    }
  }

  std::unique_ptr<MODEL> work_;
  std::unique_ptr<CycleEvents> events_ = std::make_unique<CycleEvents>();
  struct Kept {
    std::array<double, 3> par, link_prev;
  };
  std::vector<std::array<Kept, kMaxVec + 1>> vectors_;  // per position, per vector
  std::vector<std::array<Close_Contur, kMaxContur>> closes_;
  CyclePlan plan_;
  int n_ = 1;
};

// The listed position of vector v in the contour's list, or −1.
int list_index(const ContourPlan& p, int v) {
  for (int i = 0; i < p.n_list; ++i)
    if (p.list[static_cast<std::size_t>(i)] == v) return i;
  return -1;
}

// Whether vectors a and b follow each other in the closed contour.
bool adjacent(const ContourPlan& p, int a, int b) {
  const int i = list_index(p, a), j = list_index(p, b);
  if (i < 0 || j < 0 || p.n_list < 2) return false;
  return (i + 1) % p.n_list == j || (j + 1) % p.n_list == i;
}

// Whether vector v carries one of the contour's functions.
bool is_function(const ContourPlan& p, int v) {
  for (int j = 0; j < p.derivs.n_fn; ++j)
    if (p.derivs.fn[static_cast<std::size_t>(j)].vec == v) return true;
  return false;
}

// One contour worked over the grid and between it.
class ContourWork {
 public:
  ContourWork(Sampler& s, const ContourPlan& p, ContourDiagnosis& d) : s_(s), p_(p), d_(d) {}

  void run();

 private:
  Sample sample(double u);
  void grid();
  void find_driver();
  void choose_transmission();
  void bands();
  void input_dead_centres();
  void output_dead_centres();
  void transmission();
  void grashof();
  void branches();

  template <class F>
  double bisect(double lo, double hi, F side);
  template <class F>
  double golden_min(double lo, double hi, F f);

  Sampler& s_;
  const ContourPlan& p_;
  ContourDiagnosis& d_;
  std::vector<Sample> g_;     // the grid samples
  std::vector<bool> moving_;  // per listed vector: it moves somewhere on the grid
  int driver_ = 0;            // the listed vector that moves the contour, 0 when unknown
  Transmission kind_ = Transmission::none;
};

Sample ContourWork::sample(double u) {
  s_.solve_at(u);
  Sample x;
  const MODEL& m = s_.model();
  x.open = m.conturs[p_.index].close.open != 0;
  const DerivPlan& dp = p_.derivs;
  std::array<Vec3, 3> col{};
  for (int j = 0; j < dp.n_fn; ++j) {
    const Vector& v = *dp.fn[static_cast<std::size_t>(j)].rec;
    const int par = dp.fn[static_cast<std::size_t>(j)].par;
    x.rate[static_cast<std::size_t>(j)] = v.vel[par];
    x.finite = x.finite && std::isfinite(v.par[par]);
    col[static_cast<std::size_t>(j)] =
        m.space_mode == 1 ? spatial_partial(par, v.par[kParL], frame(v))
                          : planar_partial(par, v.par[kParL], std::cos(v.par[kParA]),
                                           std::sin(v.par[kParA]));
  }
  auto len = [](const Vec3& c) { return std::sqrt(c[0] * c[0] + c[1] * c[1] + c[2] * c[2]); };
  if (dp.n_fn == 3) {
    x.det = det3(col[0], col[1], col[2]) / (len(col[0]) * len(col[1]) * len(col[2]));
  } else if (dp.n_fn == 2) {
    x.det = (col[0][0] * col[1][1] - col[0][1] * col[1][0]) / (len(col[0]) * len(col[1]));
  }
  if (!std::isfinite(x.det)) x.det = 0;  // a zero column: no motion through it
  if (kind_ == Transmission::four_bar) {
    const Vector& f = *p_.own[0];
    const Vector& g = *p_.own[1];
    const double df = f.par[kParA], dg = g.par[kParA];
    // The angle at the joint of F and G between −F and G.
    x.mu = std::atan2(std::abs(std::sin(dg - df)), -std::cos(dg - df));
  } else if (kind_ == Transmission::crank_slider) {
    // Between the rod and the normal to the slide: π/2 less the acute angle
    // between the rod and the slide.
    const double phi = p_.own[1]->par[kParA] - p_.own[0]->par[kParA];
    x.mu = std::atan2(std::abs(std::cos(phi)), std::abs(std::sin(phi)));
  }
  return x;
}

template <class F>
double ContourWork::bisect(double lo, double hi, F side) {
  const bool at_lo = side(lo);
  for (int i = 0; i < kBisectSteps && std::abs(s_.arg(hi) - s_.arg(lo)) > kArgTol; ++i) {
    const double mid = 0.5 * (lo + hi);
    if (mid <= lo || mid >= hi) break;
    (side(mid) == at_lo ? lo : hi) = mid;
  }
  return s_.arg(0.5 * (lo + hi));
}

template <class F>
double ContourWork::golden_min(double lo, double hi, F f) {
  constexpr double r = 0.6180339887498949;
  double a = lo, b = hi;
  double c = b - r * (b - a), e = a + r * (b - a);
  double fc = f(c), fe = f(e);
  for (int i = 0; i < kGoldenSteps && b - a > 1e-15; ++i) {
    if (fc <= fe) {
      b = e, e = c, fe = fc;
      c = b - r * (b - a), fc = f(c);
    } else {
      a = c, c = e, fc = fe;
      e = a + r * (b - a), fe = f(e);
    }
  }
  return fc <= fe ? c : e;
}

void ContourWork::grid() {
  g_.clear();
  moving_.assign(static_cast<std::size_t>(p_.n_list), false);
  for (int k = 0; k < s_.n(); ++k) {
    g_.push_back(sample(k));
    for (int i = 0; i < p_.n_list; ++i) {
      const Vector& x = s_.model().vectors[static_cast<std::size_t>(p_.list[static_cast<std::size_t>(i)])];
      if (x.vel[kParL] != 0 || x.vel[kParA] != 0) moving_[static_cast<std::size_t>(i)] = true;
    }
  }
}

void ContourWork::find_driver() {
  // The listed vector that is no function and moves with the arguments,
  // next to a function when there is one.
  for (int i = 0; i < p_.n_list && driver_ == 0; ++i) {
    const int v = p_.list[static_cast<std::size_t>(i)];
    if (is_function(p_, v) || !moving_[static_cast<std::size_t>(i)]) continue;
    for (int j = 0; j < p_.derivs.n_fn; ++j)
      if (adjacent(p_, v, p_.derivs.fn[static_cast<std::size_t>(j)].vec)) driver_ = v;
  }
}

void ContourWork::choose_transmission() {
  if (s_.model().space_mode == 1) return;
  if (p_.closing == Closing::two_angles && p_.n_list == 4 && adjacent(p_, p_.own_vec[0], p_.own_vec[1]))
    kind_ = Transmission::four_bar;
  // The rod and the slide, next to each other or across an offset.
  if (p_.closing == Closing::length_angle && (p_.n_list == 3 || p_.n_list == 4))
    kind_ = Transmission::crank_slider;
}

void ContourWork::bands() {
  const int n = s_.n();
  bool in = false;
  Band b;
  for (int k = 0; k < n; ++k) {
    const bool closed = !g_[k].open;
    if (closed && !in) {
      b.from = k == 0 ? s_.arg(0)
                      : bisect(k - 1, k, [&](double u) { return sample(u).open; });
      in = true;
    } else if (!closed && in) {
      b.to = bisect(k - 1, k, [&](double u) { return sample(u).open; });
      d_.bands.push_back(b);
      in = false;
    }
  }
  if (in) {
    b.to = s_.arg(n - 1);
    d_.bands.push_back(b);
  }
}

void ContourWork::input_dead_centres() {
  const int n = s_.n();
  if (p_.derivs.n_fn < 2) return;
  bool any = false;
  for (const Sample& x : g_) any = any || (!x.open && std::abs(x.det) > kTouch);
  d_.singular_everywhere = !any && !d_.bands.empty();
  if (d_.singular_everywhere) return;
  auto add = [&](double arg, bool touch) { d_.dead.push_back({arg, DeadKind::input, 0, 0, touch}); };
  // Where the contour stops assembling, the chain is stretched or folded: a limit of the driver.
  const bool folds = p_.closing == Closing::two_angles || p_.closing == Closing::length_angle ||
                     p_.closing == Closing::general;
  if (folds)
    for (const Band& b : d_.bands) {
      if (b.from != s_.arg(0)) add(b.from, false);
      if (b.to != s_.arg(n - 1)) add(b.to, false);
    }
  auto closed = [&](int k) { return k >= 0 && k < n && !g_[k].open; };
  for (int k = 0; k < n; ++k) {
    if (!closed(k)) continue;
    const double a = std::abs(g_[k].det);
    if (a <= kTouch && closed(k - 1) == (k > 0) && closed(k + 1) == (k + 1 < n)) {
      add(s_.arg(k), false);  // on the grid itself
      continue;
    }
    if (closed(k + 1) && g_[k].det * g_[k + 1].det < 0 && std::abs(g_[k + 1].det) > kTouch)
      add(bisect(k, k + 1, [&](double u) { return sample(u).det > 0; }), false);
    // A grid minimum of |det| between closed neighbours may hide a touch of zero.
    if (closed(k - 1) && closed(k + 1) && a < kNearTouch && a < std::abs(g_[k - 1].det) &&
        a <= std::abs(g_[k + 1].det)) {
      const double u = golden_min(k - 1, k + 1, [&](double v) { return std::abs(sample(v).det); });
      if (std::abs(sample(u).det) <= kTouch) add(s_.arg(u), true);
    }
  }
}

void ContourWork::output_dead_centres() {
  const int n = s_.n();
  // The output: the slider of a crank-slider, the function away from the
  // driver in a four-bar; otherwise every function.
  int only = -1;
  if (p_.closing == Closing::length_angle) {
    for (int j = 0; j < p_.derivs.n_fn; ++j)
      if (p_.derivs.fn[static_cast<std::size_t>(j)].par == kParL) only = j;
  } else if (p_.closing == Closing::two_angles && driver_ != 0) {
    const bool a0 = adjacent(p_, driver_, p_.derivs.fn[0].vec);
    const bool a1 = adjacent(p_, driver_, p_.derivs.fn[1].vec);
    if (a0 != a1) only = a0 ? 1 : 0;
  }
  for (int j = 0; j < p_.derivs.n_fn; ++j) {
    if (only >= 0 && j != only) continue;
    const auto& fn = p_.derivs.fn[static_cast<std::size_t>(j)];
    auto add = [&](double arg) { d_.dead.push_back({arg, DeadKind::output, fn.vec, fn.par, false}); };
    bool moves = false;
    for (const Sample& x : g_) moves = moves || x.rate[static_cast<std::size_t>(j)] != 0;
    if (!moves) continue;  // a function that stands still never reverses
    for (int k = 0; k + 1 < n; ++k) {
      const Sample& x = g_[k];
      const Sample& y = g_[k + 1];
      if (x.open || y.open || std::abs(x.det) <= kTouch || std::abs(y.det) <= kTouch) continue;
      if (x.det * y.det < 0) continue;  // through an input dead centre, not a stop
      const double rx = x.rate[static_cast<std::size_t>(j)], ry = y.rate[static_cast<std::size_t>(j)];
      if (rx == 0) add(s_.arg(k));
      else if (rx * ry < 0)
        add(bisect(k, k + 1, [&](double u) { return sample(u).rate[static_cast<std::size_t>(j)] > 0; }));
    }
  }
}

void ContourWork::transmission() {
  if (kind_ == Transmission::none) return;
  const int n = s_.n();
  int lo = -1, hi = -1;
  for (int k = 0; k < n; ++k) {
    if (g_[k].open) continue;
    if (lo < 0 || g_[k].mu < g_[lo].mu) lo = k;
    if (hi < 0 || g_[k].mu > g_[hi].mu) hi = k;
  }
  if (lo < 0) return;
  d_.has_transmission = true;
  // Refines a grid extreme between its closed neighbours.
  auto refine = [&](int k, double sign) {
    const double a = (k > 0 && !g_[k - 1].open) ? k - 1 : k;
    const double b = (k + 1 < n && !g_[k + 1].open) ? k + 1 : k;
    double u = k;
    if (b > a) u = golden_min(a, b, [&](double v) { return sign * sample(v).mu; });
    const double mu = sample(u).mu;
    if (sign * mu > sign * g_[k].mu) u = k;  // the grid point was better
    return Extreme{sample(u).mu, s_.arg(u)};
  };
  d_.mu_min = refine(lo, 1);
  d_.mu_max = refine(hi, -1);
}

void ContourWork::grashof() {
  if (s_.model().space_mode == 1 || p_.closing != Closing::two_angles || p_.n_list != 4 ||
      driver_ == 0)
    return;
  const auto& vs = s_.model().vectors;
  const int fn0 = p_.own_vec[0], fn1 = p_.own_vec[1];
  const int coupler = adjacent(p_, driver_, fn0) ? fn0 : fn1;
  const int rocker = coupler == fn0 ? fn1 : fn0;
  int frame_vec = 0;
  for (int i = 0; i < p_.n_list; ++i) {
    const int v = p_.list[static_cast<std::size_t>(i)];
    if (v != driver_ && v != coupler && v != rocker) frame_vec = v;
  }
  if (frame_vec == 0) return;
  auto len = [&](int v) { return std::abs(vs[static_cast<std::size_t>(v)].par[kParL]); };
  double l[4] = {len(driver_), len(coupler), len(rocker), len(frame_vec)};
  d_.has_grashof = true;
  d_.grashof = grashof_class(l[0], l[1], l[2], l[3]);
  std::sort(l, l + 4);
  d_.s_plus_l = l[0] + l[3];
  d_.p_plus_q = l[1] + l[2];
}

void ContourWork::branches() {
  const CycleEvents& ev = s_.events();
  for (int k = 0; k <= ev.last && k < s_.n(); ++k)
    if (ev.at[k][p_.index].flags & kEventBranch) {
      d_.branch_pos.push_back(k);
      d_.branch_arg.push_back(s_.arg(k));
    }
}

void ContourWork::run() {
  choose_transmission();
  grid();
  for (int k = 0; k < s_.n(); ++k)
    if (!g_[k].finite) {
      d_.analysed = false;
      d_.why = "its functions are not numbers at position " + std::to_string(k);
      return;
    }
  find_driver();
  bands();
  branches();
  if (d_.bands.empty()) return;
  input_dead_centres();
  if (!d_.singular_everywhere) output_dead_centres();
  std::sort(d_.dead.begin(), d_.dead.end(), [](const DeadCentre& a, const DeadCentre& b) {
    return a.arg < b.arg;
  });
  auto same = [](const DeadCentre& a, const DeadCentre& b) {
    return a.kind == b.kind && a.vec == b.vec && std::abs(a.arg - b.arg) <= kSameArg;
  };
  d_.dead.erase(std::unique(d_.dead.begin(), d_.dead.end(), same), d_.dead.end());
  transmission();
  grashof();
}

// What stops a model from being diagnosed at all, or "".
std::string model_problem(const MODEL& m, const CyclePlan& plan) {
  for (int v = 1; v <= kMaxVec; ++v)
    for (double x : m.vectors[static_cast<std::size_t>(v)].par)
      if (!std::isfinite(x)) return "vector " + std::to_string(v) + " has a parameter that is not a number";
  if (plan.n_arg == 0 || plan.arg[0].par > kParB)
    return "no argument drives a length or an angle of a vector";
  if (plan.n == 0) return "no contour to solve";
  return "";
}

}  // namespace

GrashofClass grashof_class(double crank, double coupler, double rocker, double frame) {
  double l[4] = {std::abs(crank), std::abs(coupler), std::abs(rocker), std::abs(frame)};
  const double shortest = *std::min_element(l, l + 4);
  double sorted[4] = {l[0], l[1], l[2], l[3]};
  std::sort(sorted, sorted + 4);
  const double sl = sorted[0] + sorted[3], pq = sorted[1] + sorted[2];
  if (std::abs(sl - pq) <= kGrashofTol * (sl + pq)) return GrashofClass::change_point;
  if (sl > pq) return GrashofClass::triple_rocker;
  if (l[3] == shortest) return GrashofClass::double_crank;
  if (l[0] == shortest) return GrashofClass::crank_rocker;
  if (l[1] == shortest) return GrashofClass::double_rocker;
  return GrashofClass::rocker_crank;
}

const char* grashof_text(GrashofClass c) {
  switch (c) {
    case GrashofClass::crank_rocker: return "crank-rocker";
    case GrashofClass::double_crank: return "double crank";
    case GrashofClass::double_rocker: return "double rocker";
    case GrashofClass::rocker_crank: return "rocker-crank";
    case GrashofClass::change_point: return "change point";
    case GrashofClass::triple_rocker: return "triple rocker (not Grashof)";
  }
  return "";
}

Diagnosis diagnose(const MODEL& model) {
  Diagnosis d;
  auto copy = std::make_unique<MODEL>(model);
  complete_args(*copy);
  CyclePlan plan;
  plan_cycle(*copy, plan);
  d.n_pos = pos_count(*copy);
  d.problem = model_problem(*copy, plan);
  if (!d.problem.empty()) return d;
  Sampler s(*copy);
  d.arg_vec = plan.arg[0].arg->vec;
  d.arg_par = plan.arg[0].par;
  d.arg_from = s.arg(0);
  d.arg_to = s.arg(s.n() - 1);
  for (int c = 0; c < s.plan().n; ++c) {
    const ContourPlan& p = s.plan().contour[static_cast<std::size_t>(c)];
    ContourDiagnosis cd;
    cd.index = p.index;
    cd.module = model.conturs[static_cast<std::size_t>(p.index)].module;
    if (p.closing == Closing::none || p.closing == Closing::undefined) {
      cd.analysed = false;
      cd.why = "no module solves it";
    } else {
      ContourWork(s, p, cd).run();
    }
    d.contours.push_back(std::move(cd));
  }
  return d;
}

}  // namespace arkn
