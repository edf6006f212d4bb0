// arkn-batch report IN.dat: writes the text report of a model.
#include <array>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "batch_io.h"
#include "commands.h"
#include "dynamics/dvs_file.h"
#include "dynamics/gas_force.h"
#include "kinematics/module_message.h"
#include "model/cp866.h"
#include "report/report_body.h"
#include "report/report_sections.h"
#include "report/report_stream.h"

namespace arkn::batch {
namespace {

struct ReportArgs {
  std::string in;
  std::string out;       // empty: standard output
  // An option given with an empty value still counts as given, so select_sections sees it; only a
  // missing option leaves the model's own choice in force.
  std::optional<std::string> sections;  // none: those chosen in the model
  std::string encoding = "utf8";
  std::string dvs;       // engine-diagram file to apply first
};

// The list of section names for --help.
std::string section_names() {
  std::string names;
  for (const ReportSection& s : kReportSections) names += (names.empty() ? "" : ",") + std::string(s.name);
  return names;
}

// The report of the model with the chosen sections, in code page 866.
std::string report_text(const ReportArgs& args) {
  // The model is a local copy for this run: the diagrams and the section choice change it in
  // memory, and nothing here writes it back to the input file.
  MODEL model = read_model_file(args.in);
  if (!args.dvs.empty()) apply_dvs_file(model, args.dvs);
  std::string error;
  if (args.sections && !select_sections(model.prn_op, *args.sections, error))
    throw CommandError("--sections: " + error);
  // Set up only once the steps that may reject the arguments are past; its destructor takes the
  // sink away even if writing the body throws.
  const ModuleMessagesOnStderr module_messages;
  StringReport out;
  write_report_body(model, out);
  return std::move(out.text);
}

// Runs the subcommand.
void run_report(const ReportArgs& args) {
  // The whole text exists before any output is opened, so a failure while reading or building
  // leaves an existing output file untouched.
  std::string text = report_text(args);
  if (args.encoding == "utf8") text = cp866_to_utf8(text);
  if (args.out.empty())
    write_stdout(text);
  else
    write_text_file(args.out, text);
}

}  // namespace

void apply_dvs_file(MODEL& model, const std::string& path) {
  std::int16_t n_dvs = 0;
  std::array<DVS, kMaxDvs> diagrams{};
  FileStatus s;
  // Loads into locals first; require_read throws on a failed status, so the model is changed only
  // by a file that was read.
  load_dvs(path, n_dvs, diagrams, &s);
  require_read(s, path);
  apply_engine_diagrams(model, diagrams, n_dvs);
}

void print_module_message_once(void* user, int contur, std::string_view text) {
  auto* once = static_cast<ModuleMessagesOnce*>(user);
  // Contour 3 gives bit 8. A number outside 0..31 gives 0, which never matches `seen`, so such a
  // message is printed each time.
  const std::uint32_t bit = (contur >= 0 && contur < 32) ? (1u << contur) : 0;
  if (once->seen & bit) return;
  once->seen |= bit;
  std::fprintf(stderr, "%s\n", cp866_to_utf8(text).c_str());
}

void add_report_command(CLI::App& app) {
  CLI::App* cmd = app.add_subcommand(
      "report",
      "Write the text report of a model: the sections chosen in the model's report options,\n"
      "or those of --sections, as the program writes them to its report file.");
  // The options write into this struct and the callback runs after this function has returned; the
  // shared pointer held by the lambda keeps it alive.
  auto args = std::make_shared<ReportArgs>();
  cmd->add_option("IN.dat", args->in, "model file to read")->required();
  cmd->add_option("-o", args->out, "file to write (default: standard output)");
  cmd->add_option("--sections", args->sections,
                  "comma-separated sections, or all: " + section_names());
  cmd->add_option("--encoding", args->encoding,
                  "utf8 (default) or cp866, the bytes of the program's report file")
      ->check(CLI::IsMember({"utf8", "cp866"}));
  cmd->add_option("--dvs", args->dvs, "engine-diagram file whose diagrams are applied first");
  cmd->callback([args] { run_report(*args); });
}

}  // namespace arkn::batch
