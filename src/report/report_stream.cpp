#include "report/report_stream.h"

#include <vector>

#include "model/cp866.h"

namespace arkn {
namespace {

bool is_ascii(const char* s) {
  for (; *s; ++s)
    if (static_cast<unsigned char>(*s) >= 0x80) return false;
  return true;
}

}  // namespace

void ReportStream::printf(const char* fmt, ...) {
  std::va_list args;
  va_start(args, fmt);
  vprintf(fmt, args);
  va_end(args);
}

void ReportStream::vprintf(const char* fmt, std::va_list args) {
  std::string converted;
  if (!is_ascii(fmt)) {
    converted = cp866_from_utf8(fmt);
    fmt = converted.c_str();
  }
  char small[512];
  std::va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(small, sizeof small, fmt, args);
  if (n < 0) {
    va_end(again);
    return;
  }
  if (static_cast<std::size_t>(n) < sizeof small) {
    put(small, static_cast<std::size_t>(n));
  } else {
    std::vector<char> big(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), fmt, again);
    put(big.data(), static_cast<std::size_t>(n));
  }
  va_end(again);
}

}  // namespace arkn
