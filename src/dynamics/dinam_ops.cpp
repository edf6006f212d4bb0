#include "dynamics/dinam_ops.h"

#include <cmath>
#include <string>

#include "model/access.h"
#include "model/cp866.h"
#include "model/model_ops.h"
#include "model/units.h"
#include "report/report_stream.h"

namespace arkn {

void fill_loads(Dinam& d, int n_pos) {
  for (int i = 0; i < force_count(d); ++i) complete(d.forces[i], n_pos);
  for (int i = 0; i < moment_count(d); ++i) complete(d.moments[i], n_pos);
}

void resample_loads(Dinam& d, int n_new, int n_old) {
  for (int i = 0; i < force_count(d); ++i) resample(d.forces[i], n_new, n_old);
  for (int i = 0; i < moment_count(d); ++i) resample(d.moments[i], n_new, n_old);
}

namespace {

// The last column (planar) or the last two (spatial) of the table, in code
// page 866.
struct ReactionRules {
  std::string top;
  std::string heading;
  std::string rule;
  std::string bottom;
};

// The rule pieces converted once, on first use: the table is written for
// every contour at every position, too often to convert its literals anew.
const ReactionRules& reaction_rules(bool spatial) {
  static const ReactionRules planar = {cp866("────────────────┐"), cp866(" УГOЛ PEAK.ШAP. │"),
                                       cp866("────────────────┤"), cp866("────────────────┘")};
  static const ReactionRules spatial_rules = {
      cp866("───────────────────┬───────────────────┐"),
      cp866(" УГOЛ \"A\" PEAK.ШAP.│ УГOЛ \"B\" PEAK.ШAP.│"),
      cp866("───────────────────┼───────────────────┤"),
      cp866("───────────────────┴───────────────────┘")};
  return spatial ? spatial_rules : planar;
}

// Element [c][j] of a reaction table, or 0 past the ten joints stored per contour.
double reaction(const ReactionTable& t, int c, int j) {
  return (j >= 0 && j < kMaxContVec) ? t[c][j] : 0.0;
}

// The mark of a reaction the force analysis could not determine, code page 866.
const char* undetermined_mark() {
  static const std::string undetermined = cp866("не опред.");
  return undetermined.c_str();
}

// A value of the table, or the mark of a reaction the force analysis could not determine.
void print_cell(double x, const char* format, ReportStream& out) {
  if (std::isfinite(x)) out.printf(format, x);
  else out.printf("%12s", undetermined_mark());
}

// One contour's table: n + 1 joint rows for a contour of n vectors.
void print_contour_reactions(const Dinam& d, bool spatial, int c, const CONTUR& contur,
                             double f_ang, ReportStream& out) {
  const ReactionRules& r = reaction_rules(spatial);
  out.printf("\n┌%-3d контур─┬──────────────┬──────────────┬", c);
  out.write(r.top);
  out.printf("\n│ N ШAPHИPA │ PEAK. CTEPЖ. │  PEAK. ШAP.  │");
  out.write(r.heading);
  out.printf("\n├───────────┼──────────────┼──────────────┼");
  out.write(r.rule);
  int n = vec_count(contur);
  for (int j = 0; j <= n; ++j) {
    // The joint after the last-but-one vector has no link reaction of its own.
    double rod = (j == n - 1) ? 0.0 : reaction(d.reac_rod, c, j);
    const double joint = reaction(d.reac_joint, c, j), a = reaction(d.reac_a, c, j) * f_ang;
    // A planar row all determined, or all not (a model whose forces cannot be
    // analysed), goes in one line: a table has a row for every joint at every
    // position.
    const int determined = std::isfinite(rod) + std::isfinite(joint) + std::isfinite(a);
    if (!spatial && determined == 3) {
      out.printf("\n│  %3d      │ %12.3f │ %12.3f │  %12.3f  │", j, rod, joint, a);
      continue;
    }
    if (!spatial && determined == 0) {
      const char* mark = undetermined_mark();
      out.printf("\n│  %3d      │ %12s │ %12s │  %12s  │", j, mark, mark, mark);
      continue;
    }
    out.printf("\n│  %3d      │ ", j);
    print_cell(rod, "%12.3f", out);
    out.printf(" │ ");
    print_cell(joint, "%12.3f", out);
    out.printf(" │  ");
    print_cell(a, "%12.3f", out);
    out.printf("  │");
    if (spatial) {
      out.printf("    ");
      print_cell(reaction(d.reac_b, c, j) * f_ang, "%12.3f", out);
      out.printf("   │");
    }
  }
  out.printf("\n└───────────┴──────────────┴──────────────┴");
  out.write(r.bottom);
}

}  // namespace

void print_reactions(const Dinam& d, int space_mode, int n_contur,
                     const std::array<std::int16_t, kMaxContur>& contur_order,
                     const std::array<CONTUR, kMaxContur>& conturs, const ED_IZM& units,
                     ReportStream& out) {
  double f_ang = unit_factor(units, kAngle);
  for (int k = 0; k < clamp_count(n_contur, kMaxContur); ++k) {
    int c = contur_order[k];
    if (c < 0 || c >= kMaxContur) continue;  // not a contour: absent
    print_contour_reactions(d, is_spatial(space_mode), c, conturs[c], f_ang, out);
  }
}

}  // namespace arkn
