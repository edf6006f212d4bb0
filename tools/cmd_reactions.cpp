// arkn-batch reactions IN.dat: runs one calculation cycle with the force
// analysis and prints the joint reactions of every position as CSV.
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "batch_io.h"
#include "commands.h"
#include "dynamics/reduced_loads.h"
#include "kinematics/cycle.h"
#include "model/model_ops.h"
#include "kinematics/module_message.h"
#include "model/access.h"

namespace arkn::batch {
namespace {

// A CSV field: the value with %.17g, empty when the reaction is not determined.
void field(std::string& out, double x) {
  char buf[40];
  if (std::isfinite(x)) std::snprintf(buf, sizeof buf, ",%.17g", x);
  else std::snprintf(buf, sizeof buf, ",");
  out += buf;
}

// One row per joint of every contour in solving order, as the report's table
// holds them (joints past the ten stored of a contour are left out).
void print_rows(std::string& out, const MODEL& m, int pos) {
  const Dinam& d = m.dinam;
  char buf[48];
  for (int k = 0; k < contur_count(m); ++k) {
    const CONTUR* c = contur_in_order(m, k);
    if (!c) continue;
    const int ci = m.contur_order[k];
    for (int j = 0; j <= vec_count(*c) && j < kMaxContVec; ++j) {
      std::snprintf(buf, sizeof buf, "%d,%d,%d", pos, ci, j);
      out += buf;
      field(out, d.reac_rod[ci][j]);
      field(out, d.reac_joint[ci][j]);
      field(out, d.reac_a[ci][j]);
      field(out, d.reac_b[ci][j]);
      out += '\n';
    }
  }
}

// Runs the cycle and writes the table.
void run_reactions(const std::string& in) {
  MODEL model = read_model_file(in);
  complete_loads(model);
  const ModuleMessagesOnStderr module_messages;
  ReductionState state;
  std::string out = "pos,contour,joint,rod,joint_force,angle_a,angle_b\n";
  run_cycle(model, [&](MODEL& m, int pos) {
    reduce_loads(m, pos, state);
    print_rows(out, m, pos);
  });
  write_stdout(out);
}

}  // namespace

void add_reactions_command(CLI::App& app) {
  CLI::App* cmd = app.add_subcommand(
      "reactions",
      "Run one calculation cycle with the force analysis and print the joint reactions as CSV:\n"
      "pos,contour,joint,rod,joint_force,angle_a,angle_b (newtons, radians), one row per joint of\n"
      "every contour; the fields of a reaction that cannot be determined are empty.");
  auto in = std::make_shared<std::string>();
  cmd->add_option("IN.dat", *in, "model file to read")->required();
  cmd->callback([in] { run_reactions(*in); });
}

}  // namespace arkn::batch
