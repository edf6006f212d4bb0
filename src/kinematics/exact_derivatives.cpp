#include "kinematics/exact_derivatives.h"

#include <array>
#include <cmath>

namespace arkn {
namespace {

constexpr double kPlanarSingular = 1e-9;   // |det| of the 2 × 2 system taken as singular
constexpr double kSpatialSingular = 1e-7;  // |det| of the 3 × 3 system taken as singular

using Vec3 = std::array<double, 3>;

// One chosen contour function: its vector record and parameter code.
struct Slot {
  int vec;
  int par;
  Vector* rec;
};

// The chosen functions and the scheme: 2 planar, 3 spatial. Only the first n
// slots are set.
struct Chosen {
  Slot f[3];
  int n = 0;
};

// F1, F2 (and F3) by the rules of the scheme: the present slots in slot order,
// a slot being present with a code 0..2 and a vector inside the table; the third
// counts only in a spatial model with all three present. n < 2: nothing to do.
Chosen choose(int space_mode, const Functions& fn, Vectors vectors) {
  Chosen c;
  for (int i = 0; i < 3; ++i) {
    Vector* r = vec_in(vectors, fn.vec[i]);
    if (fn.par[i] < kParL || fn.par[i] > kParB || !r) continue;
    c.f[c.n++] = {fn.vec[i], fn.par[i], r};
  }
  if (c.n == 3 && space_mode != 1) c.n = 2;
  return c;
}

// Which rates of vector v are functions (their terms belong to the matrix).
struct Own {
  bool l, a, b;
};

inline Own own_rates(const Chosen* c, int v) {
  Own o{false, false, false};
  if (!c) return o;
  for (int i = 0; i < c->n; ++i) {
    if (c->f[i].vec != v) continue;
    o.l |= c->f[i].par == kParL;
    o.a |= c->f[i].par == kParA;
    o.b |= c->f[i].par == kParB;
  }
  return o;
}

// ---- Planar closure Σ L·e = 0, e = (cos A, sin A), n = (−sin A, cos A) ------

// A listed vector with its direction, worked out once for both passes.
struct PlanarEntry {
  const Vector* x;
  double c, s;  // cos A, sin A
  Own own;      // its rates that are functions of `skip`
};

// Up to this many entries are kept; a longer list is worked in slices.
constexpr std::size_t kSlice = 16;

// The entries of list[from, from + kSlice).
std::size_t planar_entries(VecList list, std::size_t from, Vectors vectors, const Chosen* skip,
                           PlanarEntry* e) {
  std::size_t n = 0;
  for (std::size_t i = from; i < list.size() && i < from + kSlice; ++i) {
    const Vector* x = vec_in(vectors, list[i]);
    if (!x) continue;
    PlanarEntry& p = e[n++];
    p.x = x;
    cos_sin(*x, p.c, p.s);
    p.own = own_rates(skip, list[i]);
  }
  return n;
}

// Σ V·e + L·Q·n, leaving out the rates of the functions.
Vec3 planar_rate(const PlanarEntry* e, std::size_t n) {
  Vec3 r{};
  for (std::size_t i = 0; i < n; ++i) {
    const Vector& x = *e[i].x;
    const double ve = e[i].own.l ? 0 : x.vel[kParL];
    const double vn = e[i].own.a ? 0 : x.par[kParL] * x.vel[kParA];
    r[0] += ve * e[i].c - vn * e[i].s;
    r[1] += ve * e[i].s + vn * e[i].c;
  }
  return r;
}

// Σ (W − L·Q²)·e + (2·V·Q + L·E)·n, leaving out the second derivatives of the
// functions; the Coriolis and centripetal parts use the velocities as they
// stand, so the functions' own velocities must be solved already.
Vec3 planar_accel(const PlanarEntry* e, std::size_t n) {
  Vec3 r{};
  for (std::size_t i = 0; i < n; ++i) {
    const Vector& x = *e[i].x;
    const double l = x.par[kParL], vl = x.vel[kParL], q = x.vel[kParA];
    const double ae = (e[i].own.l ? 0 : x.acc[kParL]) - l * q * q;
    const double an = 2 * vl * q + (e[i].own.a ? 0 : l * x.acc[kParA]);
    r[0] += ae * e[i].c - an * e[i].s;
    r[1] += ae * e[i].s + an * e[i].c;
  }
  return r;
}

// The planar sums over the whole list, slice by slice.
template <class Sum>
Vec3 planar_terms(VecList list, Vectors vectors, const Chosen* skip, Sum sum) {
  Vec3 r{};
  PlanarEntry e[kSlice];
  for (std::size_t from = 0; from < list.size(); from += kSlice) {
    const Vec3 part = sum(e, planar_entries(list, from, vectors, skip, e));
    for (int k = 0; k < 3; ++k) r[k] += part[k];
  }
  return r;
}

// ---- Spatial closure Σ L·u = 0, u = (cos A cos B, sin A, cos A sin B) --------

// The direction and its partial derivatives at (A, B); ∂²u/∂A² = −u.
struct Frame {
  Vec3 u, ua, ub, uab, ubb;
};

Frame frame(const Vector& x) {
  const double ca = std::cos(x.par[kParA]), sa = std::sin(x.par[kParA]);
  const double cb = std::cos(x.par[kParB]), sb = std::sin(x.par[kParB]);
  return {{ca * cb, sa, ca * sb},
          {-sa * cb, ca, -sa * sb},
          {-ca * sb, 0, ca * cb},
          {sa * sb, 0, -sa * cb},
          {-ca * cb, 0, -ca * sb}};
}

// Σ L'·u + L·(A'·u_A + B'·u_B), leaving out the rates of `skip`'s functions.
Vec3 spatial_rate(VecList list, Vectors vectors, const Chosen* skip) {
  Vec3 r{};
  for (std::int16_t v : list) {
    const Vector* x = vec_in(vectors, v);
    if (!x) continue;
    const Own o = own_rates(skip, v);
    const Frame e = frame(*x);
    const double l = x->par[kParL];
    const double dl = o.l ? 0 : x->vel[kParL];
    const double da = o.a ? 0 : x->vel[kParA];
    const double db = o.b ? 0 : x->vel[kParB];
    for (int i = 0; i < 3; ++i) r[i] += dl * e.u[i] + l * (da * e.ua[i] + db * e.ub[i]);
  }
  return r;
}

// (L·u)'' = L''·u + L·(A''·u_A + B''·u_B) + 2·L'·(A'·u_A + B'·u_B)
//         + L·(−A'²·u + 2·A'·B'·u_AB + B'²·u_BB),
// leaving out the second derivatives of `skip`'s functions.
Vec3 spatial_accel(VecList list, Vectors vectors, const Chosen* skip) {
  Vec3 r{};
  for (std::int16_t v : list) {
    const Vector* x = vec_in(vectors, v);
    if (!x) continue;
    const Own o = own_rates(skip, v);
    const Frame e = frame(*x);
    const double l = x->par[kParL];
    const double dl = x->vel[kParL], da = x->vel[kParA], db = x->vel[kParB];
    const double ddl = o.l ? 0 : x->acc[kParL];
    const double dda = o.a ? 0 : x->acc[kParA];
    const double ddb = o.b ? 0 : x->acc[kParB];
    for (int i = 0; i < 3; ++i) {
      r[i] += ddl * e.u[i] + l * (dda * e.ua[i] + ddb * e.ub[i]);
      r[i] += 2 * dl * (da * e.ua[i] + db * e.ub[i]);
      r[i] += l * (-da * da * e.u[i] + 2 * da * db * e.uab[i] + db * db * e.ubb[i]);
    }
  }
  return r;
}

Vec3 rate_terms(const Chosen& c, VecList list, Vectors vectors, const Chosen* skip) {
  if (c.n == 3) return spatial_rate(list, vectors, skip);
  return planar_terms(list, vectors, skip, planar_rate);
}

Vec3 accel_terms(const Chosen& c, VecList list, Vectors vectors, const Chosen* skip) {
  if (c.n == 3) return spatial_accel(list, vectors, skip);
  return planar_terms(list, vectors, skip, planar_accel);
}

// Column of a function: ∂/∂L = u, ∂/∂A = L·u_A, ∂/∂B = L·u_B (planar: B = 0
// and the z row dropped; B has no column there).
Vec3 column(const Slot& s, int n) {
  if (n == 2) {
    const double a = s.rec->par[kParA], l = s.rec->par[kParL];
    if (s.par == kParL) return {std::cos(a), std::sin(a), 0};
    if (s.par == kParA) return {-l * std::sin(a), l * std::cos(a), 0};
    return {0, 0, 0};
  }
  const Frame f = frame(*s.rec);
  const double l = s.rec->par[kParL];
  if (s.par == kParL) return f.u;
  if (s.par == kParA) return {l * f.ua[0], l * f.ua[1], l * f.ua[2]};
  return {l * f.ub[0], l * f.ub[1], l * f.ub[2]};
}

double det3(const Vec3& a, const Vec3& b, const Vec3& c) {
  return a[0] * (b[1] * c[2] - b[2] * c[1]) - b[0] * (a[1] * c[2] - a[2] * c[1]) +
         c[0] * (a[1] * b[2] - a[2] * b[1]);
}

// Solves M·d = −r by Cramer's rule (2 × 2 or 3 × 3 by n); false when singular.
bool solve(const Vec3 m[3], int n, const Vec3& r, double d[3]) {
  if (n == 2) {
    const double det = m[0][0] * m[1][1] - m[1][0] * m[0][1];
    if (!(std::abs(det) > kPlanarSingular)) return false;
    d[0] = -(m[1][1] * r[0] - m[1][0] * r[1]) / det;
    d[1] = -(m[0][0] * r[1] - m[0][1] * r[0]) / det;
    return true;
  }
  const double det = det3(m[0], m[1], m[2]);
  if (!(std::abs(det) > kSpatialSingular)) return false;
  const Vec3 nr = {-r[0], -r[1], -r[2]};
  d[0] = det3(nr, m[1], m[2]) / det;
  d[1] = det3(m[0], nr, m[2]) / det;
  d[2] = det3(m[0], m[1], nr) / det;
  return true;
}

// Column of a planar function: ∂/∂L = e, ∂/∂A = L·n.
Vec3 planar_column(const Slot& f) {
  double c, s;
  cos_sin(*f.rec, c, s);
  const double l = f.rec->par[kParL];
  if (f.par == kParL) return {c, s, 0};
  if (f.par == kParA) return {-l * s, l * c, 0};
  return {0, 0, 0};
}

// The planar scheme in one pass over a short list: a vector that carries no
// function adds its terms to both right sides at once; one that does is kept
// until the functions' velocities are known, for its Coriolis and centripetal
// terms.
int planar_short(const Chosen& ch, VecList list, Vectors vectors) {
  const Slot& f0 = ch.f[0];
  const Slot& f1 = ch.f[1];
  struct Carrier {
    const Vector* x;
    double c, s;
    bool l, a;  // its length, its angle is a function
  };
  Carrier carrier[kSlice];
  int n_carrier = 0;
  Vec3 rv{}, ra{};
  for (std::int16_t v : list) {
    const Vector* x = vec_in(vectors, v);
    if (!x) continue;
    double c, s;
    cos_sin(*x, c, s);
    const bool l = (v == f0.vec && f0.par == kParL) || (v == f1.vec && f1.par == kParL);
    const bool a = (v == f0.vec && f0.par == kParA) || (v == f1.vec && f1.par == kParA);
    const double len = x->par[kParL], vl = x->vel[kParL], q = x->vel[kParA];
    // Velocity: V·e + L·Q·n with the known rates.
    const double ve = l ? 0 : vl;
    const double vn = a ? 0 : len * q;
    rv[0] += ve * c - vn * s;
    rv[1] += ve * s + vn * c;
    if (l || a) {
      carrier[n_carrier++] = {x, c, s, l, a};
      continue;
    }
    // Acceleration: (W − L·Q²)·e + (2·V·Q + L·E)·n, all known.
    const double ae = x->acc[kParL] - len * q * q;
    const double an = 2 * vl * q + len * x->acc[kParA];
    ra[0] += ae * c - an * s;
    ra[1] += ae * s + an * c;
  }
  const Vec3 m[3] = {planar_column(f0), planar_column(f1), {}};
  double d[3];
  if (!solve(m, 2, rv, d)) return kSkipped;
  f0.rec->vel[f0.par] = d[0];
  f1.rec->vel[f1.par] = d[1];
  for (int i = 0; i < n_carrier; ++i) {
    const Carrier& k = carrier[i];
    const double len = k.x->par[kParL], vl = k.x->vel[kParL], q = k.x->vel[kParA];
    const double ae = (k.l ? 0 : k.x->acc[kParL]) - len * q * q;
    const double an = 2 * vl * q + (k.a ? 0 : len * k.x->acc[kParA]);
    ra[0] += ae * k.c - an * k.s;
    ra[1] += ae * k.s + an * k.c;
  }
  if (!solve(m, 2, ra, d)) return kSkipped;
  f0.rec->acc[f0.par] = d[0];
  f1.rec->acc[f1.par] = d[1];
  return kWritten;
}

}  // namespace

int exact_derivatives(int space_mode, VecList list, const Functions& fn, Vectors vectors) {
  const Chosen c = choose(space_mode, fn, vectors);
  if (c.n < 2) return kSkipped;
  if (c.n == 2 && list.size() <= kSlice) return planar_short(c, list, vectors);
  Vec3 m[3];
  for (int i = 0; i < c.n; ++i) m[i] = column(c.f[i], c.n);
  double d[3];
  if (!solve(m, c.n, rate_terms(c, list, vectors, &c), d)) return kSkipped;
  for (int i = 0; i < c.n; ++i) c.f[i].rec->vel[c.f[i].par] = d[i];
  if (!solve(m, c.n, accel_terms(c, list, vectors, &c), d)) return kSkipped;
  for (int i = 0; i < c.n; ++i) c.f[i].rec->acc[c.f[i].par] = d[i];
  return kWritten;
}

int linked_derivatives(int space_mode, VecList list, const Functions& fn, Vectors vectors,
                       const LinkedRates& follow) {
  const Chosen c = choose(space_mode, fn, vectors);
  if (c.n < 2) return kSkipped;
  double keep_vel[3], keep_acc[3];
  for (int i = 0; i < c.n; ++i) {
    keep_vel[i] = c.f[i].rec->vel[c.f[i].par];
    keep_acc[i] = c.f[i].rec->acc[c.f[i].par];
  }
  auto set_vel = [&](const double* d) {
    for (int i = 0; i < c.n; ++i) c.f[i].rec->vel[c.f[i].par] = d[i];
    follow.apply(follow.user);
  };
  auto set_acc = [&](const double* d) {
    for (int i = 0; i < c.n; ++i) c.f[i].rec->acc[c.f[i].par] = d[i];
    follow.apply(follow.user);
  };
  // The closure rate is linear in the functions' rates, their followers
  // included: r(d) = r(0) + Σ d_i·m_i. The columns are the responses to a
  // unit rate of each function, with the followers carried along.
  const double zero[3] = {0, 0, 0};
  set_vel(zero);
  const Vec3 r0 = rate_terms(c, list, vectors, nullptr);
  Vec3 m[3];
  for (int i = 0; i < c.n; ++i) {
    double unit[3] = {0, 0, 0};
    unit[i] = 1;
    set_vel(unit);
    const Vec3 ri = rate_terms(c, list, vectors, nullptr);
    for (int k = 0; k < 3; ++k) m[i][k] = ri[k] - r0[k];
  }
  double d[3];
  if (!solve(m, c.n, r0, d)) {
    set_vel(keep_vel);
    set_acc(keep_acc);
    return kSkipped;
  }
  set_vel(d);
  // Second derivatives enter the same way, with the same columns.
  set_acc(zero);
  const Vec3 a0 = accel_terms(c, list, vectors, nullptr);
  if (!solve(m, c.n, a0, d)) {
    set_acc(keep_acc);
    return kSkipped;
  }
  set_acc(d);
  return kWritten;
}

}  // namespace arkn
