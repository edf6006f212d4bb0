// arkn-batch: model files and results of ARKN from the command line.
#include <cstdio>
#include <exception>

#include "commands.h"

namespace {

using AddCommand = void (*)(CLI::App&);

// The subcommands, in the order --help lists them.
constexpr AddCommand kCommands[] = {
    arkn::batch::add_new_command,
    arkn::batch::add_dump_command,
    arkn::batch::add_load_command,
    arkn::batch::add_table_command,
    arkn::batch::add_reactions_command,
    arkn::batch::add_diagnose_command,
    arkn::batch::add_report_command,
    arkn::batch::add_dxf_command,
    arkn::batch::add_import_command,
#ifdef ARKN_BATCH_UI
    arkn::batch::add_ui_command,
    arkn::batch::add_plans_command,
    arkn::batch::add_graph_command,
#endif
};

}  // namespace

// Parses the command line and runs the subcommand it names.
int main(int argc, char** argv) {
  CLI::App app{"ARKN batch tool: model files and results from the command line.", "arkn-batch"};
  app.require_subcommand(1);
  for (AddCommand add : kCommands) add(app);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // --help prints to stdout and succeeds; a usage error goes to stderr.
    return app.exit(e) == 0 ? 0 : arkn::batch::kExitFailure;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "arkn-batch: %s\n", e.what());
    return arkn::batch::kExitFailure;
  }
  return 0;
}
