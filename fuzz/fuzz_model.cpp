// Any bytes as a model file: read as the program reads one, then everything
// that runs on a model opened from a file. Bytes past the model's 49,086 are
// the image of a piston-stroke law, applied to the model first.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "dynamics/dinam_ops.h"
#include "kinematics/cycle.h"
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
#include "report/report_stream.h"

namespace arkn {
namespace {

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
  complete_args(*model);
  recognise_modules(*model);
  run_cycle(*model);
  // The tables once, at the position the cycle restores: the report's text
  // conversion is slow enough to starve the fuzzer if done per position.
  StringReport out;
  print_contours(*model, out);
  print_tables(*model, out);
  return 0;
}
