#include "report/report_destinations.h"

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "kinematics/calc_driver.h"
#include "model/access.h"
#include "model/cp866.h"
#include "model/model_ops.h"
#include "report/dxf_graphs.h"
#include "report/dxf_model.h"
#include "report/dxf_writer.h"
#include "report/report_body.h"
#include "report/report_run.h"
#include "report/report_stream.h"

namespace arkn {
namespace {

// What one report run needs at every destination.
struct Destination {
  MODEL& model;
  int page, row, col;
  ReportMessages& messages;
  const ReportTargets& targets;
};

// Shows a UTF-8 text of the program at (row, col) in the message attribute.
void say(const Destination& d, int row, int col, std::string_view utf8) {
  d.messages.show(d.page, row, col, kMessageAttr, cp866(utf8));
}

// A file of the report in the targets' directory (or as given, when absolute).
std::string target_path(const ReportTargets& t, const std::string& name) {
  return t.dir.empty() ? name : (std::filesystem::path(t.dir) / name).string();
}

// The one line that tells why nothing was printed.
std::string spool_failure_text(SpoolResult r, const char* spooler) {
  const std::string name(spooler);
  if (r == SpoolResult::kNoSpooler) return " Печать невозможна: нет службы печати " + name + " ";
  return " Печать не удалась: служба печати " + name + " отказала ";
}

// The printer: prompt, wait for a key, hand "-\n" and the report to the
// spooler. The spooler takes UTF-8, the text form of the system's printing.
bool print_report(const Destination& d, const std::string& body) {
  say(d, d.row - 1, d.col, "      ПОДГОТОВЬТЕ ПРИНТЕР К РАБОТЕ.     ");
  say(d, d.row, d.col, "Для начала печати нажмите любую клавишу.");
  d.messages.wait_key();
  const SpoolResult r = spool_text(d.targets.spooler, cp866_to_utf8("-\n" + body));
  const std::string blanks(40, ' ');
  d.messages.show(d.page, d.row - 1, d.col, kMessageAttr, blanks);
  d.messages.show(d.page, d.row, d.col, kMessageAttr, blanks);
  if (r != SpoolResult::kPrinted)
    d.messages.show(d.page, d.row, d.col, kMessageAttr,
                    cp866(spool_failure_text(r, d.targets.spooler)));
  return r == SpoolResult::kPrinted;
}

// Writes the report into a file opened with `mode` ("w" new, "a" appended).
bool write_file(const std::string& path, const char* mode, const std::string& body) {
  std::FILE* f = std::fopen(path.c_str(), mode);
  if (!f) return false;
  FileReport out(f);
  out.write(body);
  const bool closed = std::fclose(f) == 0;
  return closed && !out.failed();
}

// The report file named in the options, appended to.
bool append_report_file(const Destination& d, const std::string& body) {
  const std::string name = d.model.prn_op.report_file.str();
  say(d, d.row, d.col, " Записано в файл: ");
  d.messages.show(d.page, d.row, d.col + 17, kMessageAttr, name);
  return !name.empty() && write_file(target_path(d.targets, name), "a", body);
}

// The DXF pair: the model drawing through all positions, which leaves the
// drawing of the last one, then the graphs.
bool write_dxf_files(const Destination& d) {
  say(d, d.row, 2, " Записаны файлы: ark_dxf.dxf, ark_gr.dxf");
  const std::string model_file = target_path(d.targets, kDxfModelFile);
  const std::string graphs_file = target_path(d.targets, kDxfGraphsFile);
  const bool drawing = dxf_model_cycle(d.model, model_file.c_str()) == kDxfWritten;
  const bool graphs = dxf_graphs(d.model, 0, graphs_file.c_str()) == kDxfWritten;
  return drawing && graphs;
}

// The chosen destinations as bits.
unsigned chosen_destinations(const Prn_op& p) {
  return (p.to_printer ? kDestPrinter : 0u) | (p.to_panel ? kDestPanel : 0u) |
         (p.to_file ? kDestFile : 0u) | (p.to_dxf ? kDestDxf : 0u);
}

}  // namespace

ReportOutcome write_report(MODEL& m, int page, int row, int col, ReportMessages& messages,
                           const ReportTargets& targets) {
  ReportOutcome outcome;
  outcome.chosen = chosen_destinations(m.prn_op);
  if (!outcome.chosen) return outcome;
  const int restore = current_pos(m);
  m.cur_pos = 0;
  const Destination d{m, page, row, col, messages, targets};
  // The text is the same for every destination, so it is made once.
  std::string body;
  if (outcome.chosen & (kDestPrinter | kDestPanel | kDestFile)) {
    StringReport text;
    write_report_body(m, text);
    body = std::move(text.text);
  }
  if ((outcome.chosen & kDestPrinter) && print_report(d, body)) outcome.written |= kDestPrinter;
  if ((outcome.chosen & kDestPanel) && write_file(target_path(targets, kPanelFile), "w", body))
    outcome.written |= kDestPanel;
  if ((outcome.chosen & kDestFile) && append_report_file(d, body)) outcome.written |= kDestFile;
  if ((outcome.chosen & kDestDxf) && write_dxf_files(d)) outcome.written |= kDestDxf;
  solve_through(m, restore);
  return outcome;
}

}  // namespace arkn
