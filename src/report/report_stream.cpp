#include "report/report_stream.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "model/cp866.h"
#include "report/report_format.h"

namespace arkn {
namespace {

// A format in code page 866, and whether it holds no conversion at all.
struct ConvertedFormat {
  const char* key = nullptr;  // address of the format last converted in this slot
  std::string source;         // its UTF-8 text, to tell a reused buffer from the literal
  std::string cp866;          // the converted text
  bool plain = false;         // no '%': the text is written as it is
  bool compiled = false;      // `format` holds it; otherwise vsnprintf formats it
  CompiledFormat format;
};

// The formats converted so far, by address: the report's formats are literals
// used over and over, so each is converted once rather than on every line. A
// slot is trusted only when the text at the address is still the same.
ConvertedFormat& converted(const char* fmt) {
  constexpr std::size_t kSlots = 512;
  thread_local std::array<ConvertedFormat, kSlots> cache;
  const auto address = reinterpret_cast<std::uintptr_t>(fmt);
  ConvertedFormat& slot = cache[(address ^ (address >> 9)) % kSlots];
  // The address decides first; the text is then checked in one pass.
  if (slot.key != fmt || std::strcmp(slot.source.c_str(), fmt) != 0) {
    slot.key = fmt;
    slot.source = fmt;
    slot.cp866 = cp866_from_utf8(fmt);
    slot.plain = std::strchr(fmt, '%') == nullptr;
    slot.compiled = !slot.plain && slot.format.compile(slot.cp866);
  }
  return slot;
}

}  // namespace

void ReportStream::printf(const char* fmt, ...) {
  std::va_list args;
  va_start(args, fmt);
  vprintf(fmt, args);
  va_end(args);
}

void ReportStream::write_compiled(const CompiledFormat& format, std::va_list args) {
  if (std::string* sink = text_sink()) return format.format(args, *sink);
  thread_local std::string line;
  line.clear();
  format.format(args, line);
  put(line.data(), line.size());
}

void ReportStream::vprintf(const char* fmt, std::va_list args) {
  const ConvertedFormat& f = converted(fmt);
  if (f.plain) {
    put(f.cp866.data(), f.cp866.size());
    return;
  }
  if (f.compiled) return write_compiled(f.format, args);
  char small[512];
  std::va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(small, sizeof small, f.cp866.c_str(), args);
  if (n < 0) {
    va_end(again);
    return;
  }
  if (static_cast<std::size_t>(n) < sizeof small) {
    put(small, static_cast<std::size_t>(n));
  } else {
    std::vector<char> big(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), f.cp866.c_str(), again);
    put(big.data(), static_cast<std::size_t>(n));
  }
  va_end(again);
}

}  // namespace arkn
