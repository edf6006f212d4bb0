#include "report/report_destinations.h"

#include <filesystem>
#include <string_view>

#include "kinematics/calc_driver.h"
#include "model/access.h"
#include "model/cp866.h"
#include "model/file_io.h"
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

// The line that says a file was not written and why, at (row, col).
void say_not_written(const Destination& d, int row, int col, const std::string& cp866_name,
                     const FileStatus& s) {
  d.messages.show(d.page, row, col, kMessageAttr,
                  cp866(" Не записан файл ") + cp866_name + cp866(": " + file_error_text_ru(s.error) + " "));
}

// Keeps the reason of the first destination that failed.
bool note(ReportOutcome& outcome, const FileStatus& s) {
  if (!s && outcome.error == 0) outcome.error = s.error;
  return s.ok();
}

// The panel file, replaced.
bool write_panel_file(const Destination& d, const std::string& body, ReportOutcome& outcome) {
  const FileStatus s = write_file_atomically(target_path(d.targets, kPanelFile), body);
  if (!s) say_not_written(d, d.row, d.col, kPanelFile, s);
  return note(outcome, s);
}

// The report file named in the options, appended to; the message says so
// once the file holds the report.
bool append_report_file(const Destination& d, const std::string& body, ReportOutcome& outcome) {
  const std::string name = d.model.prn_op.report_file.str();
  const FileStatus s =
      name.empty() ? FileStatus{ENOENT} : append_file_atomically(target_path(d.targets, name), body);
  if (!s) {
    say_not_written(d, d.row, d.col, name, s);
    return note(outcome, s);
  }
  say(d, d.row, d.col, " Записано в файл: ");
  d.messages.show(d.page, d.row, d.col + 17, kMessageAttr, name);
  return true;
}

// The DXF pair: the model drawing through all positions, which leaves the
// drawing of the last one, then the graphs. Both files are replaced only once
// both are written, and the message comes then.
bool write_dxf_files(const Destination& d, ReportOutcome& outcome) {
  AtomicFile files[2];
  const char* names[2] = {kDxfModelFile, kDxfGraphsFile};
  FileStatus s;
  int failed = -1;  // the file that could not be written
  // Runs `step` on both files until one fails.
  auto each = [&](auto step) {
    for (int k = 0; k < 2 && failed < 0; ++k)
      if (!(s = step(k))) failed = k;
  };
  each([&](int k) { return files[k].open(target_path(d.targets, names[k])); });
  if (failed < 0) {
    const std::string texts[2] = {dxf_model_cycle_text(d.model),
                                  dxf_graphs_text(d.model, kinematic_cycle)};
    each([&](int k) { return files[k].write(texts[k]); });
    each([&](int k) { return files[k].commit(); });
  }
  if (failed >= 0) {
    say_not_written(d, d.row, 2, names[failed], s);
    return note(outcome, s);
  }
  say(d, d.row, 2, " Записаны файлы: ark_dxf.dxf, ark_gr.dxf");
  return true;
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
  if ((outcome.chosen & kDestPanel) && write_panel_file(d, body, outcome))
    outcome.written |= kDestPanel;
  if ((outcome.chosen & kDestFile) && append_report_file(d, body, outcome))
    outcome.written |= kDestFile;
  if ((outcome.chosen & kDestDxf) && write_dxf_files(d, outcome)) outcome.written |= kDestDxf;
  solve_through(m, restore);
  return outcome;
}

}  // namespace arkn
