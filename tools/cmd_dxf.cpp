// arkn-batch dxf IN.dat: writes the two DXF drawings of a model.
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "batch_io.h"
#include "commands.h"
#include "kinematics/module_message.h"
#include "kinematics/recompute_series.h"
#include "report/dxf_graphs.h"
#include "report/dxf_model.h"
#include "report/dxf_writer.h"
#include "report/report_destinations.h"
#include "report/stream_messages.h"

namespace arkn::batch {
namespace {

struct DxfArgs {
  std::string in;
  std::string dir;     // empty: the current directory
  std::string family;  // empty: none asked for
  bool all_positions = false;
};

// The graph families by the names of --family.
const std::map<std::string, int> kFamilies = {
    {"deps", kFamilyDependencies}, {"sums", kFamilySums},
    {"angles", kFamilyAngles},     {"reduced", kFamilyReduced},
    {"indicators", kFamilyIndicators},
};

// A file of the export in the chosen directory.
std::string in_dir(const DxfArgs& args, const char* name) {
  return args.dir.empty() ? name : (std::filesystem::path(args.dir) / name).string();
}

// Fails the command when a drawing could not be written.
void check_written(int result, const std::string& path) {
  if (result != kDxfWritten) throw CommandError(path + ": cannot write");
}

// --all-positions and --family: only the drawings they ask for.
void run_chosen(const DxfArgs& args, MODEL& model) {
  if (args.all_positions) {
    const std::string path = in_dir(args, kDxfModelFile);
    check_written(dxf_model_all_positions(model, path.c_str()), path);
  }
  if (!args.family.empty()) {
    const std::string path = in_dir(args, kDxfGraphsFile);
    check_written(dxf_graphs(model, kFamilies.at(args.family), path.c_str()), path);
  }
}

// Writes the files as the report's DXF destination does, its message on stderr.
void run_dxf(const DxfArgs& args) {
  MODEL model = read_model_file(args.in);
  if (args.all_positions || !args.family.empty()) {
    const ModuleMessagesOnStderr module_messages;
    run_chosen(args, model);
    return;
  }
  Prn_op& p = model.prn_op;
  p.to_printer = p.to_panel = p.to_file = 0;
  p.to_dxf = 1;
  const ModuleMessagesOnStderr module_messages;
  ReportOutcome r;
  {
    StreamMessages messages(stderr);
    r = write_report(model, 0, 0, 0, messages, {args.dir});
  }
  if (!(r.written & kDestDxf))
    throw CommandError((args.dir.empty() ? std::string(".") : args.dir) +
                       ": cannot write the DXF files: " + file_error_text(r.error));
}

}  // namespace

void add_dxf_command(CLI::App& app) {
  CLI::App* cmd = app.add_subcommand(
      "dxf",
      "Write the DXF drawings of a model: ark_dxf.dxf, the vector model at the last position\n"
      "of the cycle, and ark_gr.dxf, the parameter dependency graphs.");
  auto args = std::make_shared<DxfArgs>();
  cmd->add_option("IN.dat", args->in, "model file to read")->required();
  cmd->add_option("--dir", args->dir, "directory of the two files (default: the current one)");
  cmd->add_option("--family", args->family,
                  "write only ark_gr.dxf, with the graphs of this family: deps, sums, angles,\n"
                  "reduced (reduced loads and inertia) or indicators (dynamic indicators)")
      ->check(CLI::IsMember({"deps", "sums", "angles", "reduced", "indicators"}));
  cmd->add_flag("--all-positions", args->all_positions,
                "write ark_dxf.dxf with every position of the cycle, position k on layer POSkk\n"
                "(POS00 .. POS71); with --family both, else only this file");
  cmd->callback([args] { run_dxf(*args); });
}

}  // namespace arkn::batch
