#include "report/format_cache.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <deque>
#include <vector>

#if __has_include(<link.h>)
#include <link.h>
#define ARKN_HAVE_PHDR 1
#endif

#include "model/cp866.h"

namespace arkn {
namespace {

// An address range [begin, end).
struct Range {
  std::uintptr_t begin;
  std::uintptr_t end;
};

#ifdef ARKN_HAVE_PHDR
// Adds the read-only loaded segments of the main program to the ranges. Only
// the program itself counts: a shared object could be unloaded and its
// addresses reused for writable memory.
int add_read_only_segments(dl_phdr_info* info, std::size_t, void* data) {
  auto& ranges = *static_cast<std::vector<Range>*>(data);
  for (int i = 0; i < info->dlpi_phnum; ++i) {
    const ElfW(Phdr)& ph = info->dlpi_phdr[i];
    if (ph.p_type != PT_LOAD || (ph.p_flags & PF_W)) continue;
    const std::uintptr_t begin = info->dlpi_addr + ph.p_vaddr;
    ranges.push_back({begin, begin + ph.p_memsz});
  }
  return 1;  // the main program comes first; the rest are not wanted
}
#endif

// The program's read-only segments, found once.
const std::vector<Range>& read_only_ranges() {
  static const std::vector<Range> ranges = [] {
    std::vector<Range> r;
#ifdef ARKN_HAVE_PHDR
    dl_iterate_phdr(add_read_only_segments, &r);
#endif
    return r;
  }();
  return ranges;
}

// The format converted and compiled.
void convert(const char* fmt, ConvertedFormat& f) {
  f.cp866 = cp866_from_utf8(fmt);
  f.plain = std::strchr(fmt, '%') == nullptr;
  f.compiled = !f.plain && f.format.compile(f.cp866);
}

// The literals' formats by address, in an open-addressed table: every literal
// keeps its entry, so formats used in turn never evict each other. The table
// is plain data, set up before the program starts, so that finding an entry
// is a hash and a probe or two with nothing else in the way; the formats
// themselves are kept aside.
class LiteralFormats {
 public:
  // The entry of `fmt`, or nullptr.
  const ConvertedFormat* find(const char* fmt) const {
    for (std::size_t i = home(fmt);; i = (i + 1) % kSlots) {
      if (slots_[i].key == fmt) return slots_[i].format;
      if (!slots_[i].key) return nullptr;
    }
  }

  // Converts `fmt` into a new entry, or nullptr when the table is full.
  const ConvertedFormat* add(const char* fmt) {
    if (2 * (count_ + 1) > kSlots) return nullptr;
    ++count_;
    thread_local std::deque<ConvertedFormat> formats;
    ConvertedFormat& f = formats.emplace_back();
    convert(fmt, f);
    std::size_t i = home(fmt);
    while (slots_[i].key) i = (i + 1) % kSlots;
    slots_[i] = {fmt, &f};
    return &f;
  }

 private:
  // Far more than the program's formats (a few hundred), so that probes stay
  // short; a power of two, for the hash.
  static constexpr std::size_t kSlots = 2048;

  struct Slot {
    const char* key = nullptr;
    const ConvertedFormat* format = nullptr;
  };

  // The first slot to probe for an address: a multiplicative hash, since
  // neighbouring literals differ in their low bits only.
  static std::size_t home(const char* fmt) {
    const auto a = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(fmt));
    return static_cast<std::size_t>((a * 0x9E3779B97F4A7C15ull) >> (64 - std::countr_zero(kSlots)));
  }

  Slot slots_[kSlots] = {};
  std::size_t count_ = 0;
};

// A format in writable memory, with the text it was converted from.
struct ScratchFormat {
  const char* key = nullptr;
  std::string source;
  ConvertedFormat format;
};

// The formats in writable memory: a few slots by address, each trusted only
// while the text at the address is still the one converted.
ConvertedFormat& scratch_format(const char* fmt) {
  constexpr std::size_t kSlots = 64;
  thread_local std::array<ScratchFormat, kSlots> cache;
  const auto address = reinterpret_cast<std::uintptr_t>(fmt);
  ScratchFormat& slot = cache[(address ^ (address >> 6)) % kSlots];
  if (slot.key != fmt || std::strcmp(slot.source.c_str(), fmt) != 0) {
    slot.key = fmt;
    slot.source = fmt;
    convert(fmt, slot.format);
  }
  return slot.format;
}

}  // namespace

bool in_read_only_image(const void* p, std::size_t n) {
  const auto begin = reinterpret_cast<std::uintptr_t>(p);
  for (const Range& r : read_only_ranges())
    if (begin >= r.begin && begin < r.end && n <= r.end - begin) return true;
  return false;
}

namespace {

thread_local constinit LiteralFormats literals;

// A format not found among the literals: a new literal, or one in writable memory.
[[gnu::noinline]] const ConvertedFormat& unlisted_format(const char* fmt) {
  if (in_read_only_image(fmt, std::strlen(fmt) + 1))
    if (const ConvertedFormat* f = literals.add(fmt)) return *f;
  return scratch_format(fmt);
}

}  // namespace

const ConvertedFormat& converted_format(const char* fmt) {
  if (const ConvertedFormat* f = literals.find(fmt)) return *f;
  return unlisted_format(fmt);
}

}  // namespace arkn
