#pragma once
// The text of the report: every section chosen in the report options, in a
// fixed order, to one open stream.
#include "model/model.h"

namespace arkn {

class ReportStream;

// Brings the model into calculation state and writes the sections chosen in
// model.prn_op. Sections that go through the positions recalculate them; the
// position index is restored afterwards and the positions up to it solved
// again, so the vectors describe it as before.
void write_report_body(MODEL& model, ReportStream& out);

}  // namespace arkn
