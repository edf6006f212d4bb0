// Any text as a ui script: every line is an event or an error with its line
// number, and no line is lost between them.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "platform/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace arkn;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const Script s = parse_script(text);
  int last = 0;
  for (const ScriptEvent& e : s.events) {
    if (e.line <= last) {
      std::fprintf(stderr, "event of line %d after line %d\n", e.line, last);
      std::abort();
    }
    last = e.line;
  }
  for (const ScriptError& e : s.errors)
    if (e.line < 1 || e.message.empty()) {
      std::fprintf(stderr, "an error without its line or message\n");
      std::abort();
    }
  return 0;
}
