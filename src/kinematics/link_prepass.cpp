#include "kinematics/link_prepass.h"

#include <algorithm>
#include <cmath>

#include "kinematics/closing_modules.h"

namespace arkn {

bool ContourFunctions::has(const LinkRef& r) const {
  for (int i = 0; i < n; ++i)
    if (f[i] == r) return true;
  return false;
}

ContourFunctions contour_functions(const CONTUR& c, int space_mode) {
  ContourFunctions fns;
  const int slots = (space_mode == 1) ? 3 : 2;
  for (int i = 0; i < slots; ++i) {
    if (c.unk_par[i] < kParL || c.unk_par[i] > kParB) continue;
    fns.f[fns.n++] = {c.unk_vec[i], c.unk_par[i]};
  }
  return fns;
}

namespace {

// A working list of the procedures: vector 0, the contour's vectors and the
// stand-ins of the groups.
struct WorkList {
  std::array<std::int16_t, kMaxContVec + 3> v{};
  int n = 0;
  void add(int x) {
    if (n < static_cast<int>(v.size())) v[n++] = static_cast<std::int16_t>(x);
  }
  VecList span() const { return {v.data(), static_cast<std::size_t>(n)}; }
};

// True when parameter r is driven by one of the model arguments in use.
bool is_argument(std::span<const Arg> args, const LinkRef& r) {
  for (const Arg& a : args)
    if (a.vec == r.vec && a.par == r.par) return true;
  return false;
}

// Walks from `start` to its independent source, appending (dependent, source)
// pairs. False when the walk needs more than 5 links or meets a dependent twice.
bool walk(Vectors vectors, LinkRef start, Chain& c) {
  c.n = 0;
  LinkRef cur = start;
  for (;;) {
    const LinkRef src = link_source(vectors, cur.vec, cur.par);
    if (src.par == kNoPar) return true;
    if (c.n + 2 > kChainEntries) return false;
    for (int j = 0; j < c.n; j += 2)
      if (c.e[j] == cur) return false;
    c.e[c.n++] = cur;
    c.e[c.n++] = src;
    cur = src;
  }
}

// One chain for every linked parameter of the contour's vectors (a vector
// listed twice is walked once). False when the bounds are exceeded.
bool build_chains(const PrepassInput& in, Vectors vectors, LinkPlan& plan) {
  const int slots = (in.space_mode == 1) ? 3 : 2;
  for (std::size_t i = 0; i < in.list.size(); ++i) {
    const int v = in.list[i];
    if (std::find(in.list.begin(), in.list.begin() + i, v) != in.list.begin() + i) continue;
    for (int k = 0; k < slots; ++k) {
      if (link_source(vectors, v, k).par == kNoPar) continue;
      if (plan.n_chain == kMaxChains) return false;
      if (!walk(vectors, {static_cast<std::int16_t>(v), static_cast<std::int16_t>(k)},
                plan.chain[plan.n_chain]))
        return false;
      ++plan.n_chain;
    }
  }
  return true;
}

// Trims a reversed chain. A contour function or an argument inside the chain
// sets its parameter itself: what leads to it is dropped and it becomes the
// chain's source (the latest such entry wins). A contour function at the end is
// the module's to find, so its own link is dropped. Returns true when the
// trimmed chain is driven by a contour function.
bool trim(Chain& c, const ContourFunctions& fns, std::span<const Arg> args) {
  int cut = 0;
  for (int j = c.n - 2; j > 0; --j) {
    if (fns.has(c.e[j]) || is_argument(args, c.e[j])) {
      cut = j;
      break;
    }
  }
  if (cut > 0) {
    std::copy(c.e.begin() + cut, c.e.begin() + c.n, c.e.begin());
    c.n -= cut;
  }
  if (c.n > 0 && fns.has(c.e[c.n - 1])) --c.n;
  if (c.n < 2) c.n = 0;
  return c.n >= 2 && fns.has(c.e[0]);
}

// Evaluates the driven chains of one driving function.
void apply_group(const LinkPlan& plan, const LinkRef& driver, Vectors vectors) {
  for (int c = 0; c < plan.n_chain; ++c)
    if (plan.hit[c] && plan.chain[c].e[0] == driver) apply_chain(plan.chain[c].entries(), vectors);
}

// True when vector v carries a parameter of a chain driven by `driver`
// (any driver when null): it moves with that driver's group.
bool in_group(const LinkPlan& plan, int v, const LinkRef* driver) {
  for (int c = 0; c < plan.n_chain; ++c) {
    if (!plan.hit[c] || (driver && !(plan.chain[c].e[0] == *driver))) continue;
    for (const LinkRef& r : plan.chain[c].entries())
      if (r.vec == v) return true;
  }
  return false;
}

// The group of `driver` at zero drive: the driving parameter set to 0 and its
// chains evaluated. Returns the sum of the group's vectors as the contour lists
// them (a vector listed twice counts twice; members outside it do not count).
Planar group_at_zero(const PrepassInput& in, const LinkPlan& plan, const LinkRef& driver,
                     Vectors vectors) {
  vectors[driver.vec].par[driver.par] = 0;
  apply_group(plan, driver, vectors);
  Planar g;
  for (std::int16_t v : in.list) {
    if (!in_group(plan, v, &driver)) continue;
    g.x += vectors[v].par[kParL] * std::cos(vectors[v].par[kParA]);
    g.y += vectors[v].par[kParL] * std::sin(vectors[v].par[kParA]);
  }
  return g;
}

// The contour's vectors outside every driven group, after `head`.
WorkList outside_groups(const PrepassInput& in, const LinkPlan& plan, int head) {
  WorkList w;
  w.add(head);
  for (std::int16_t v : in.list)
    if (!in_group(plan, v, nullptr)) w.add(v);
  return w;
}

// The distinct driving functions of the hit chains.
struct Drivers {
  std::array<LinkRef, kMaxChains> d{};
  int n = 0;
};

Drivers drivers_of(const LinkPlan& plan) {
  Drivers ds;
  for (int c = 0; c < plan.n_chain; ++c) {
    if (!plan.hit[c]) continue;
    const LinkRef r = plan.chain[c].e[0];
    if (std::find(ds.d.begin(), ds.d.begin() + ds.n, r) == ds.d.begin() + ds.n) ds.d[ds.n++] = r;
  }
  return ds;
}

// Module 1, L and A of u, u's angle driving the group G of u's body:
// vector 0 closes the vectors outside G, so G must equal it. At zero drive
// length_angle finds L of u and the direction φ that closes G's zero-drive
// sum g (so g points along φ + π); turning g onto vector 0 takes
// A_u = a0 − (φ + π).
void body_close_vector(const PrepassInput& in, const LinkPlan& plan, const LinkRef& drv,
                       Vectors vectors) {
  const WorkList out = outside_groups(in, plan, 0);
  close_vector(out.span(), 0, vectors);
  const double a0 = vectors[0].par[kParA];
  (void)group_at_zero(in, plan, drv, vectors);
  WorkList body;
  for (std::int16_t v : in.list)
    if (in_group(plan, v, &drv)) body.add(v);
  body.add(0);
  length_angle(body.span(), kParL, drv.vec, kParA, 0, in.variant, vectors, in.contur.close);
  const double phi = vectors[0].par[kParA];
  vectors[drv.vec].par[kParA] = norm_angle(a0 - phi - kPi);
  vectors[0].par[kParA] = a0;
  apply_group(plan, drv, vectors);
}

// Module 3, L of S and A of T, T's angle driving its group: vector 0 stands
// for the group as one rigid vector (its zero-drive sum, angle a0), length_angle
// finds L of S and the direction of vector 0, and the group turns by the change.
void body_length_angle(const PrepassInput& in, const LinkPlan& plan, const LinkRef& drv,
                       int s, Vectors vectors) {
  const Planar g = group_at_zero(in, plan, drv, vectors);
  const double a0 = std::atan2(g.y, g.x);
  vectors[0].par[kParL] = std::sqrt(g.x * g.x + g.y * g.y);
  vectors[0].par[kParA] = a0;
  WorkList w = outside_groups(in, plan, 0);
  w.add(s);
  length_angle(w.span(), kParL, s, kParA, 0, in.variant, vectors, in.contur.close);
  vectors[drv.vec].par[kParA] = norm_angle(vectors[0].par[kParA] - a0);
  apply_group(plan, drv, vectors);
}

// Module 4, A of F and G, one or both driving a group: each driving vector
// stands for its group with the group's zero-drive length; two_angles turns
// the stand-ins, and each group then turns by its stand-in's angle less the
// zero-drive angle of its sum.
void body_two_angles(const PrepassInput& in, const LinkPlan& plan, const Drivers& ds, int f,
                     int g, Vectors vectors) {
  double keep_l[kMaxChains], a0[kMaxChains];
  for (int i = 0; i < ds.n; ++i) {
    const LinkRef& d = ds.d[i];
    const Planar s = group_at_zero(in, plan, d, vectors);
    keep_l[i] = vectors[d.vec].par[kParL];
    a0[i] = std::atan2(s.y, s.x);
    vectors[d.vec].par[kParL] = std::sqrt(s.x * s.x + s.y * s.y);
  }
  WorkList w = outside_groups(in, plan, f);
  w.add(g);
  two_angles(w.span(), f, g, in.variant, vectors, in.contur.close);
  for (int i = 0; i < ds.n; ++i) {
    const LinkRef& d = ds.d[i];
    vectors[d.vec].par[kParL] = keep_l[i];
    vectors[d.vec].par[kParA] = norm_angle(vectors[d.vec].par[kParA] - a0[i]);
    apply_group(plan, d, vectors);
  }
}

// Solves a contour whose functions drive groups, when its module has a body
// procedure for them: planar modules 1, 3, 4 with angle drivers. Returns 1 when
// solved, 0 when the module must run as usual.
int solve_bodies(const PrepassInput& in, const ContourFunctions& fns, const LinkPlan& plan,
                 Vectors vectors) {
  if (in.space_mode != 0 || fns.n != 2) return 0;
  const Drivers ds = drivers_of(plan);
  for (int i = 0; i < ds.n; ++i)
    if (ds.d[i].par != kParA) return 0;  // a driving length changes the shape of the closure
  const LinkRef f0 = fns.f[0], f1 = fns.f[1];
  switch (in.contur.module) {
    case 1:
      if (f0.vec != f1.vec || ds.n != 1) return 0;
      body_close_vector(in, plan, ds.d[0], vectors);
      return 1;
    case 3: {
      const LinkRef s = (f0.par == kParL) ? f0 : f1;
      const LinkRef t = (f0.par == kParL) ? f1 : f0;
      if (s.par != kParL || t.par != kParA || ds.n != 1 || !(ds.d[0] == t)) return 0;
      if (in_group(plan, s.vec, nullptr)) return 0;  // S turning with the body: not a module 3 closure
      body_length_angle(in, plan, t, s.vec, vectors);
      return 1;
    }
    case 4:
      if (f0.par != kParA || f1.par != kParA || f0.vec == f1.vec) return 0;
      body_two_angles(in, plan, ds, f0.vec, f1.vec, vectors);
      return 1;
    default:
      return 0;
  }
}

// True when some parameter of the listed vectors has a link at all.
bool any_link(const PrepassInput& in, Vectors vectors) {
  const int slots = (in.space_mode == 1) ? 3 : 2;
  for (std::int16_t v : in.list) {
    const Vector* r = vec_in(vectors, v);
    if (!r) continue;
    for (int k = 0; k < slots; ++k)
      if (r->link_par[k] != kNoPar) return true;
  }
  return false;
}

}  // namespace

void plan_links(const PrepassInput& in, Vectors vectors, LinkPlan& plan) {
  plan.n_chain = plan.n_hit = 0;
  plan.cut = false;
  if (!any_link(in, vectors)) return;
  if (!build_chains(in, vectors, plan)) {
    plan.n_chain = plan.n_hit = 0;
    plan.cut = true;
    return;
  }
  const ContourFunctions fns = contour_functions(in.contur, in.space_mode);
  for (int c = 0; c < plan.n_chain; ++c) {
    Chain& ch = plan.chain[c];
    std::reverse(ch.e.begin(), ch.e.begin() + ch.n);
    plan.hit[c] = trim(ch, fns, in.args);
    plan.n_hit += plan.hit[c];
  }
}

int run_links(const PrepassInput& in, const LinkPlan& plan, Vectors vectors) {
  for (int c = 0; c < plan.n_chain; ++c)
    if (!plan.hit[c]) apply_chain(plan.chain[c].entries(), vectors);
  if (plan.n_hit == 0) return 0;
  return solve_bodies(in, contour_functions(in.contur, in.space_mode), plan, vectors);
}

int link_prepass(const PrepassInput& in, Vectors vectors, LinkPlan& plan) {
  plan_links(in, vectors, plan);
  return run_links(in, plan, vectors);
}

void apply_driven_chains(const LinkPlan& plan, Vectors vectors) {
  for (int c = 0; c < plan.n_chain; ++c)
    if (plan.hit[c]) apply_chain(plan.chain[c].entries(), vectors);
}

}  // namespace arkn
