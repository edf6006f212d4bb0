// Any bytes as a model file: read as the program reads one, then everything
// that runs on a model opened from a file: one calculation cycle with its
// event table and what the windows take from it, the diagnosis, the whole
// report and both DXF drawings. Bytes past the
// model's 49,086 are the image of a piston-stroke law, applied to the model
// first. Reading alone, much faster, is fuzz_model's.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "dynamics/dinam_ops.h"
#include "graphs/angles.h"
#include "graphs/frame_fit.h"
#include "graphs/graph_tables.h"
#include "graphs/series.h"
#include "graphs/series_state.h"
#include "graphs/sums.h"
#include "kinematics/cycle.h"
#include "kinematics/cycle_events.h"
#include "kinematics/diagnose.h"
#include "kinematics/increments.h"
#include "model/access.h"
#include "model/arg_report.h"
#include "model/byte_image.h"
#include "model/contur_report.h"
#include "model/law.h"
#include "model/loads_report.h"
#include "model/model.h"
#include "model/model_ops.h"
#include "model/module_recognition.h"
#include "model/units.h"
#include "report/dxf_graphs.h"
#include "report/dxf_model.h"
#include "report/report_body.h"
#include "report/report_sections.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

constexpr std::int16_t kFuzzPositions = 12;

// The report tables of every contour in use at the current position.
void print_contours(const MODEL& m, StringReport& out) {
  for (int k = 0; k < contur_count(m); ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (!c) continue;
    print_params(*c, ParamGroups{}, m.space_mode, m.units, m.vectors, out);
    const Vector* start = vector_at(m.vectors, c->start_vec);
    std::array<double, 3> start_end = start ? start->par : std::array<double, 3>{};
    print_coords(*c, m.space_mode, start_end, m.units, m.vectors, out);
  }
}

// The report tables of the tables the model holds: arguments, masses, loads, reactions.
void print_tables(const MODEL& m, StringReport& out) {
  int n = pos_count(m);
  for (int i = 0; i < arg_count(m); ++i)
    print_report(m.args[i], n, unit_name(m.units, kLength), unit_factor(m.units, kLength), out);
  for (int i = 0; i < used_count(m); ++i)
    if (const Vector* v = vector_at(m.vectors, m.used_vec[i])) print_mass(v->mass, m.space_mode, m.units, out);
  for (int i = 0; i < force_count(m.dinam); ++i) print_force(m.dinam.forces[i], m.space_mode, n, m.units, out);
  for (int i = 0; i < moment_count(m.dinam); ++i) print_moment(m.dinam.moments[i], n, m.units, out);
  print_reactions(m.dinam, m.space_mode, m.n_contur, m.contur_order, m.conturs, m.units, out);
}

// What the graph windows and the report take from the cycle, position by position.
struct CycleConsumers {
  SeriesState deps, sums, angles;
  IncrementsState increments;
  StringReport out;

  void take(MODEL& m, int pos) {
    int n = pos_count(m);
    double total_time = m.time_arg.value[n - 1];
    collect(m.zav, pos, total_time, m.units, m.vectors, deps);
    sum_collect(m.sum_par, pos, total_time, m.units, m.vectors, sums);
    angle_collect(m.angle, pos, m.space_mode, m.units, m.vectors, angles);
    out.text.clear();  // one position's rows at a time
    print_dependencies(m.zav, m.space_mode, pos, n, m.units, m.vectors, out);
    print_sums(m.sum_par, m.space_mode, pos, n, m.units, m.vectors, out);
    print_angles(m.angle, m.space_mode, pos, n, m.units, m.vectors, out);
    increments_row(m.z_v, pos, n, total_time, m.units, m.vectors, increments, out);
  }
};

// Fits a graph family into its panel and lays out its grid, as its window would.
void fit_family(ZAV& zav) {
  auto frames = fit_frame(zav);
  for (int i = 0; i < graf_count(zav); ++i) {
    grid_x(zav.graf[i], frames[i]);
    grid_y(zav.graf[i], frames[i]);
  }
}

}  // namespace
}  // namespace arkn

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace arkn;
  std::span<const std::uint8_t> in(data, size);
  auto model = std::make_unique<MODEL>();
  // Like load_model: at most the record's size, the rest keeps the defaults.
  from_image(*model, in.first(std::min(size, kModelFileSize)));
  if (size > kModelFileSize) {
    Law_14 law;
    from_image(law, in.subspan(kModelFileSize));
    apply_law(*model, law);
  }
  // One cycle of at most 12 positions: the report runs it once per section,
  // and 72 positions of everything would make a few inputs a second. Counts
  // below 1 stay as they are, for the code that guards against them.
  model->n_pos = std::min<std::int16_t>(model->n_pos, kFuzzPositions);
  complete_args(*model);
  recognise_modules(*model);
  auto consumers = std::make_unique<CycleConsumers>();
  auto events = std::make_unique<CycleEvents>();
  run_cycle(*model, *events, [&](MODEL& m, int pos) { consumers->take(m, pos); });
  (void)event_flags_text(first_event(*events).flag);
  // The diagnosis works on a copy, over the same (bounded) positions.
  (void)diagnose(*model);
  fit_family(model->zav);
  fit_family(model->sum_par);
  fit_family(model->angle);
  // The contour tables once, at the position the cycle restores: they are the
  // longest texts, and per position they would starve the fuzzer.
  StringReport out;
  print_contours(*model, out);
  print_tables(*model, out);
  // The whole report, every section, as the output dialog can ask for it.
  std::string unused;
  select_sections(model->prn_op, "all", unused);
  StringReport report;
  write_report_body(*model, report);
  // The DXF pair as the report's DXF destination makes it.
  dxf_model_cycle_text(*model);
  dxf_graphs_text(*model, kinematic_cycle);
  return 0;
}
