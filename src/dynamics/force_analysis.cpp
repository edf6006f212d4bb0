// The force analysis of one position: d'Alembert loads, the system, the tables.
#include "dynamics/force_analysis.h"

#include <cmath>
#include <limits>

#include "dynamics/contour_walk.h"
#include "dynamics/reduced_loads.h"
#include "dynamics/spatial_forces.h"
#include "model/access.h"

namespace arkn {
namespace {

constexpr double kSingular = 1e-10;  // pivot below this share of the largest: a dead centre
constexpr int kFixedPoint = 2 * kVecRecords;
constexpr int kPoints = kFixedPoint + kMaxContur;
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

using Points = std::array<std::array<double, 2>, kPoints>;

// Marks every joint row of the contours in use as not determined.
void mark_undetermined(MODEL& m, ForceAnalysis& fa) {
  fa.determined = false;
  Dinam& d = m.dinam;
  for (int k = 0; k < contur_count(m); ++k) {
    const int ci = m.contur_order[k];
    if (ci < 0 || ci >= kMaxContur) continue;
    for (int j = 0; j < kMaxContVec; ++j)
      d.reac_rod[ci][j] = d.reac_joint[ci][j] = d.reac_a[ci][j] = d.reac_b[ci][j] = kNan;
  }
}

// Adds the d'Alembert loads of element v (inertia, weight, active loads) to the right side.
void add_loads(const MODEL& m, int pos, int v, const Vector& h, ContourWalk& walk, int row,
               std::vector<double>& b) {
  double fx = 0, fy = 0, mo = 0;
  auto add = [&](const PointMotion& p, double gx, double gy) {
    fx += gx;
    fy += gy;
    mo += p.pos[0] * gy - p.pos[1] * gx;
  };
  const Mass& mass = h.mass;
  for (int c = 0; c < centre_count(mass); ++c) {
    const double mc = mass.m[c];
    if (mc < kMinMass) continue;
    const PointMotion p = walk.point_on(h, {mass.dl[c], mass.da[c], mass.db[c]});
    add(p, -mc * p.acc[0], -mc * (p.acc[1] + kGravity));
  }
  mo -= mass.j_axes[2] * h.acc[kParA];
  const Dinam& d = m.dinam;
  for (int i = 0; i < moment_count(d); ++i) {
    const double mv = d.moments[i].value[pos];
    if (d.moments[i].app_vec == v && std::abs(mv) >= kMinLoad) mo += mv;
  }
  for (int i = 0; i < force_count(d); ++i) {
    const Force& f = d.forces[i];
    const double fv = f.value[pos];
    if (f.app_vec != v || std::abs(fv) < kMinLoad) continue;
    const std::array<double, 3> dir = line_of_action(f, m, false);
    add(walk.point_on(h, force_radius(f, h)), fv * dir[0], fv * dir[1]);
  }
  // The system reads A·x + loads = 0.
  b[row] -= fx;
  b[row + 1] -= fy;
  b[row + 2] -= mo;
}

// Writes the loads and the joint points of the solved position.
void walk_position(const MODEL& m, int pos, ForceAnalysis& fa, Points& points) {
  ContourWalk walk(m.space_mode);
  std::fill(fa.b.begin(), fa.b.end(), 0.0);
  int last_k = -1;
  walk_vectors(
      m, walk,
      [&](int k, int, int v, const Vector& h, ContourWalk& wk, bool is_new) {
        const std::array<double, 3>& p = wk.start_point().pos;
        points[2 * v] = {p[0], p[1]};
        if (k != last_k) points[kFixedPoint + k] = {p[0], p[1]};  // the contour's start point
        last_k = k;
        if (is_new && fa.row[v] >= 0) add_loads(m, pos, v, h, wk, fa.row[v], fa.b);
      },
      [&](int, int, int v, ContourWalk& wk) {
        const std::array<double, 3>& p = wk.start_point().pos;
        points[2 * v + 1] = {p[0], p[1]};
      });
}

// The unit direction of vector v and its normal.
std::array<double, 2> along(const MODEL& m, int v) {
  const double a = m.vectors[v].par[kParA];
  return {std::cos(a), std::sin(a)};
}
std::array<double, 2> across(const MODEL& m, int v) {
  const double a = m.vectors[v].par[kParA];
  return {-std::sin(a), std::cos(a)};
}

// The columns of one pair: a force u at point x on `after`, its opposite on `before`.
struct PairWriter {
  ForceAnalysis& fa;
  const ForcePair& p;
  std::array<double, 2> x;

  void at(int element, double s, int col, double ux, double uy, double moment) {
    if (element == 0 || fa.row[element] < 0) return;
    const int row = fa.row[element];
    add_coefficient(fa, row, col, s * ux);
    add_coefficient(fa, row + 1, col, s * uy);
    add_coefficient(fa, row + 2, col, s * (x[0] * uy - x[1] * ux + moment));
  }
  void force(int col, std::array<double, 2> u) {
    at(p.after, 1, col, u[0], u[1], 0);
    at(p.before, -1, col, u[0], u[1], 0);
  }
  void moment(int col) {
    at(p.after, 1, col, 0, 0, 1);
    at(p.before, -1, col, 0, 0, 1);
  }
};

// The driving force along the sliding vector, as a force on `after`.
std::array<double, 2> drive_direction(const MODEL& m, const ForcePair& p) {
  const std::array<double, 2> e = along(m, p.slide);
  const double s = p.slide == p.before ? 1 : -1;
  return {s * e[0], s * e[1]};
}

}  // namespace

double tie_rate(const MODEL& m, const ForceTie& t) {
  const Vector& h = m.vectors[t.vec];
  const double k = std::abs(h.link_k[t.par]), s = m.vectors[t.src_vec].par[t.src_par];
  switch (h.link_op[t.par]) {
    case kLinkAdd:
    case kLinkSub: return 1;
    case kLinkMul:
    case kLinkRatio: return k;
    case kLinkDiv: return k > 1e-5 ? 1 / k : 0;
    case kLinkPow: {
      const double r = k == 0 ? 0 : k * std::pow(s, k - 1);
      return std::isfinite(r) && std::isfinite(std::pow(s, k)) ? r : 0;
    }
    default: return 0;
  }
}

namespace {

// Adds c times a unit generalized force on parameter par of vector v to column
// col: a couple on an angle, a force along the vector in the pair where its
// length slides, or the coordinate's own equation.
void add_on_coordinate(const MODEL& m, ForceAnalysis& fa, const Points& points, int v, int par,
                       int pair, int own_row, double c, int col) {
  if (own_row >= 0) {
    add_coefficient(fa, own_row, col, c);
  } else if (par == kParA) {
    if (fa.row[v] >= 0) add_coefficient(fa, fa.row[v] + 2, col, c);
  } else if (pair >= 0) {
    const ForcePair& p = fa.pairs[pair];
    PairWriter w{fa, p, points[p.point]};
    const std::array<double, 2> u = drive_direction(m, p);
    w.force(col, {c * u[0], c * u[1]});
  }
}

// Writes the coefficients of the position into the system.
void write_system(const MODEL& m, ForceAnalysis& fa, const Points& points) {
  std::fill(fa.a.begin(), fa.a.end(), 0.0);
  for (const ForcePair& p : fa.pairs) {
    PairWriter w{fa, p, points[p.point]};
    switch (p.kind) {
      case PairKind::kWeld: w.moment(p.col + 2); [[fallthrough]];
      case PairKind::kPin:
        w.force(p.col, {1, 0});
        w.force(p.col + 1, {0, 1});
        break;
      case PairKind::kGuide: w.moment(p.col + 1); [[fallthrough]];
      case PairKind::kSlot: w.force(p.col, across(m, p.slide)); break;
      default: break;
    }
    if (p.drive_col >= 0) w.force(p.drive_col, drive_direction(m, p));
  }
  for (const ForceTie& t : fa.ties) {
    add_on_coordinate(m, fa, points, t.vec, t.par, t.pair, -1, 1, t.col);
    if (t.src_moves)
      add_on_coordinate(m, fa, points, t.src_vec, t.src_par, t.src_pair, t.src_row, -tie_rate(m, t), t.col);
  }
  for (int i = 0; i < arg_count(m); ++i) {
    const int v = m.args[i].vec;
    if (fa.drive_row[i] >= 0) add_coefficient(fa, fa.drive_row[i], fa.drive_col[i], 1);
    if (fa.drive_col[i] < 0 || m.args[i].par % 3 != kParA || fa.row[v] < 0) continue;
    add_coefficient(fa, fa.row[v] + 2, fa.drive_col[i], 1);
  }
}

// The largest magnitude of the written coefficients (all others are zero).
double largest_written(const ForceAnalysis& fa) {
  double largest = 0;
  for (int at : fa.written) largest = std::max(largest, std::abs(fa.a[static_cast<std::size_t>(at)]));
  return largest;
}

// The row from k on with the largest magnitude in column k, the first of
// equals; the rows below `reach` hold zeros there.
int pivot_row(const std::vector<double>& a, int n, int k, int reach) {
  int p = k;
  double best = std::abs(a[k * n + k]);
  for (int i = k + 1; i <= reach; ++i) {
    const double x = std::abs(a[i * n + k]);
    if (x > best) p = i, best = x;
  }
  return p;
}

// Solves a·x = b in place (x into b) by LU with partial pivoting; false when
// singular. The system is sparse: each row is worked only up to its last
// written column (`end`, carried through the swaps and the fill-in), each
// column only down to its reach, and the pivot of the next column is looked
// for while a column is eliminated, so every operation left out is one on
// zeros and the result is the one of the full elimination, bit for bit.
bool solve(ForceAnalysis& fa) {
  std::vector<double>& a = fa.a;
  std::vector<double>& b = fa.b;
  std::vector<int>& end = fa.row_end;
  const int n = fa.n;
  const double largest = largest_written(fa);
  if (!(largest > 0) || !std::isfinite(largest)) return false;
  std::copy(fa.written_end.begin(), fa.written_end.end(), end.begin());
  const std::vector<int>& reach = fa.col_reach;
  int p = pivot_row(a, n, 0, reach[0]);
  for (int k = 0; k < n; ++k) {
    double* ak = a.data() + static_cast<std::ptrdiff_t>(k) * n;
    if (!(std::abs(a[p * n + k]) > kSingular * largest)) return false;
    if (p != k) {
      // Columns before k are not read again: only the rest of the rows moves.
      double* ap = a.data() + static_cast<std::ptrdiff_t>(p) * n;
      for (int j = k, last = std::max(end[k], end[p]); j <= last; ++j) std::swap(ak[j], ap[j]);
      std::swap(b[k], b[p]);
      std::swap(end[k], end[p]);
    }
    const double pivot = ak[k];
    const int last = end[k], next = k + 1, lowest = next < n ? reach[next] : k;
    double best = 0;
    p = next;
    for (int i = next; i <= lowest; ++i) {
      double* ai = a.data() + static_cast<std::ptrdiff_t>(i) * n;
      if (ai[k] != 0) {
        const double f = ai[k] / pivot;
        if (f != 0) {
          for (int j = k; j <= last; ++j) ai[j] -= f * ak[j];
          b[i] -= f * b[k];
          end[i] = std::max(end[i], last);
        }
      }
      const double x = std::abs(ai[next]);
      if (i == next || x > best) p = i, best = x;
    }
  }
  for (int k = n - 1; k >= 0; --k) {
    const double* ak = a.data() + static_cast<std::ptrdiff_t>(k) * n;
    double s = b[k];
    for (int j = k + 1; j <= end[k]; ++j) s -= ak[j] * b[j];
    b[k] = s / ak[k];
  }
  for (int k = 0; k < n; ++k)
    if (!std::isfinite(b[k])) return false;
  return true;
}

// The force and moment of every pair on its `after` element from the solution.
void read_forces(const MODEL& m, ForceAnalysis& fa) {
  const std::vector<double>& x = fa.b;
  for (std::size_t i = 0; i < fa.pairs.size(); ++i) {
    const ForcePair& p = fa.pairs[i];
    std::array<double, 4> f{0, 0, 0, 0};
    switch (p.kind) {
      case PairKind::kWeld: f[3] = x[p.col + 2]; [[fallthrough]];
      case PairKind::kPin: f[0] = x[p.col], f[1] = x[p.col + 1]; break;
      case PairKind::kGuide: f[3] = x[p.col + 1]; [[fallthrough]];
      case PairKind::kSlot: {
        const std::array<double, 2> u = across(m, p.slide);
        f[0] = x[p.col] * u[0], f[1] = x[p.col] * u[1];
        break;
      }
      default: break;
    }
    if (p.drive_col >= 0) {
      const std::array<double, 2> u = drive_direction(m, p);
      f[0] += x[p.drive_col] * u[0], f[1] += x[p.drive_col] * u[1];
    }
    fa.force[i] = f;
  }
  for (int i = 0; i < kMaxArg; ++i) fa.drive[i] = fa.drive_col[i] >= 0 ? x[fa.drive_col[i]] : 0;
}

// The direction angles of a force: planar A (and B 0), or in space the
// elevation A from the base plane and the angle B of its trace in it.
std::array<double, 2> force_angles(const std::array<double, 3>& f, bool spatial) {
  if (!spatial) return {std::atan2(f[1], f[0]), 0};
  const double base = std::hypot(f[0], f[2]);
  return {std::atan2(f[1], base), base > 0 ? std::atan2(f[2], f[0]) : 0};
}

// The tables of every contour in use from the pairs' forces.
void fill_tables(MODEL& m, const ForceAnalysis& fa) {
  Dinam& d = m.dinam;
  for (int k = 0; k < contur_count(m); ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (!c) continue;
    const int ci = m.contur_order[k], n = vec_count(*c);
    for (int j = 0; j < kMaxContVec && j <= n; ++j) {
      const PairRow& r = fa.rows[ci][j];
      std::array<double, 3> f{0, 0, 0};
      if (r.pair >= 0)
        for (int i = 0; i < 3; ++i) f[i] = r.sign * fa.force[r.pair][i];
      const double len = fa.spatial ? std::hypot(f[0], f[1], f[2]) : std::hypot(f[0], f[1]);
      d.reac_joint[ci][j] = len;
      const std::array<double, 2> ab = force_angles(f, fa.spatial);
      d.reac_a[ci][j] = len > 0 ? ab[0] : 0;
      d.reac_b[ci][j] = len > 0 ? ab[1] : 0;
      double rod = 0;
      const int v = j < n ? c->vec[j] : 0;
      if (valid_vec(v) && fa.row[v] >= 0) {
        const std::array<double, 3> e = unit_of(m, v);
        const double s = m.vectors[v].par[kParL] < 0 ? -1 : 1;
        rod = -s * (f[0] * e[0] + f[1] * e[1] + f[2] * e[2]);
      }
      d.reac_rod[ci][j] = rod + 0.0;  // no negative zero
    }
  }
}

// True when every contour in use closed at the last solve.
bool all_closed(const MODEL& m) {
  for (int k = 0; k < contur_count(m); ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (c && c->close.open) return false;
  }
  return true;
}

}  // namespace

void note_written(ForceAnalysis& fa, int r, int c) {
  fa.written.push_back(r * fa.n + c);
  if (c > fa.written_end[r]) fa.written_end[r] = c;
}

bool solve_system(ForceAnalysis& fa) { return solve(fa); }

void close_pattern(ForceAnalysis& fa) {
  if (fa.pattern_known) return;
  fa.pattern_known = true;
  const int n = fa.n;
  std::fill(fa.col_reach.begin(), fa.col_reach.end(), -1);
  for (int at : fa.written) fa.col_reach[at % n] = std::max(fa.col_reach[at % n], at / n);
  // The elimination of column k works rows down to k's reach and fills later
  // columns only there; the row swaps stay there too.
  for (int j = 1; j < n; ++j) fa.col_reach[j] = std::max(fa.col_reach[j], fa.col_reach[j - 1]);
}

void analyse_forces(MODEL& m, int pos, ForceAnalysis& fa) {
  pos = std::clamp(pos, 0, kMaxPos - 1);
  if (pos == 0 || !fa.assembled) assemble_forces(m, fa);
  if (!fa.readable || !all_closed(m)) return mark_undetermined(m, fa);
  if (fa.spatial) {
    const bool in_plane = write_spatial_system(m, pos, fa);
    close_pattern(fa);
    if (!in_plane || !solve_system(fa)) return mark_undetermined(m, fa);
    read_spatial_forces(m, fa);
  } else {
    Points points{};
    walk_position(m, pos, fa, points);
    write_system(m, fa, points);
    close_pattern(fa);
    if (!solve_system(fa)) return mark_undetermined(m, fa);
    read_forces(m, fa);
  }
  fa.determined = true;
  fill_tables(m, fa);
}

}  // namespace arkn
