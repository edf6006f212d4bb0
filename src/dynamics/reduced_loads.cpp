#include "dynamics/reduced_loads.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dynamics/contour_walk.h"
#include "kinematics/vec3.h"
#include "model/access.h"
#include "model/units.h"

namespace arkn {
namespace {

// Fixed tolerances of the reduction.
constexpr double kMinVelocity = 1e-6;  // |v| and |v²| of the reduction link
constexpr double kMinStep = 1e-6;      // change of the reduction coordinate

// Unit direction of the angles (A, B): planar (cos A, sin A, 0).
Vec3 direction(double a, double b, bool spatial) {
  if (!spatial) return {std::cos(a), std::sin(a), 0};
  return {std::cos(a) * std::cos(b), std::sin(a), std::cos(a) * std::sin(b)};
}


// Adds the contribution of the new vector h (number v) to the sums.
void add_vector(const MODEL& m, int pos, int v, const Vector& h, ContourWalk& walk, bool spatial,
                MechanismSums& s) {
  const Mass& mass = h.mass;
  const double q = h.vel[kParA], e = h.acc[kParA];
  // Point masses: kinetic energy m·v², power of inertia −m·a·v and of weight −m·g·vy.
  for (int c = 0; c < centre_count(mass); ++c) {
    const double mc = mass.m[c];
    if (mc < kMinMass) continue;
    const PointMotion p = walk.point_on(h, {mass.dl[c], mass.da[c], mass.db[c]});
    s.p_inertia += -mc * dot(p.acc, p.vel) - mc * kGravity * p.vel[1];
    s.energy2 += mc * dot(p.vel, p.vel);
  }
  // The link's own inertia about its axis: Jz·Q² and the power −Jz·E·Q.
  const double jz = mass.j_axes[2];
  s.p_inertia += -jz * e * q;
  s.energy2 += jz * q * q;
  const Dinam& d = m.dinam;
  for (int i = 0; i < moment_count(d); ++i) {
    const double mv = d.moments[i].value[pos];
    if (d.moments[i].app_vec == v && std::abs(mv) >= kMinLoad) s.p_active += mv * q;
  }
  for (int i = 0; i < force_count(d); ++i) {
    const Force& f = d.forces[i];
    const double fv = f.value[pos];
    if (f.app_vec != v || std::abs(fv) < kMinLoad) continue;
    // The point of application is carried by h like a point mass.
    const PointMotion p = walk.point_on(h, force_radius(f, h));
    s.p_active += fv * dot(line_of_action(f, m, spatial), p.vel);
  }
}

// The reduction link of a graph: its vector and parameter (0 V, 1 Q), or false.
bool link_of(const Graf& g, const std::array<Vector, kVecRecords>& vectors, const Vector*& r,
             int& p) {
  r = vector_at(vectors, g.y_vec);
  p = g.y_par;
  return r && (p == kParL || p == kParA);
}

// dJ/dq from the last position at which J was known (a backward difference),
// and that position moved on to this one. False when there is no difference.
bool inertia_slope(InertiaPoint& last, double q, double j, bool j_known, int pos, double& slope) {
  bool ok = false;
  if (j_known) {
    if (pos > 0 && last.known && std::abs(q - last.coord) > kMinStep) {
      slope = (j - last.inertia) / (q - last.coord);
      ok = true;
    }
    last = {true, q, j};
  }
  return ok;
}

}  // namespace

std::array<double, 3> line_of_action(const Force& f, const MODEL& m, bool spatial) {
  double a = f.dir_a, b = f.dir_b;
  if (const Vector* dv = vector_at(m.vectors, f.dir_vec)) {
    a += dv->par[kParA] + (dv->par[kParL] < 0 ? std::numbers::pi : 0);
    b += dv->par[kParB];
  }
  return direction(a, b, spatial);
}

Radius force_radius(const Force& f, const Vector& h) {
  return {f.Lr, f.Ar + (h.par[kParL] < 0 ? std::numbers::pi : 0), f.Br};
}

MechanismSums mechanism_sums(const MODEL& m, int pos) {
  pos = std::clamp(pos, 0, kMaxPos - 1);
  const bool spatial = is_spatial(m.space_mode);
  MechanismSums s;
  ContourWalk walk(m.space_mode);
  walk_new_vectors(m, walk, [&](int, int v, const Vector& h, ContourWalk& wk) {
    add_vector(m, pos, v, h, wk, spatial, s);
  });
  return s;
}

void reduce_into_indicators(Dinam_2& d2, int pos, const MechanismSums& s,
                            const std::array<Vector, kVecRecords>& vectors, ReductionState& st) {
  pos = std::clamp(pos, 0, kMaxPos - 1);
  for (int i = 0; i < graf_count(d2); ++i) {
    Graf_Dinam_2& g = d2.graf_d[i];
    if (pos == 0) {
      g.f_bal[0] = g.f_red[0] = g.m_red[0] = g.dm_red[0] = 0;
      st.indicators[i].known = false;
    }
    const Vector* r = nullptr;
    int p = 0;
    if (!link_of(d2.graf[i], vectors, r, p)) continue;
    const double v = r->vel[p];
    const int prev = pos > 0 ? pos - 1 : 0;
    g.coord[pos] = r->par[p];
    const bool moving = std::abs(v) > kMinVelocity;
    g.f_bal[pos] = moving ? -(s.p_active + s.p_inertia) / v : g.f_bal[prev];
    g.f_red[pos] = moving ? s.p_active / v : g.f_red[prev];
    const bool j_known = std::abs(v * v) > kMinVelocity;
    g.m_red[pos] = j_known ? s.energy2 / (v * v) : g.m_red[prev];
    double slope = 0;
    const bool sloped = inertia_slope(st.indicators[i], g.coord[pos], g.m_red[pos], j_known, pos, slope);
    g.dm_red[pos] = sloped ? slope : g.dm_red[prev];
  }
}

void reduce_into_graphs(Pr_n_i& pr, int pos, const MechanismSums& s,
                        const std::array<Vector, kVecRecords>& vectors, const ED_IZM& u,
                        ReductionState& st) {
  for (int i = 0; i < graf_count(pr); ++i) {
    Graf& g = pr.graf[i];
    if (pos == 0) {
      g.y_cur = 0;
      st.graphs[i].known = false;
    }
    const Vector* r = nullptr;
    int p = 0;
    if (!link_of(g, vectors, r, p)) continue;
    const double v = r->vel[p];
    const bool moving = std::abs(v) > kMinVelocity;
    const bool j_known = std::abs(v * v) > kMinVelocity;
    const double j = j_known ? s.energy2 / (v * v) : 0;
    const double load = unit_factor(u, p == kParL ? kForce : kMoment);
    const double inertia = unit_factor(u, p == kParL ? kMass : kInertia);
    double slope = 0;
    const bool sloped = inertia_slope(st.graphs[i], r->par[p], j, j_known, pos, slope);
    switch (g.y_type) {
      case 0:  // Fп / Mп: power of the active loads over the reduction velocity
        if (moving) g.y_cur = s.p_active / v * load;
        break;
      case 1:  // m / J: 2T over the squared reduction velocity
        if (j_known) g.y_cur = j * inertia;
        break;
      case 2:  // dm / dJ over the reduction coordinate
        if (sloped) g.y_cur = slope * inertia;
        break;
      case 3:  // Fу / Mу: balances the active loads, the weights and the inertia
        if (moving) g.y_cur = -(s.p_active + s.p_inertia) / v * load;
        break;
      default:  // no quantity of this family: the value stays
        break;
    }
  }
}

void reduce_loads(MODEL& model, int pos, ReductionState& st) {
  const MechanismSums s = mechanism_sums(model, pos);
  reduce_into_indicators(model.dinam.dinam_2, pos, s, model.vectors, st);
  reduce_into_graphs(model.dinam.pr_n_i, pos, s, model.vectors, model.units, st);
  analyse_forces(model, pos, st.forces);
}

}  // namespace arkn
