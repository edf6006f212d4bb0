// arkn-batch load IN.json OUT.dat: writes a model file from JSON.
#include <memory>
#include <string>

#include "batch_io.h"
#include "commands.h"
#include "json/model_json.h"

namespace arkn::batch {
namespace {

struct LoadArgs {
  std::string in;
  std::string out;
};

// Reads the JSON over the default model and writes the model file.
void run_load(const LoadArgs& args) {
  std::string text = read_text_file(args.in);
  MODEL model;
  std::string error;
  if (!model_from_json(text, model, error)) throw CommandError(args.in + ": " + error);
  write_model_file(model, args.out);
}

}  // namespace

// Adds `load IN.json OUT.dat`.
void add_load_command(CLI::App& app) {
  CLI::App* cmd = app.add_subcommand(
      "load",
      "Write a model file from JSON in the form `dump` prints. Fields the JSON leaves out,\n"
      "and the entries after a short array, keep the values of the default model.");
  auto args = std::make_shared<LoadArgs>();
  cmd->add_option("IN.json", args->in, "JSON to read")->required();
  cmd->add_option("OUT.dat", args->out, "model file to write")->required();
  cmd->callback([args] { run_load(*args); });
}

}  // namespace arkn::batch
