#pragma once
// The subcommands of arkn-batch. Each cmd_<name>.cpp adds one subcommand to the
// app; main.cpp calls the adders from its list. A subcommand reports a failure
// by throwing CommandError before it writes anything.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include <CLI/CLI.hpp>

#include "kinematics/module_message.h"
#include "model/model.h"

namespace arkn::batch {

// Exit code of every failure: bad arguments, unreadable input, bad content.
inline constexpr int kExitFailure = 2;

// A failure of a subcommand; main prints "arkn-batch: <what>" to stderr.
struct CommandError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

void add_new_command(CLI::App& app);
void add_dump_command(CLI::App& app);
void add_load_command(CLI::App& app);
void add_table_command(CLI::App& app);
void add_reactions_command(CLI::App& app);
void add_diagnose_command(CLI::App& app);
void add_report_command(CLI::App& app);
void add_dxf_command(CLI::App& app);
void add_import_command(CLI::App& app);
#ifdef ARKN_BATCH_UI
void add_ui_command(CLI::App& app);
void add_plans_command(CLI::App& app);
void add_graph_command(CLI::App& app);
#endif

// Applies the diagrams of an engine-diagram file to the model, as "Принять" of
// the engine editor does (cmd_report.cpp); throws when the file cannot be read.
void apply_dvs_file(MODEL& model, const std::string& path);

// The undefined-module message of each contour once per run, on stderr; a
// ModuleMessageSink with a ModuleMessagesOnce as its user (cmd_report.cpp).
struct ModuleMessagesOnce {
  std::uint32_t seen = 0;  // bit c: contour c already reported
};
void print_module_message_once(void* user, int contur, std::string_view text);

// While it lives, each contour's module message goes once to stderr; the sink
// is taken away again also when a command fails half way.
class ModuleMessagesOnStderr {
 public:
  ModuleMessagesOnStderr() { set_module_message_sink(print_module_message_once, &once_); }
  ~ModuleMessagesOnStderr() { set_module_message_sink(nullptr, nullptr); }
  ModuleMessagesOnStderr(const ModuleMessagesOnStderr&) = delete;
  ModuleMessagesOnStderr& operator=(const ModuleMessagesOnStderr&) = delete;

 private:
  ModuleMessagesOnce once_;
};

}  // namespace arkn::batch
