// arkn-batch new OUT.dat: writes the default model.
#include <memory>
#include <string>

#include "batch_io.h"
#include "commands.h"

namespace arkn::batch {

// Adds `new OUT.dat`.
void add_new_command(CLI::App& app) {
  CLI::App* cmd = app.add_subcommand("new", "Write the default model to a model file.");
  auto out = std::make_shared<std::string>();
  cmd->add_option("OUT.dat", *out, "model file to write")->required();
  cmd->callback([out] { write_model_file(MODEL{}, *out); });
}

}  // namespace arkn::batch
