// arkn-batch dxf IN.dat: writes the two DXF drawings of a model.
#include <cstdio>
#include <memory>
#include <string>

#include "batch_io.h"
#include "commands.h"
#include "kinematics/module_message.h"
#include "report/report_destinations.h"
#include "report/stream_messages.h"

namespace arkn::batch {
namespace {

struct DxfArgs {
  std::string in;
  std::string dir;  // empty: the current directory
};

// Writes the files as the report's DXF destination does, its message on stderr.
void run_dxf(const DxfArgs& args) {
  MODEL model = read_model_file(args.in);
  Prn_op& p = model.prn_op;
  p.to_printer = p.to_panel = p.to_file = 0;
  p.to_dxf = 1;
  ModuleMessagesOnce once;
  set_module_message_sink(print_module_message_once, &once);
  ReportOutcome r;
  {
    StreamMessages messages(stderr);
    r = write_report(model, 0, 0, 0, messages, {args.dir});
  }
  set_module_message_sink(nullptr, nullptr);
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
  cmd->callback([args] { run_dxf(*args); });
}

}  // namespace arkn::batch
