/*
 * Turns one graph family of a model into plot points and axis labels. graph_points first
 * recomputes the series so that the panel's scales are fitted, then gathers the points in a second
 * pass, either from the stored indicator data or by running the cycle again. Both passes share one
 * CycleState, and the family's record inside the model is their working storage, so the model is
 * modified. axis_label builds the text of one axis from the record's code table and the unit that
 * axis_quantity picks.
 */
#include "graph_points.h"

#include <cstdio>

#include "dynamics/dynamic_series.h"
#include "graphs/axis.h"
#include "kinematics/cycle.h"
#include "kinematics/recompute_series.h"
#include "model/access.h"
#include "model/cp866.h"
#include "model/units.h"

namespace arkn::batch {
namespace {

// The current points of the series in use.
PlotPoint take(const ZAV& z, int pos) {
  // Entries past graf_count keep their initial zeros, so readers must stop at the series count.
  PlotPoint p;
  p.pos = pos;
  for (int i = 0; i < graf_count(z); ++i) {
    p.x[static_cast<std::size_t>(i)] = z.graf[static_cast<std::size_t>(i)].x_cur;
    p.y[static_cast<std::size_t>(i)] = z.graf[static_cast<std::size_t>(i)].y_cur;
  }
  return p;
}

// The quantity an axis shows, for its unit; false when it has none.
bool axis_quantity(int family, const Graf& g, bool x, Quantity& q) {
  // A parameter index of 0 is the linear one and selects length, force or mass units; other
  // indexes select the angular counterparts. `q` may be assigned even when the result is false, so
  // use it only after true.
  const int type = x ? g.x_type : g.y_type, p = x ? g.x_par : g.y_par;
  const bool linear = p == 0;
  if (type == kAxisPos) return false;
  // The comma sets the unit and then returns `!x`: the y axis has a unit, the x axis does not.
  if (family == kFamilyAngles) return q = kAngle, !x;
  if (family == kFamilyIndicators) return q = linear ? kLinVel : kAngVel, !x;
  if (family == kFamilyReduced) {
    if (x || type == 2) return false;
    // Type 1 with parameter 0 gives mass and with another parameter inertia; the remaining types
    // give force or moment.
    q = type == 1 ? (linear ? kMass : kInertia) : (linear ? kForce : kMoment);
    return true;
  }
  switch (type) {
    case kAxisPar:
    case kAxisPar2: q = linear ? kLength : kAngle; return true;
    case kAxisVel: q = linear ? kLinVel : kAngVel; return true;
    case kAxisAcc: q = linear ? kLinAcc : kAngAcc; return true;
    default: return false;
  }
}

// The text of a CP866 label without its trailing blanks, in UTF-8.
std::string trimmed(const std::string& cp) {
  std::string s = cp866_to_utf8(cp);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  while (!s.empty() && s.front() == ' ') s.erase(s.begin());
  return s;
}

}  // namespace

int family_of_name(const std::string& name) {
  static const char* const kNames[] = {"deps", "sums", "angles", "reduced", "indicators"};
  for (int f = 0; f < 5; ++f)
    if (name == kNames[f]) return f;
  return -1;
}

GraphPoints graph_points(MODEL& m, int family, int width, int height) {
  GraphPoints out;
  CycleState st;
  ZAV& z = family_record(m, family);
  // The box holds inclusive pixel limits as left, right, top, bottom: a width of 640 is stored as
  // 0 and 639. It must be set before recompute_series, whose callback fits the frames to it.
  z.box = {0, static_cast<std::int16_t>(width - 1), 0, static_cast<std::int16_t>(height - 1)};
  recompute_series(m, family, st, [&](MODEL&, ZAV& r) { out.frames = fit_frame(r); });
  // Indicator points come from data already in the model, so no second cycle is needed; positions
  // that indicator_point refuses are skipped.
  if (family == kFamilyIndicators) {
    for (int pos = 0; pos < pos_count(m); ++pos)
      if (indicator_point(m.dinam.dinam_2, pos, m.units, st.series))
        out.points.push_back(take(z, pos));
  } else {
    // Indexes the last position, so the model must have at least one.
    const double total = m.time_arg.value[static_cast<std::size_t>(pos_count(m) - 1)];
    run_cycle(m, [&](MODEL& model, int pos) {
      if (collect_position(model, family, pos, total, st)) out.points.push_back(take(z, pos));
    });
  }
  // Copied after the collecting pass, so the caller's record no longer depends on the model's.
  out.zav = z;
  out.n_series = graf_count(z);
  return out;
}

std::string axis_label(const MODEL& m, int family, const Graf& g, bool x) {
  // The cast only satisfies family_record's signature; the record is just read here.
  const ZAV& z = family_record(const_cast<MODEL&>(m), family);
  const int type = x ? g.x_type : g.y_type, p = x ? g.x_par : g.y_par;
  // Only dependencies and sums depend on the space mode; the other families look up their codes
  // with 0.
  const int space = family == kFamilyDependencies || family == kFamilySums ? m.space_mode : 0;
  std::string label;
  if (family == kFamilyAngles) {
    // Vectors 3 and 5 give "3-5" on the y axis.
    label = x ? "N" : std::to_string(g.x_vec) + "-" + std::to_string(g.y_vec);
  } else {
    const auto c = code_chars(z.codes, code_index(space, type, p));
    label = trimmed(std::string(c.begin(), c.end()));
    if (type != kAxisPos) label += std::to_string(x ? g.x_vec : g.y_vec);
  }
  Quantity q{};
  if (axis_quantity(family, g, x, q)) label += ", " + trimmed(unit_name(m.units, q));
  return label;
}

}  // namespace arkn::batch
