/*
 * Sends formatted report text to a string or to put(). The converted format decides the route:
 * plain text is copied without touching the arguments, a compiled format goes straight into the
 * string or through a scratch line, and the rest goes through vsnprintf and put().
 */
#include "report/report_stream.h"

#include <vector>

#include "report/format_cache.h"
#include "report/report_format.h"

namespace arkn {


void ReportStream::write_compiled(const CompiledFormat& format, std::va_list args) {
  thread_local std::string line;
  line.clear();
  format.format(args, line);
  put(line.data(), line.size());
}

void ReportStream::write_uncompiled(const std::string& cp866_fmt, std::va_list args) {
  char small[512];
  std::va_list again;
  // The first vsnprintf uses up args, so the copy for a second pass must be taken before it.
  va_copy(again, args);
  int n = std::vsnprintf(small, sizeof small, cp866_fmt.c_str(), args);
  if (n < 0) {
    va_end(again);
    return;
  }
  // n leaves out the closing NUL: 511 bytes still fit, 512 need the larger buffer.
  if (static_cast<std::size_t>(n) < sizeof small) {
    put(small, static_cast<std::size_t>(n));
  } else {
    std::vector<char> big(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), cp866_fmt.c_str(), again);
    put(big.data(), static_cast<std::size_t>(n));
  }
  va_end(again);
}

void ReportStream::format(const char* fmt, std::va_list args) {
  const ConvertedFormat& f = converted_format(fmt);
  if (f.plain) {
    if (sink_) return static_cast<void>(sink_->append(f.cp866));
    return put(f.cp866.data(), f.cp866.size());
  }
  if (!f.compiled) return write_uncompiled(f.cp866, args);
  if (sink_) return f.format.format(args, *sink_);
  write_compiled(f.format, args);
}

void ReportStream::printf(const char* fmt, ...) {
  std::va_list args;
  va_start(args, fmt);
  format(fmt, args);
  va_end(args);
}

void ReportStream::vprintf(const char* fmt, std::va_list args) { format(fmt, args); }

}  // namespace arkn
