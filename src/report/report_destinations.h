#pragma once
// Writing the report to the destinations chosen in the report options: the
// printer, the panel file, the report file and the two DXF files.
#include <string>

#include "model/model.h"
#include "report/printer_spool.h"
#include "report/report_messages.h"

namespace arkn {

// Name of the panel file, which the program removes at its end.
inline constexpr const char* kPanelFile = "$.pan";

// Where the files go and which program prints.
struct ReportTargets {
  std::string dir;                        // directory of the files; empty for the current one
  const char* spooler = kDefaultSpooler;  // the print spooler
};

// The destinations, as bits of ReportOutcome.
enum ReportDest : unsigned {
  kDestPrinter = 1,
  kDestPanel = 2,
  kDestFile = 4,
  kDestDxf = 8,
};

struct ReportOutcome {
  unsigned chosen = 0;   // destinations chosen in the options
  unsigned written = 0;  // destinations written completely
  int error = 0;         // why the first file that failed was not written (FileStatus::error)
};

// Writes the report to every chosen destination in the order printer, panel,
// report file (appended), DXF files; a destination that cannot be written is
// skipped, its file left as it was and a message saying why, and the others
// are still written. Messages go to `messages` at
// (row, col) of `page`; the printer prompt uses row - 1 too. The position index
// is restored afterwards and the positions up to it solved again.
ReportOutcome write_report(MODEL& model, int page, int row, int col, ReportMessages& messages,
                           const ReportTargets& targets = {});

}  // namespace arkn
