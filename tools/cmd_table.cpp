// arkn-batch table IN.dat: runs one calculation cycle and prints the vectors
// of every position as CSV.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "batch_io.h"
#include "commands.h"
#include "kinematics/cycle.h"
#include "kinematics/cycle_events.h"
#include "kinematics/module_message.h"
#include "model/access.h"
#include "model/cp866.h"
#include "model/units.h"

namespace arkn::batch {
namespace {

struct TableArgs {
  std::string in;
  std::string deriv;          // "", "exact" or "numeric"
  std::string units = "internal";
  std::string dvs;            // engine-diagram file to apply first
  bool flags = false;         // a last column with what the contours met
};

// The undefined-module message of each contour once per cycle, on stderr.
struct MessageOnce {
  std::uint32_t seen = 0;  // bit c: contour c already reported
};

void print_module_message(void* user, int contur, std::string_view text) {
  auto* once = static_cast<MessageOnce*>(user);
  const std::uint32_t bit = (contur >= 0 && contur < 32) ? (1u << contur) : 0;
  if (once->seen & bit) return;
  once->seen |= bit;
  std::fprintf(stderr, "%s\n", cp866_to_utf8(text).c_str());
}

// Multiplies by the display factor of parameter code `par`, or by 1.
double shown(const MODEL& m, bool display, int par, double value) {
  if (!display) return value;
  const auto q = par_quantity(par);
  return q ? value * unit_factor(m.units, *q) : value;
}

// One CSV row per vector of used_vec at this position; `flags` is the text of
// the flags column, or nullptr without it.
void print_rows(std::string& out, const MODEL& m, int pos, bool display, const char* flags) {
  char buf[64];
  auto num = [&](double x) {
    std::snprintf(buf, sizeof buf, ",%.17g", x);
    out += buf;
  };
  for (int i = 0; i < used_count(m); ++i) {
    const Vector* v = vector_at(m.vectors, m.used_vec[i]);
    if (!v) continue;
    std::snprintf(buf, sizeof buf, "%d", pos);
    out += buf;
    num(m.time_arg.value[pos]);
    std::snprintf(buf, sizeof buf, ",%d", m.used_vec[i]);
    out += buf;
    for (int p = 0; p < 3; ++p) num(shown(m, display, p, v->par[p]));
    for (int p = 0; p < 3; ++p) num(shown(m, display, kParV + p, v->vel[p]));
    for (int p = 0; p < 3; ++p) num(shown(m, display, kParW + p, v->acc[p]));
    if (flags) (out += ',') += flags;
    out += '\n';
  }
}

// Reports what the contours met at this position on stderr, one line per
// event: open (with where and by how much), singular, branch changed.
void report_events(const MODEL& m, const CycleEvents& events, int pos, bool display) {
  for (int k = 0; k < contur_count(m); ++k) {
    const int c = m.contur_order[k];
    if (c < 0 || c >= kMaxContur) continue;
    const ContourEvent& e = events.at[pos][c];
    if (e.flags & kEventOpen)
      std::fprintf(stderr, "position %d: contour %d open at vector %d by %.17g\n", pos, c, e.vec,
                   shown(m, display, kParL, e.delta));
    if (e.flags & kEventSingular)
      std::fprintf(stderr, "position %d: contour %d singular, rates held from the previous position\n",
                   pos, c);
    if (e.flags & kEventBranch)
      std::fprintf(stderr, "position %d: contour %d changed assembly branch\n", pos, c);
  }
}

void run_table(const TableArgs& args) {
  MODEL model = read_model_file(args.in);
  if (!args.dvs.empty()) apply_dvs_file(model, args.dvs);
  if (args.deriv == "exact") model.deriv_mode = 1;
  if (args.deriv == "numeric") model.deriv_mode = 0;
  const bool display = (args.units == "display");
  MessageOnce once;
  set_module_message_sink(&print_module_message, &once);
  std::string out = "pos,t,vec,L,A,B,V,Q,dB,W,E,ddB";
  out += args.flags ? ",flags\n" : "\n";
  auto events = std::make_unique<CycleEvents>();
  run_cycle(model, *events, [&](MODEL& m, int pos) {
    print_rows(out, m, pos, display, args.flags ? event_flags_text(events->flags_at(pos)) : nullptr);
    report_events(m, *events, pos, display);
  });
  set_module_message_sink(nullptr, nullptr);
  write_stdout(out);
}

}  // namespace

void add_table_command(CLI::App& app) {
  CLI::App* cmd = app.add_subcommand(
      "table",
      "Run one calculation cycle and print every vector of every position as CSV:\n"
      "pos,t,vec,L,A,B,V,Q,dB,W,E,ddB, one row per position and vector of the used list.\n"
      "Open contours, singular derivative systems, changes of assembly branch and undefined\n"
      "modules are reported on stderr.");
  auto args = std::make_shared<TableArgs>();
  cmd->add_option("IN.dat", args->in, "model file to read")->required();
  cmd->add_option("--deriv", args->deriv, "derivatives for this run instead of the model's choice")
      ->check(CLI::IsMember({"exact", "numeric"}));
  cmd->add_option("--units", args->units, "internal (metre, radian, second) or the model's display units")
      ->check(CLI::IsMember({"internal", "display"}))
      ->default_str("internal");
  cmd->add_option("--dvs", args->dvs, "engine-diagram file whose diagrams are applied first");
  cmd->add_flag("--flags", args->flags,
                "add a column flags: open, singular, branch (joined by +) where any contour of the\n"
                "position met them, empty where all is well");
  cmd->callback([args] { run_table(*args); });
}

}  // namespace arkn::batch
