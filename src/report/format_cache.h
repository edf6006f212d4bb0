#pragma once
// The report's formats, each converted to code page 866 and compiled once.
#include <cstddef>
#include <string>

#include "report/report_format.h"

namespace arkn {

// A format in code page 866, and how it is written.
struct ConvertedFormat {
  std::string cp866;      // the converted text
  bool plain = false;     // no '%': the text is written as it is
  bool compiled = false;  // `format` holds it; otherwise vsnprintf formats it
  CompiledFormat format;
};

// The converted form of the UTF-8 format `fmt`. A literal is converted the
// first time it is used and found by its address after that; a format in
// writable memory (a buffer that may hold another text next time) is checked
// against its text on every use.
const ConvertedFormat& converted_format(const char* fmt);

// True when the n bytes at p lie in the program's own read-only image, so that
// they hold the same text for as long as the program runs.
bool in_read_only_image(const void* p, std::size_t n);

}  // namespace arkn
