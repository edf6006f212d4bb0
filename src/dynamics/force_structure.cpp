// The mechanical reading of a vector model: elements, frame, pairs, unknowns.
#include <cmath>
#include <numeric>

#include "dynamics/force_analysis.h"
#include "model/access.h"

namespace arkn {
namespace {

// Point ids: start of vector v is 2v, end 2v+1; then one fixed start point per contour.
constexpr int kFixedPoint = 2 * kVecRecords;
constexpr int kPoints = kFixedPoint + kMaxContur;
constexpr int kFrame = 0;  // the frame as an element
constexpr double kPiValue = 3.14159265358979323846;
constexpr double kSameAngle = 1e-12;  // radians: two angles B this close are one plane

int start_of(int v) { return 2 * v; }
int end_of(int v) { return 2 * v + 1; }

// A small union-find over ints.
struct Classes {
  std::array<int, kPoints> up{};
  Classes() { std::iota(up.begin(), up.end(), 0); }
  int find(int x) {
    while (up[x] != x) x = up[x] = up[up[x]];
    return x;
  }
  void join(int a, int b) { up[find(a)] = find(b); }
};

// What varies in the model: per vector, L, A and B.
struct Variation {
  std::array<bool, kVecRecords> in_contour{}, var_l{}, var_a{}, var_b{};
  std::array<int, kVecRecords> rigid_to{};  // vector whose angle this one keeps a fixed offset to
  bool readable = true;
};

// Marks a parameter as varying.
void mark(Variation& v, int vec, int par) {
  if (!valid_vec(vec)) return;
  if (par == kParL) v.var_l[vec] = true;
  if (par == kParA) v.var_a[vec] = true;
  if (par == kParB) v.var_b[vec] = true;
}

// The varying parameters: contour unknowns, arguments, links; the links by a
// rule become ties of fa.
Variation variation(const MODEL& m, ForceAnalysis& fa) {
  Variation v;
  const bool spatial = is_spatial(m.space_mode);
  for (int k = 0; k < contur_count(m); ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (!c) continue;
    for (int j = 0; j < vec_count(*c); ++j)
      if (valid_vec(c->vec[j])) v.in_contour[c->vec[j]] = true;
    const int unknowns = is_spatial(m.space_mode) ? 3 : 2;
    for (int s = 0; s < unknowns; ++s) mark(v, c->unk_vec[s], c->unk_par[s]);
  }
  for (int i = 0; i < arg_count(m); ++i) {
    const int p = m.args[i].par;
    if (p >= 0 && p < kParCodes) mark(v, m.args[i].vec, p % 3);
  }
  for (int h = 1; h <= kMaxVec; ++h) {
    if (!v.in_contour[h]) continue;
    const Vector& x = m.vectors[h];
    for (int p = kParL; p <= (spatial ? kParB : kParA); ++p) {
      if (!valid_unknown_par(x.link_par[p]) || !valid_vec(x.link_vec[p])) continue;
      mark(v, h, p);
      const int q = x.link_par[p];
      const bool rigid = p == kParA && q == kParA && (x.link_op[p] == kLinkAdd || x.link_op[p] == kLinkSub);
      // In space every link is a tie: A and B are coordinates, no rotations
      // that a rigid junction could keep.
      if (!spatial && q == kParB) v.readable = false;
      else if (rigid && !spatial && v.in_contour[x.link_vec[p]]) v.rigid_to[h] = x.link_vec[p];
      else fa.ties.push_back({h, p, x.link_vec[p], q});
    }
  }
  return v;
}

// The contour's start point: the end of its start vector met earlier, or a fixed point.
int start_point(const MODEL& m, const CONTUR& c, int k, const std::array<bool, kVecRecords>& seen,
                bool& offset_from_moving) {
  offset_from_moving = false;
  if (!valid_vec(c.start_vec) || !seen[c.start_vec]) return kFixedPoint + k;
  const bool offset = c.xo != 0 || c.yo != 0;
  offset_from_moving = offset;  // settled below once the frame is known
  (void)m;
  return end_of(c.start_vec);
}

// The structure read from the contours before the pairs are typed.
struct Reading {
  Classes points;
  std::array<bool, kPoints> fixed{};           // point class is a frame point (by root)
  std::array<bool, kVecRecords> frame{};       // vector is part of the frame
  std::array<int, kMaxContur> start{};         // start point of each contour (by place)
  std::array<int, kMaxContur> start_vec{};     // its element, 0 the frame
  std::array<bool, kMaxContur> offset{};       // offset from the end of the start vector
};

// Joins the points that coincide and finds the frame.
Reading read_points(const MODEL& m, const Variation& var) {
  Reading r;
  std::array<bool, kVecRecords> seen{};
  for (int k = 0; k < contur_count(m); ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (!c) continue;
    bool offset = false;
    const int s = start_point(m, *c, k, seen, offset);
    r.start[k] = s;
    r.offset[k] = offset;
    r.start_vec[k] = s >= kFixedPoint ? kFrame : c->start_vec;
    if (offset) r.start[k] = kFixedPoint + k;  // its own point, rigid only to a frame vector
    int at = r.start[k];
    for (int j = 0; j < vec_count(*c); ++j) {
      const int v = c->vec[j];
      if (!valid_vec(v)) continue;
      seen[v] = true;
      r.points.join(start_of(v), at);
      at = end_of(v);
    }
    if (at != r.start[k]) r.points.join(at, r.start[k]);
  }
  for (int k = 0; k < contur_count(m); ++k)
    if (r.start_vec[k] == kFrame) r.fixed[r.points.find(r.start[k])] = true;
  // A vector that does not move and touches a frame point is frame; its other end is then fixed.
  for (bool grew = true; grew;) {
    grew = false;
    for (int v = 1; v <= kMaxVec; ++v) {
      if (!var.in_contour[v] || var.var_l[v] || var.var_a[v] || var.var_b[v] || r.frame[v]) continue;
      const int s = r.points.find(start_of(v)), e = r.points.find(end_of(v));
      if (!r.fixed[s] && !r.fixed[e]) continue;
      r.frame[v] = grew = true;
      r.fixed[s] = r.fixed[e] = true;
    }
    for (int k = 0; k < contur_count(m); ++k)
      if (r.offset[k] && r.frame[r.start_vec[k]] && !r.fixed[r.points.find(r.start[k])])
        r.fixed[r.points.find(r.start[k])] = grew = true;
  }
  return r;
}

// The orientation class of an element: all elements of constant angle (and the
// frame) share class 0; rigid angle links join classes.
Classes orientations(const Variation& var, const Reading& r) {
  Classes o;
  for (int v = 1; v <= kMaxVec; ++v) {
    if (!var.in_contour[v]) continue;
    if (!var.var_a[v] || r.frame[v]) o.join(v, kFrame);
    if (var.rigid_to[v]) o.join(v, var.rigid_to[v]);
  }
  return o;
}

// The pair between two elements at a point, typed; false when it cannot be read.
bool type_pair(ForcePair& p, const Variation& var, Classes& orient) {
  const bool slide_before = p.before != kFrame && p.before_end && var.var_l[p.before];
  const bool slide_after = p.after != kFrame && p.after_end && var.var_l[p.after];
  if (slide_before && slide_after) return false;
  p.slide = slide_before ? p.before : slide_after ? p.after : 0;
  const bool turns = orient.find(p.before) != orient.find(p.after);
  if (p.before == p.after) p.kind = PairKind::kNone;
  else if (p.slide) p.kind = turns ? PairKind::kSlot : PairKind::kGuide;
  else p.kind = turns ? PairKind::kPin : PairKind::kWeld;
  return true;
}

// Unknowns a pair adds; in space the force has `dims` components.
int unknowns(PairKind k, int dims) {
  switch (k) {
    case PairKind::kPin: return dims;
    case PairKind::kSlot: return dims - 1;
    case PairKind::kWeld: return 3;
    case PairKind::kGuide: return 2;
    default: return 0;
  }
}

// The pair index of (before, after) at the point, adding it if new; the row's sign.
PairRow pair_row(ForceAnalysis& fa, ForcePair p, const Variation& var,
                 Classes& orient, bool& ok) {
  for (std::size_t i = 0; i < fa.pairs.size(); ++i) {
    const ForcePair& q = fa.pairs[i];
    if (q.point != p.point) continue;
    if (q.before == p.before && q.after == p.after) return {static_cast<int>(i), 1};
    if (q.before == p.after && q.after == p.before) return {static_cast<int>(i), -1};
  }
  ok &= type_pair(p, var, orient);
  fa.pairs.push_back(p);
  return {static_cast<int>(fa.pairs.size()) - 1, 1};
}

// The element a vector stands for in a pair: the frame for a frame vector.
int element(int v, const Reading& r) { return valid_vec(v) && !r.frame[v] ? v : kFrame; }

// The pairs of every contour's joints.
bool read_pairs(const MODEL& m, const Variation& var, Reading& r, ForceAnalysis& fa) {
  Classes orient = orientations(var, r);
  bool ok = true;
  for (int k = 0; k < contur_count(m); ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (!c) continue;
    if (r.offset[k] && !r.fixed[r.points.find(r.start[k])]) ok = false;  // offset from a moving vector
    const int ci = m.contur_order[k];
    const int n = vec_count(*c);
    const int ref = element(r.start_vec[k], r);
    int prev = ref;
    bool prev_end = ref != kFrame;
    for (int j = 0; j <= n; ++j) {
      const int v = j < n ? c->vec[j] : 0;
      if (j < n && !valid_vec(v)) continue;  // absent: its row stays empty
      ForcePair p;
      p.before = prev;
      p.before_end = prev_end;
      p.after = j < n ? element(v, r) : ref;
      p.after_end = j == n && ref != kFrame;
      p.point = r.points.find(j < n ? start_of(v) : r.start[k]);
      fa.rows[ci][j] = pair_row(fa, p, var, orient, ok);
      if (j < n) {
        prev = element(v, r);
        prev_end = true;
      }
    }
  }
  return ok;
}

// The pair in which vector v slides, or −1.
int slide_pair(const ForceAnalysis& fa, int v) {
  for (std::size_t i = 0; i < fa.pairs.size(); ++i)
    if (fa.pairs[i].slide == v) return static_cast<int>(i);
  return -1;
}

// Where each tie acts: the pairs in which its lengths slide, and an equation
// of its own for a source in no contour (shared by the ties of one source);
// the number of such equations. False when a side cannot be read.
int read_ties(const MODEL& m, const Variation& var, ForceAnalysis& fa, bool& ok) {
  int own = 0;
  for (ForceTie& t : fa.ties) {
    if (t.par == kParL && (t.pair = slide_pair(fa, t.vec)) < 0) ok = false;
    if (var.in_contour[t.src_vec]) {
      t.src_moves = t.src_par == kParL   ? var.var_l[t.src_vec]
                    : t.src_par == kParA ? var.var_a[t.src_vec]
                                         : var.var_b[t.src_vec];
      if (t.src_moves && t.src_par == kParL && (t.src_pair = slide_pair(fa, t.src_vec)) < 0) ok = false;
      continue;
    }
    const Vector& s = m.vectors[t.src_vec];
    if (valid_unknown_par(s.link_par[t.src_par]) && valid_vec(s.link_vec[t.src_par])) ok = false;
    bool driven = false;
    for (int i = 0; i < arg_count(m); ++i)
      driven |= m.args[i].vec == t.src_vec && valid_par_code(m.args[i].par) && m.args[i].par % 3 == t.src_par;
    if (!driven) continue;  // a constant source: the tie holds the dependent alone
    for (const ForceTie& u : fa.ties) {
      if (&u == &t) break;
      if (u.src_vec == t.src_vec && u.src_par == t.src_par) t.src_row = u.src_row;
    }
    if (t.src_row < 0) t.src_row = own++;
    t.src_moves = true;
  }
  return own;
}

// Numbers the unknowns: the pairs', then the driving loads.
int number_unknowns(const MODEL& m, const Variation& var, ForceAnalysis& fa, bool& ok) {
  int col = 0;
  for (ForcePair& p : fa.pairs) {
    p.col = col;
    col += unknowns(p.kind, fa.dims);
  }
  fa.drive_col.fill(-1);
  fa.drive_row.fill(-1);
  for (int i = 0; i < arg_count(m); ++i) {
    const int v = m.args[i].vec, par = m.args[i].par;
    if (!valid_vec(v) || par < 0 || par >= kParCodes) continue;
    if (!var.in_contour[v]) {
      // An argument that drives a contour only through a tie: its load acts on the tie's source.
      for (const ForceTie& t : fa.ties)
        if (t.src_vec == v && t.src_par == par % 3 && t.src_row >= 0 && fa.drive_col[i] < 0) {
          fa.drive_row[i] = t.src_row;
          fa.drive_col[i] = col++;
        }
      continue;
    }
    if (par % 3 == kParA || (fa.spatial && par % 3 == kParB)) {
      fa.drive_col[i] = col++;
    } else if (par % 3 == kParL) {
      ForcePair* slide = nullptr;
      for (ForcePair& p : fa.pairs)
        if (p.slide == v && p.drive_col < 0 && !slide) slide = &p;
      if (!slide) {
        ok = false;
        continue;
      }
      fa.drive_col[i] = slide->drive_col = col++;
    }
  }
  return col;
}

// The space the forces of a spatial model act in: the vertical plane of all
// moving elements when none turns by B and all share one B up to π, else all
// of space; and the angles each element turns by. Couples do not pass a pair
// there, so a junction reads as a ball joint and a guide as a sleeve.
void read_space(const MODEL& m, const Variation& var, const Reading& r, ForceAnalysis& fa) {
  fa.spatial = true;
  bool plane = true, first = true;
  double b0 = 0;
  for (int v = 1; v <= kMaxVec; ++v) {
    if (!var.in_contour[v] || r.frame[v]) continue;
    fa.turns[v] = static_cast<std::uint8_t>((var.var_a[v] ? 1 : 0) | (var.var_b[v] ? 2 : 0));
    const double b = m.vectors[v].par[kParB];
    if (first) b0 = b, first = false;
    plane = plane && !var.var_b[v] && std::abs(std::remainder(b - b0, kPiValue)) < kSameAngle;
  }
  fa.dims = plane ? 2 : 3;
  if (plane) fa.basis = {{{std::cos(b0), 0, std::sin(b0)}, {0, 1, 0}, {-std::sin(b0), 0, std::cos(b0)}}};
  else fa.basis = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  for (ForcePair& p : fa.pairs) {
    if (p.kind == PairKind::kWeld) p.kind = PairKind::kPin;
    if (p.kind == PairKind::kGuide) p.kind = PairKind::kSlot;
  }
}

// Equations of an element: its forces and one per angle it turns by (planar: 3).
int equations(const ForceAnalysis& fa, int v) {
  if (!fa.spatial) return 3;
  return fa.dims + (fa.turns[v] & 1) + (fa.turns[v] >> 1 & 1);
}

}  // namespace

void assemble_forces(const MODEL& m, ForceAnalysis& fa) {
  // The storage stays: a cycle like the last one allocates nothing anew.
  fa.readable = fa.determined = false;
  fa.n = 0;
  fa.pairs.clear();
  fa.rows = {};
  fa.drive.fill(0);
  fa.assembled = true;
  fa.row.fill(-1);
  fa.turns.fill(0);
  fa.spatial = false;
  fa.dims = 2;
  fa.ties.clear();
  const Variation var = variation(m, fa);
  Reading r = read_points(m, var);
  bool ok = var.readable && read_pairs(m, var, r, fa);
  if (is_spatial(m.space_mode)) read_space(m, var, r, fa);
  const int own = read_ties(m, var, fa, ok);
  int cols = number_unknowns(m, var, fa, ok);
  for (ForceTie& t : fa.ties) t.col = cols++;
  int rows = 0;
  for (int v = 1; v <= kMaxVec; ++v)
    if (var.in_contour[v] && !r.frame[v]) {
      fa.row[v] = rows;
      rows += equations(fa, v);
    }
  // The equations of the ties' sources in no contour follow the elements'.
  for (ForceTie& t : fa.ties)
    if (t.src_row >= 0) t.src_row += rows;
  for (int& d : fa.drive_row)
    if (d >= 0) d += rows;
  rows += own;
  fa.readable = ok && rows == cols && rows > 0;
  if (!fa.readable) return;
  fa.n = rows;
  fa.a.assign(static_cast<std::size_t>(rows) * rows, 0.0);
  fa.b.assign(rows, 0.0);
  fa.row_end.assign(rows, -1);
  fa.written_end.assign(rows, -1);
  fa.col_reach.assign(rows, -1);
  fa.written.clear();
  fa.pattern_known = false;
  fa.force.assign(fa.pairs.size(), {0, 0, 0, 0});
}

}  // namespace arkn
