// arkn-batch import OLD.txt OUT.dat: reads a model of the older version.
#include <filesystem>
#include <memory>
#include <string>

#include "batch_io.h"
#include "commands.h"
#include "model/cp866.h"
#include "model/import_file.h"

namespace arkn::batch {
namespace {

struct ImportArgs {
  std::string in, out, base;
};

// The older text over the default model (or over --base), written as a model
// file named after OUT.
void run_import(const ImportArgs& args) {
  MODEL model = args.base.empty() ? MODEL{} : read_model_file(args.base);
  const ImportStatus s = import_older(model, args.in);
  if (s.error == ImportError::kNotOpened) {
    FileStatus fs;
    fs.error = s.sys_error;
    require_read(fs, args.in);
  }
  if (!s.ok()) throw CommandError(args.in + ":" + cp866_to_utf8(import_error_text(s)));
  model.file_name.set(cp866(std::filesystem::path(args.out).filename().string()));
  write_model_file(model, args.out);
}

}  // namespace

void add_import_command(CLI::App& app) {
  CLI::App* cmd = app.add_subcommand(
      "import",
      "Read a model of the older version (ARK6_6 text) into a model file: the texts, positions,\n"
      "time, arguments, contours, vector lengths and angles, links, start points and units.");
  auto args = std::make_shared<ImportArgs>();
  cmd->add_option("OLD.txt", args->in, "older-format text file to read")->required();
  cmd->add_option("OUT.dat", args->out, "model file to write")->required();
  cmd->add_option("--base", args->base,
                  "model file whose other fields the import keeps (default: a new model)");
  cmd->callback([args] { run_import(*args); });
}

}  // namespace arkn::batch
