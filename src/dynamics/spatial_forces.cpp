// The spatial force analysis of one position: generalized loads per element
// (the forces and the work per unit of each angle that varies), the columns
// of the pairs, and the forces read back.
#include "dynamics/spatial_forces.h"

#include <cmath>

#include "dynamics/contour_walk.h"
#include "dynamics/reduced_loads.h"
#include "kinematics/vec3.h"
#include "model/access.h"

namespace arkn {
namespace {

using Levers = std::array<Vec3, 2>;  // a point's motion per unit of A and of B

constexpr double kOffPlane = 1e-9;  // share of the loads that may leave the plane (rounding)

// s times a.
Vec3 times(double s, const Vec3& a) { return {s * a[0], s * a[1], s * a[2]}; }

// The motion per unit of A and of B of a point at distance d in the direction (a, b).
Levers levers(double d, double a, double b) {
  const double ca = std::cos(a), sa = std::sin(a), cb = std::cos(b), sb = std::sin(b);
  return {Vec3{-d * sa * cb, d * ca, -d * sa * sb}, Vec3{-d * ca * sb, 0, d * ca * cb}};
}

// The levers of every element at its end (its own length), found once a position.
using EndLevers = std::array<Levers, kVecRecords>;
void end_levers(const MODEL& m, const ForceAnalysis& fa, EndLevers& out) {
  for (int v = 1; v <= kMaxVec; ++v) {
    const Vector& h = m.vectors[v];
    out[v] = fa.row[v] >= 0 && fa.turns[v] ? levers(h.par[kParL], h.par[kParA], h.par[kParB]) : Levers{};
  }
}

// Adds s times the generalized load of force f with levers lv on element v
// into the column `at` of the system (stride between its rows).
void add_generalized(const ForceAnalysis& fa, int v, const Vec3& f, const Levers& lv, double s,
                     double* at, int stride) {
  if (!valid_vec(v) || fa.row[v] < 0) return;
  int r = fa.row[v];
  for (int k = 0; k < fa.dims; ++k, ++r) at[r * stride] += s * dot(f, fa.basis[k]);
  if (fa.turns[v] & 1) at[r++ * stride] += s * dot(f, lv[0]);
  if (fa.turns[v] & 2) at[r * stride] += s * dot(f, lv[1]);
}

// Notes column col of every equation of element v (those add_generalized
// writes) among the written coefficients.
void note_element_column(ForceAnalysis& fa, int v, int col) {
  if (fa.pattern_known || !valid_vec(v) || fa.row[v] < 0) return;
  const int rows = fa.dims + (fa.turns[v] & 1) + (fa.turns[v] >> 1 & 1);
  for (int r = fa.row[v]; r < fa.row[v] + rows; ++r) note_written(fa, r, col);
}

// The row of element v's equation for angle par (A or B), or −1.
int angle_row(const ForceAnalysis& fa, int v, int par) {
  if (!valid_vec(v) || fa.row[v] < 0) return -1;
  const int t = fa.turns[v];
  if (par == kParA) return t & 1 ? fa.row[v] + fa.dims : -1;
  if (par == kParB) return t & 2 ? fa.row[v] + fa.dims + (t & 1) : -1;
  return -1;
}

// Loads of one position and how much of them leaves the plane of a planar mechanism.
struct LoadSums {
  double total = 0, off_plane = 0;
};

// Adds the d'Alembert loads of element v (inertia, weight, active loads) to the right side.
void add_loads(const MODEL& m, int pos, int v, const Vector& h, ContourWalk& walk,
               ForceAnalysis& fa, LoadSums& sums) {
  double* b = fa.b.data();
  auto add = [&](const Vec3& f, const Radius& r) {
    add_generalized(fa, v, f, levers(r.d, h.par[kParA] + r.da, h.par[kParB] + r.db), -1, b, 1);
    sums.total += std::sqrt(dot(f, f));
    if (fa.dims == 2) sums.off_plane += std::abs(dot(f, fa.basis[2]));
  };
  const Mass& mass = h.mass;
  for (int c = 0; c < centre_count(mass); ++c) {
    const double mc = mass.m[c];
    if (mc < kMinMass) continue;
    const Radius r{mass.dl[c], mass.da[c], mass.db[c]};
    const PointMotion p = walk.point_on(h, r);
    add({-mc * p.acc[0], -mc * (p.acc[1] + kGravity), -mc * p.acc[2]}, r);
  }
  const int ra = angle_row(fa, v, kParA);
  if (ra >= 0) b[ra] += mass.j_axes[2] * h.acc[kParA];
  const Dinam& d = m.dinam;
  for (int i = 0; i < moment_count(d) && ra >= 0; ++i) {
    const double mv = d.moments[i].value[pos];
    if (d.moments[i].app_vec == v && std::abs(mv) >= kMinLoad) b[ra] -= mv;
  }
  for (int i = 0; i < force_count(d); ++i) {
    const Force& f = d.forces[i];
    const double fv = f.value[pos];
    if (f.app_vec != v || std::abs(fv) < kMinLoad) continue;
    const Vec3 dir = line_of_action(f, m, true);
    add({fv * dir[0], fv * dir[1], fv * dir[2]}, force_radius(f, h));
  }
}

// Two unit vectors square to the unit vector s and to each other.
std::array<Vec3, 2> across(const Vec3& s) {
  int k = 0;
  for (int i = 1; i < 3; ++i)
    if (std::abs(s[i]) < std::abs(s[k])) k = i;
  Vec3 axis{0, 0, 0};
  axis[k] = 1;
  Vec3 u = cross(s, axis);
  const double n = std::sqrt(dot(u, u));
  for (double& x : u) x /= n;
  return {u, cross(s, u)};
}

// The directions of a pair's own unknowns (forces on `after`); their count.
int pair_columns(const MODEL& m, const ForceAnalysis& fa, const ForcePair& p, std::array<Vec3, 3>& u) {
  if (p.kind == PairKind::kPin) {
    for (int k = 0; k < fa.dims; ++k) u[k] = fa.basis[k];
    return fa.dims;
  }
  if (p.kind != PairKind::kSlot) return 0;
  const Vec3 s = unit_of(m, p.slide);
  if (fa.dims == 3) {
    const std::array<Vec3, 2> a = across(s);
    u[0] = a[0], u[1] = a[1];
    return 2;
  }
  // In the plane: the normal to the slide within the plane.
  const double s1 = dot(s, fa.basis[0]), s2 = dot(s, fa.basis[1]);
  for (int i = 0; i < 3; ++i) u[0][i] = -s2 * fa.basis[0][i] + s1 * fa.basis[1][i];
  return 1;
}

// The driving force along the sliding vector, as a force on `after`.
Vec3 drive_direction(const MODEL& m, const ForcePair& p) {
  const Vec3 e = unit_of(m, p.slide);
  const double s = p.slide == p.before ? 1 : -1;
  return {s * e[0], s * e[1], s * e[2]};
}

// Writes the column col of a force u on `after` and −u on `before` (levers
// at an element's start are none, at its end its own).
void write_column(ForceAnalysis& fa, const EndLevers& ends, const ForcePair& p, int col, const Vec3& u) {
  double* at = fa.a.data() + col;
  add_generalized(fa, p.after, u, p.after_end ? ends[p.after] : Levers{}, 1, at, fa.n);
  add_generalized(fa, p.before, u, p.before_end ? ends[p.before] : Levers{}, -1, at, fa.n);
  note_element_column(fa, p.after, col);
  note_element_column(fa, p.before, col);
}

// Adds c times a unit generalized force on parameter par of vector v to column
// col: on an angle's equation, along the vector in the pair where its length
// slides, or on the coordinate's own equation.
void add_on_coordinate(const MODEL& m, ForceAnalysis& fa, const EndLevers& ends, int v, int par,
                       int pair, int own_row, double c, int col) {
  if (own_row >= 0) {
    add_coefficient(fa, own_row, col, c);
  } else if (par != kParL) {
    const int r = angle_row(fa, v, par);
    if (r >= 0) add_coefficient(fa, r, col, c);
  } else if (pair >= 0) {
    const ForcePair& p = fa.pairs[pair];
    write_column(fa, ends, p, col, times(c, drive_direction(m, p)));
  }
}

}  // namespace

std::array<double, 3> unit_of(const MODEL& m, int v) {
  const Vector& h = m.vectors[valid_vec(v) ? v : 0];
  const double a = h.par[kParA];
  if (!is_spatial(m.space_mode)) return {std::cos(a), std::sin(a), 0};
  const double b = h.par[kParB];
  return {std::cos(a) * std::cos(b), std::sin(a), std::cos(a) * std::sin(b)};
}

bool write_spatial_system(const MODEL& m, int pos, ForceAnalysis& fa) {
  std::fill(fa.a.begin(), fa.a.end(), 0.0);
  std::fill(fa.b.begin(), fa.b.end(), 0.0);
  LoadSums sums;
  ContourWalk walk(m.space_mode);
  walk_new_vectors(m, walk, [&](int, int v, const Vector& h, ContourWalk& wk) {
    if (fa.row[v] >= 0) add_loads(m, pos, v, h, wk, fa, sums);
  });
  EndLevers ends;
  end_levers(m, fa, ends);
  for (const ForcePair& p : fa.pairs) {
    std::array<Vec3, 3> u{};
    const int n = pair_columns(m, fa, p, u);
    for (int k = 0; k < n; ++k) write_column(fa, ends, p, p.col + k, u[k]);
    if (p.drive_col >= 0) write_column(fa, ends, p, p.drive_col, drive_direction(m, p));
  }
  for (const ForceTie& t : fa.ties) {
    add_on_coordinate(m, fa, ends, t.vec, t.par, t.pair, -1, 1, t.col);
    if (t.src_moves)
      add_on_coordinate(m, fa, ends, t.src_vec, t.src_par, t.src_pair, t.src_row, -tie_rate(m, t), t.col);
  }
  for (int i = 0; i < arg_count(m); ++i) {
    if (fa.drive_row[i] >= 0) add_coefficient(fa, fa.drive_row[i], fa.drive_col[i], 1);
    const int r = fa.drive_col[i] < 0 ? -1 : angle_row(fa, m.args[i].vec, m.args[i].par % 3);
    if (r >= 0) add_coefficient(fa, r, fa.drive_col[i], 1);
  }
  return !(sums.off_plane > kOffPlane * sums.total);
}

void read_spatial_forces(const MODEL& m, ForceAnalysis& fa) {
  const std::vector<double>& x = fa.b;
  for (std::size_t i = 0; i < fa.pairs.size(); ++i) {
    const ForcePair& p = fa.pairs[i];
    std::array<Vec3, 3> u{};
    const int n = pair_columns(m, fa, p, u);
    std::array<double, 4> f{0, 0, 0, 0};
    auto add = [&](double s, const Vec3& d) {
      for (int k = 0; k < 3; ++k) f[k] += s * d[k];
    };
    for (int k = 0; k < n; ++k) add(x[p.col + k], u[k]);
    if (p.drive_col >= 0) add(x[p.drive_col], drive_direction(m, p));
    fa.force[i] = f;
  }
  for (int i = 0; i < kMaxArg; ++i) fa.drive[i] = fa.drive_col[i] >= 0 ? x[fa.drive_col[i]] : 0;
}

}  // namespace arkn
