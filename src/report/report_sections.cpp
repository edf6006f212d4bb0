/*
 * Turns a list of section names into report flags. The work is done on a copy of the options,
 * which replaces the caller's only once every name has been found.
 */
#include "report/report_sections.h"

#include <algorithm>

namespace arkn {
namespace {

// The section named `name`, or nullptr.
const ReportSection* find_section(std::string_view name) {
  for (const ReportSection& s : kReportSections)
    if (name == s.name) return &s;
  return nullptr;
}

}  // namespace

bool select_sections(Prn_op& options, std::string_view list, std::string& error) {
  Prn_op chosen = options;
  for (const ReportSection& s : kReportSections) chosen.*s.flag = list == "all" ? 1 : 0;
  if (list != "all") {
    std::size_t start = 0;
    // With <= a trailing comma is still seen: "args," has size 5, so start becomes 5 and the empty
    // name fails; "args" stops there, 5 being past its size 4.
    while (start <= list.size()) {
      std::size_t end = std::min(list.find(',', start), list.size());
      std::string_view name = list.substr(start, end - start);
      const ReportSection* s = find_section(name);
      if (!s) {
        error = name.empty() ? "empty section name" : "unknown section: " + std::string(name);
        return false;
      }
      chosen.*s->flag = 1;
      start = end + 1;
    }
  }
  options = chosen;
  return true;
}

}  // namespace arkn
