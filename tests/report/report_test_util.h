#pragma once
// Helpers of the report tests: the report as UTF-8 lines, and small models.
#include <string>
#include <vector>

#include "model/cp866.h"
#include "model/model.h"
#include "report/report_stream.h"

namespace arkn::testing {

// The report text as UTF-8.
inline std::string utf8(const StringReport& r) { return cp866_to_utf8(r.text); }

// The UTF-8 text split at its line breaks.
inline std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    lines.push_back(text.substr(start, nl - start));
  lines.push_back(text.substr(start));
  return lines;
}

inline std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Occurrences of `what` in `text`.
inline int count_of(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1)) ++n;
  return n;
}

// Contour record c with the vectors of `list` and no module, so that solving
// a position leaves its vectors as they are.
inline void set_contour(MODEL& m, int c, std::vector<int> list) {
  CONTUR& k = m.conturs[c];
  k.n_vec = static_cast<std::int16_t>(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) k.vec[i] = static_cast<std::int16_t>(list[i]);
  k.module = 0;
  k.unk_par = {3, 3, 3};
}

}  // namespace arkn::testing
