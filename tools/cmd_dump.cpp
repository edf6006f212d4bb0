// arkn-batch dump IN.dat: prints a model file as JSON.
#include <memory>
#include <string>

#include "batch_io.h"
#include "commands.h"
#include "json/model_json.h"

namespace arkn::batch {

// Adds `dump IN.dat`.
void add_dump_command(CLI::App& app) {
  CLI::App* cmd = app.add_subcommand(
      "dump",
      "Print a model file as JSON: the fields of the records by name, texts as UTF-8.\n"
      "Fields that a plain value cannot hold exactly are given as {\"hex\": ...} (texts)\n"
      "or as \"-0\", \"inf\", \"-inf\", \"nan\", \"-nan\", {\"bits\": ...} (doubles), so that\n"
      "`load` gives back the same file.");
  // Shared with the callback, because parsing fills the string only after this function has
  // returned.
  auto in = std::make_shared<std::string>();
  cmd->add_option("IN.dat", *in, "model file to read (a short file fills the rest with defaults)")
      ->required();
  // The file is read and converted in full before the first byte is printed, so an unreadable
  // model gives an error and no partial JSON.
  cmd->callback([in] { write_stdout(model_to_json(read_model_file(*in))); });
}

}  // namespace arkn::batch
