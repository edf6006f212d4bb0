// Section 8 of the report: position by position, the tables of every contour.
#include <array>

#include "dynamics/dinam_ops.h"
#include "model/access.h"
#include "model/contur_report.h"
#include "model/units.h"
#include "plans/plan_points.h"
#include "report/report_parts.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

// The parameter tables of every contour with the note of an open contour.
void print_contour_params(const MODEL& m, ParamGroups groups, ReportStream& out) {
  for (int k = 0; k < contur_count(m); ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (!c) continue;
    const int number = m.contur_order[k];
    out.printf("\n  %-2d-ой контур", number);
    print_params(*c, groups, m.space_mode, m.units, m.vectors, out);
    if (c->close.open != 1) continue;
    out.printf("\n %2d-ый контуp не замкнут", number);
    out.printf("\n необходимо изменить длину %2d-ого вектора на %-10.6g %s\n ", c->close.vec,
               c->close.delta * unit_factor(m.units, kLength), unit_name(m.units, kLength));
  }
}

// The end point of the contour's start vector at the solved position (the
// origin for none), metres.
std::array<double, 3> start_point(const CONTUR& c, const PlanPoints& pts) {
  const auto s = static_cast<std::size_t>(valid_vec(c.start_vec) ? c.start_vec : 0);
  return {pts.x[s], pts.y[s], pts.z[s]};
}

// True when a contour of the model starts at the end of a vector.
bool any_start_vector(const MODEL& m) {
  for (int k = 0; k < contur_count(m); ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (c && valid_vec(c->start_vec)) return true;
  }
  return false;
}

// The coordinate tables of every contour. The end points of the vectors are
// walked only when a contour starts at one; the others start at the origin.
void print_contour_coords(const MODEL& m, ReportStream& out) {
  const PlanPoints pts = any_start_vector(m) ? plan_points(m, nullptr) : PlanPoints{};
  for (int k = 0; k < contur_count(m); ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (!c) continue;
    out.printf("\n  %-2d-ой контур", m.contur_order[k]);
    print_coords(*c, m.space_mode, start_point(*c, pts), m.units, m.vectors, out);
  }
}

// The reactions in the kinematic pairs of the solved position (its reduced
// loads are computed before the sections write the position).
void print_position_reactions(const MODEL& m, ReportStream& out) {
  out.printf("\n РЕАКЦИИ В КИНЕМАТИЧЕСКИХ ПАРАХ");
  print_reactions(m.dinam, m.space_mode, m.n_contur, m.contur_order, m.conturs, m.units, out);
}

// The parameter groups chosen.
ParamGroups chosen_groups(const Prn_op& p) {
  return {p.s_params != 0, p.s_speeds != 0, p.s_accels != 0};
}

}  // namespace

bool position_tables_chosen(const Prn_op& p) {
  return p.s_params || p.s_speeds || p.s_accels || p.s_coords || p.s_reactions;
}

void position_tables_at(MODEL& m, ReportRun&, int pos, ReportStream& out) {
  const Prn_op& p = m.prn_op;
  const ParamGroups groups = chosen_groups(p);
  out.printf("\n          %2d-ое положение", pos);
  if (groups.positions || groups.velocities || groups.accelerations)
    print_contour_params(m, groups, out);
  if (p.s_coords) print_contour_coords(m, out);
  if (p.s_reactions) print_position_reactions(m, out);
}

}  // namespace arkn
