// arkn-batch diagnose IN.dat: where each contour assembles over the argument
// range, its dead centres, branch changes, transmission angle and Grashof class.
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "batch_io.h"
#include "commands.h"
#include "kinematics/diagnose.h"

namespace arkn::batch {
namespace {

// Filled by the command line parser and read only when the subcommand's callback runs.
struct DiagnoseArgs {
  std::string in;
  bool json = false;
};

// "L" or "A" (or "B") of a parameter code.
std::string par_letter(int par) { return std::string(1, "LABVQ_WE_"[par >= 0 && par < 9 ? par : 0]); }

// The unit of the argument's values.
const char* arg_unit(int par) { return par == 0 ? "m" : "rad"; }

// Appends one printf-formatted line.
[[gnu::format(printf, 2, 3)]] void line(std::string& out, const char* fmt, ...) {
  // Holds 255 characters and the terminator; vsnprintf cuts a longer line there, and the newline
  // is added after the cut.
  char buf[256];
  va_list ap;
  va_start(ap, fmt);
  std::vsnprintf(buf, sizeof buf, fmt, ap);
  va_end(ap);
  out += buf;
  out += '\n';
}

// The contour's dead centres for people.
void text_dead(std::string& out, const ContourDiagnosis& c, const char* unit) {
  // Single dead centres say nothing when every position is singular, so this one line replaces the
  // list.
  if (c.singular_everywhere) {
    line(out, "  dead centres: the chain cannot move anywhere (singular at every position)");
    return;
  }
  if (c.dead.empty()) line(out, "  dead centres: none");
  for (const DeadCentre& d : c.dead) {
    // The vector and its parameter are given only for an output dead centre, and the remark about
    // coming back only for an input one.
    if (d.kind == DeadKind::input)
      line(out, "  input dead centre at %.15g %s%s: the driver cannot move the chain", d.arg, unit,
           d.touch ? " (the chain lines up and comes back)" : "");
    else
      line(out, "  output dead centre at %.15g %s: %s of vector %d stops and reverses", d.arg, unit,
           par_letter(d.par).c_str(), d.vec);
  }
}

// Builds the report for people. A problem with the whole model replaces everything else, while a
// contour that was not analysed costs only its own section. Values have 15 significant digits, so
// 0.1 prints as 0.1 rather than with its binary tail.
std::string text(const Diagnosis& d) {
  std::string out;
  if (!d.problem.empty()) {
    line(out, "cannot diagnose: %s", d.problem.c_str());
    return out;
  }
  const char* unit = arg_unit(d.arg_par);
  line(out, "argument: %s of vector %d from %.15g to %.15g %s over %d positions",
       par_letter(d.arg_par).c_str(), d.arg_vec, d.arg_from, d.arg_to, unit, d.n_pos);
  for (const ContourDiagnosis& c : d.contours) {
    line(out, "contour %d (module %d)", c.index, c.module);
    if (!c.analysed) {
      line(out, "  not analysed: %s", c.why.c_str());
      continue;
    }
    if (c.bands.empty()) line(out, "  assembles nowhere in the argument range");
    for (const Band& b : c.bands)
      line(out, "  assembles from %.15g to %.15g %s", b.from, b.to, unit);
    // A contour that assembles nowhere has no positions to speak of, so not even "none" is printed
    // for its dead centres.
    if (!c.bands.empty()) text_dead(out, c, unit);
    // `branch_pos` and `branch_arg` run in parallel: entry i of both describes the same change, so
    // they must have equal lengths.
    for (std::size_t i = 0; i < c.branch_pos.size(); ++i)
      line(out, "  branch change at position %d (%.15g %s)", c.branch_pos[i], c.branch_arg[i], unit);
    if (c.has_transmission)
      line(out, "  transmission angle: min %.15g rad at %.15g %s, max %.15g rad at %.15g %s",
           c.mu_min.value, c.mu_min.arg, unit, c.mu_max.value, c.mu_max.arg, unit);
    if (c.has_grashof)
      line(out, "  Grashof class: %s (s + l = %.15g m, p + q = %.15g m)", grashof_text(c.grashof),
           c.s_plus_l, c.p_plus_q);
  }
  return out;
}

// One contour as an object. "analysed" tells a reader which keys to expect: false brings only
// "why", true brings the three lists, with the transmission angle and the Grashof class present
// only where they apply.
nlohmann::json json_of(const ContourDiagnosis& c) {
  nlohmann::json j = {{"contour", c.index}, {"module", c.module}, {"analysed", c.analysed}};
  if (!c.analysed) {
    j["why"] = c.why;
    return j;
  }
  // Set to an array before the loop, so that a contour without bands gives [] and not a missing
  // key. The two lists below do the same.
  j["bands"] = nlohmann::json::array();
  for (const Band& b : c.bands) j["bands"].push_back({{"from", b.from}, {"to", b.to}});
  // Unlike the text report, both this flag and the list of dead centres are written whatever the
  // bands are.
  j["singular_everywhere"] = c.singular_everywhere;
  j["dead_centres"] = nlohmann::json::array();
  for (const DeadCentre& d : c.dead) {
    nlohmann::json e = {{"arg", d.arg}, {"kind", d.kind == DeadKind::input ? "input" : "output"}};
    // The comma joins the two assignments into one statement, so both depend on the condition.
    if (d.kind == DeadKind::output) e["vec"] = d.vec, e["par"] = par_letter(d.par);
    // Left out when false, so a reader must take a missing "touch" as false.
    if (d.touch) e["touch"] = true;
    j["dead_centres"].push_back(e);
  }
  j["branch_changes"] = nlohmann::json::array();
  for (std::size_t i = 0; i < c.branch_pos.size(); ++i)
    j["branch_changes"].push_back({{"pos", c.branch_pos[i]}, {"arg", c.branch_arg[i]}});
  if (c.has_transmission)
    j["transmission_angle"] = {{"min", c.mu_min.value}, {"min_at", c.mu_min.arg},
                               {"max", c.mu_max.value}, {"max_at", c.mu_max.arg}};
  if (c.has_grashof)
    j["grashof"] = {{"class", grashof_text(c.grashof)}, {"s_plus_l", c.s_plus_l},
                    {"p_plus_q", c.p_plus_q}};
  return j;
}

// The top level has either "problem" alone or "argument" and "contours", so a program can test for
// "problem" first. The library sorts the keys by name, so their order here does not show in the
// output, and it writes an infinite or NaN number as null.
std::string json_text(const Diagnosis& d) {
  nlohmann::json j;
  if (!d.problem.empty()) {
    j["problem"] = d.problem;
  } else {
    j["argument"] = {{"vec", d.arg_vec}, {"par", par_letter(d.arg_par)}, {"from", d.arg_from},
                     {"to", d.arg_to}, {"positions", d.n_pos}};
    j["contours"] = nlohmann::json::array();
    for (const ContourDiagnosis& c : d.contours) j["contours"].push_back(json_of(c));
  }
  return j.dump(2) + "\n";
}

void run_diagnose(const DiagnoseArgs& args) {
  const MODEL model = read_model_file(args.in);
  const Diagnosis d = diagnose(model);
  // The whole report is built before anything is printed, so an error while reading or diagnosing
  // leaves standard output empty.
  write_stdout(args.json ? json_text(d) : text(d));
}

}  // namespace

void add_diagnose_command(CLI::App& app) {
  CLI::App* cmd = app.add_subcommand(
      "diagnose",
      "Diagnose the mechanism over its argument range, contour by contour: where it assembles\n"
      "(bounds to 1e-12), its dead centres (input: the driver cannot move the chain; output: the\n"
      "output stops and reverses), changes of assembly branch, the transmission angle of a\n"
      "four-bar or a crank-slider with its extremes, and the Grashof class of a four-bar.\n"
      "Arguments in metres or radians.");
  // The options and the callback use this object after the function has returned, when the command
  // line is parsed; the copy of the pointer in the callback keeps it alive until then.
  auto args = std::make_shared<DiagnoseArgs>();
  cmd->add_option("IN.dat", args->in, "model file to read")->required();
  cmd->add_flag("--json", args->json, "JSON for programs instead of text for people");
  cmd->callback([args] { run_diagnose(*args); });
}

}  // namespace arkn::batch
